#pragma once
// The career screen's fighter picker. It shows the career fighter's portrait with its
// attributes (with its permanent boosts) and opens a picker view with one tab per weight
// class; each swipe makes the previewed owned fighter the career fighter, refreshes the boost
// display and reloads the board, or the whole screen when that fighter has no ladder yet
// (right swipe; a left swipe builds the ladder in place). It also sets the board's class
// flags. Its Start is the screen's first set-up: the owned fighters come from the
// LoadCustomPlayers on the same object, and the board's load runs after it.
#include <vector>

#include "economy/PreviewedFighter.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes {

class Career : public engine::Behaviour, public economy::PreviewedFighter {
  public:
    using FighterList = std::vector<engine::Handle<engine::GameObject>>;

    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::GameObject> PortraitPos;
    engine::Handle<engine::GameObject> SelectionPos;
    engine::Handle<engine::Text> Player1Name;
    engine::Handle<engine::Text> Player1SurName;
    engine::Handle<engine::Text> Player1Name2;
    engine::Handle<engine::Text> Player1SurName2;
    engine::Handle<engine::Text> Player1Health;
    engine::Handle<engine::Text> Player1Stamina;
    engine::Handle<engine::Text> Player1Power;
    engine::Handle<engine::Text> Player1Defence;
    engine::Handle<engine::Text> Player1Speed;
    engine::Handle<engine::Text> Player1TotalStrength;
    engine::Handle<engine::Text> Player1TotalStrength2;
    engine::Handle<engine::Text> Player1Country2;
    engine::Handle<engine::Text> Player1Style;
    engine::Handle<engine::Image> Player1FlagImage;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    FighterList Light_Weight_list;
    FighterList Middle_Weight_list;
    FighterList Heavy_Weight_list;
    std::vector<engine::Handle<engine::Image>> WeightClassImage_list;  // tabs: light, middle, heavy
    int Player1Counter = 0;
    engine::Handle<engine::GameObject> RecalcBoosts;
    engine::Handle<engine::GameObject> CareerSelectionGO;
    engine::Handle<engine::GameObject> BtnLeftSwipe;
    engine::Handle<engine::GameObject> BtnRightSwipe;
    engine::Handle<engine::GameObject> Main_CamGO;
    engine::Handle<engine::GameObject> Canvas_GO;

    void Start() override;
    fighters::FighterStats* PreviewedPlayer1() const override;

    void LoadNewFighter();
    void CreatePlayer1(engine::GameObject* List_Player, engine::GameObject* Player_GO);
    void ShowCurrentFighter();
    void ChangeWeightClass(int WeightClassInt);
    void Player1SwipeL();
    void Player1SwipeR();
    void Select_New_CareerFighter();
    void Check_WeightClass_Left(int Weight_C_Counter);
    void Check_WeightClass_Right(int Weight_C_Counter);
    engine::Sequence DelayRootMotion();

    // The list of class c (0 light, 1 middle, 2 heavy); the light list for another value.
    FighterList& classList(int c);
    int weightClassCounter() const { return WeightClass_Counter; }

    static void Reflect(engine::ClassBuilder<Career>& c);

  private:
    void openView();
    void refreshBoosts();
    void setTabs(int white);
    void placeHolder(const engine::Handle<engine::GameObject>& at);

    int WeightClass_Counter = 0;
};

}  // namespace modes
