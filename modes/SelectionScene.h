#pragma once
// The quick-fight selection ("CharacterScene") and the challenge face-off ("Ch_Show_Fighter").
//
// Quick fight: player 1 browses the owned fighters and the quick-fight templates the player
// does not own, player 2 every quick-fight template, each side by weight class (0 light,
// 1 middle, 2 heavy) with wrap-around. Challenge face-off: the challenge fighter against the
// stage's opponent, scaled to the challenge's target strength.
//
// The component stays disabled in its scene until LoadCustomPlayers on the same object has
// appended the owned fighter instances to the player-1 lists and enabled it; its Start is the
// screen's set-up. Every preview change stores the fighter's name in "Player1" or "Player2" at
// once, so the fight and the next visit use the last fighters shown.
#include <string>
#include <vector>

#include "economy/PreviewedFighter.h"
#include "fighters/OwnedFightersScreen.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Image;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace fighters {
class FighterStats;
}

namespace modes {

class SelectionScene : public engine::Behaviour,
                       public fighters::OwnedFightersScreen,
                       public economy::PreviewedFighter {
  public:
    using FighterList = std::vector<engine::Handle<engine::GameObject>>;

    // Preview holders (each with an animator); the bodies go under them.
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::GameObject> Player2GO;
    // Every template of "Fighters", in folder order.
    FighterList AllFighters;
    // Player-1 choices: the owned fighters (instances with their records, appended by
    // LoadCustomPlayers) followed by the quick-fight templates the player does not own.
    FighterList Light_Weight_list;
    FighterList Middle_Weight_list;
    FighterList Heavy_Weight_list;
    // Player-2 choices: every quick-fight template of the class.
    FighterList Light_Weight_list_Player2;
    FighterList Middle_Weight_list_Player2;
    FighterList Heavy_Weight_list_Player2;
    int Player1Counter = 0;
    int Player2Counter = 0;
    int WeightClass_Counter = 0;
    int WeightClass_Counter_Player2 = 0;
    // The data of the fighters previewed now (read by the boost panel and the coins unlock).
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player2;
    // The preview bodies shown now (the fight button's ready animation reads them).
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    engine::Handle<engine::GameObject> PreviousPlayer2GO;

    // Player-1 read-out; the name and surname texts and the second badge may be absent.
    engine::Handle<engine::Text> Player1Name;
    engine::Handle<engine::Text> Player1SurName;
    engine::Handle<engine::Text> Player1Health;
    engine::Handle<engine::Text> Player1Stamina;
    engine::Handle<engine::Text> Player1Power;
    engine::Handle<engine::Text> Player1Defence;
    engine::Handle<engine::Text> Player1Speed;
    engine::Handle<engine::Text> Player1TotalStrength;
    engine::Handle<engine::Text> Player1Country;
    engine::Handle<engine::Text> Player1Style;
    engine::Handle<engine::Image> Player1FlagImage;
    engine::Handle<engine::Image> Player1WeightClassImage;
    engine::Handle<engine::Image> Player1_WeightClassImage;
    // Player-2 read-out.
    engine::Handle<engine::Text> Player2Name;
    engine::Handle<engine::Text> Player2SurName;
    engine::Handle<engine::Text> Player2Health;
    engine::Handle<engine::Text> Player2Stamina;
    engine::Handle<engine::Text> Player2Power;
    engine::Handle<engine::Text> Player2Defence;
    engine::Handle<engine::Text> Player2Speed;
    engine::Handle<engine::Text> Player2TotalStrength;
    engine::Handle<engine::Text> Player2Country;
    engine::Handle<engine::Text> Player2Style;
    engine::Handle<engine::Image> Player2FlagImage;
    engine::Handle<engine::Image> Player2WeightClassImage;
    engine::Handle<engine::Image> Player2_WeightClassImage;

    // A challenge-unlock notice, hidden on every player-1 preview (may be absent).
    engine::Handle<engine::GameObject> UnlockBorder_Challenge;
    // The object with the boost panel (Boosts), refreshed after each player-1 preview.
    engine::Handle<engine::GameObject> RecalcBoosts;
    bool ChallangeBool = false;
    // Player 1's shown total strength, permanent boosts included (unrounded).
    float TotalStrengthPlayer1 = 0;
    // The challenge opponent's total after scaling.
    float ChallengeTargetStrength = 0;
    // 1-based position of the restored player-1 pick; 0 = not found.
    int FighterInt = 0;
    // Player-2 entries matching the restored opponent.
    int NoFighterFound = 0;

    // The screen's set-up: runs when LoadCustomPlayers first enables the component.
    void Start() override;

    // Buttons.
    void Player1SwipeL();
    void Player1SwipeR();
    void SwipeL_WeightClass_player1();
    void SwipeR_WeightClass_player1();
    void Player2SwipeL();
    void Player2SwipeR();
    void SwipeL_WeightClass_player2();
    void SwipeR_WeightClass_player2();

    void CheckGameMode(const std::string& GameModeString);
    void ShowFighters_QuickFight();
    void Check_WeightClass_Left(int c);
    void Check_WeightClass_Right(int c);
    void Check_WeightClass_Left_Player2(int c);
    void Check_WeightClass_Right_Player2(int c);
    void CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder);
    void CreatePlayer2(engine::GameObject* fighter, engine::GameObject* holder);

    // Overlays the record "<fileName>.txt" onto the fighter ("NoShorts" counts as no shorts).
    // A missing tag throws the save library's error.
    static void Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter,
                                             const std::string& fileName);
    static void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                               fighters::FighterStats& Playerer_Script,
                               engine::GameObject* PlayerGO);

    // The player-1 or player-2 list of a class; null for any other value.
    FighterList* player1List(int c);
    FighterList* player2List(int c);

    // From LoadCustomPlayers on this object.
    void AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) override;
    void OwnedFightersLoaded() override;
    fighters::FighterStats* PreviewedPlayer1() const override;

    static void Reflect(engine::ClassBuilder<SelectionScene>& c);

  private:
    void refreshBoosts();
    // The opening pair of a quick fight: the player's own fighter where none is stored, and
    // an opponent of its class that is not the same fighter.
    void showOwnFighter();
    void avoidMirrorMatch();
};

}  // namespace modes
