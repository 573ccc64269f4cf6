#pragma once
// The challenge fighter pick ("Ch_Fighter_Selection"). LoadCustomPlayers on the same object
// appends every owned fighter to YourFighters and calls StartChallange, which offers those of
// the stored challenge's weight class (every one for "Rumble_Challenge") and shows the last of
// them. The swipe buttons step through the offer with wrap-around; the start button stores the
// fighter shown as the ladder's fighter.
#include <string>
#include <vector>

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

class ChallengeSelection : public engine::Behaviour, public fighters::OwnedFightersScreen {
  public:
    // Every owned fighter, as an instance carrying its record.
    std::vector<engine::Handle<engine::GameObject>> YourFighters;
    // The fighters offered for the current challenge.
    std::vector<engine::Handle<engine::GameObject>> All_Avaible_In_This_Category;
    // Index of the fighter shown in All_Avaible_In_This_Category.
    int Player1Counter = 0;
    // The preview holder and what it shows.
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<engine::GameObject> PreviousPlayer1GO;
    // The read-out (each optional).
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

    // Reads the game mode from "Current_GameMode.txt?tag=Name" (a missing tag raises the save
    // library's error), offers the fighters of that challenge and shows the last of them.
    void StartChallange();
    void Player1SwipeL();
    void Player1SwipeR();
    // Stores the fighter shown under the challenge's MY_Challange_<Class>.txt?tag=Name. A
    // finished ladder (stage 7) starts again at stage 0 with the new fighter.
    void Save_Player_When_Click_On_Start();

    void CheckGameMode(const std::string& GameModeString);
    // The preview: holder scale, the read-out with the fighter's permanent boosts, flag and
    // class badge, a new body dressed under the holder, and the stored "Player1".
    void CreatePlayer1(engine::GameObject* fighter, engine::GameObject* holder);
    static void ChangeTextures(engine::SkinnedMeshRenderer* PlayerMesh,
                               fighters::FighterStats& Playerer_Script,
                               engine::GameObject* PlayerGO);

    // From LoadCustomPlayers on this object.
    void AddOwnedFighter(engine::GameObject* fighter, fighters::FighterStats& stats) override;
    void OwnedFightersLoaded() override;

    static void Reflect(engine::ClassBuilder<ChallengeSelection>& c);

  private:
    void showCounter();
};

}  // namespace modes
