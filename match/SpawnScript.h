#pragma once
// The fight set-up on the GameLogic object: turns the stored hand-over of a fight into
// two ready fighters. Runs in Awake, before any other match component starts; nothing
// is recomputed later in the fight.
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
class Image;
class SkinnedMeshRenderer;
}  // namespace engine
namespace fighters {
class FighterStats;
}
namespace fight {
class Tackle;
class HealthScript;
class InputScript;
class AICombat;
}  // namespace fight

namespace match {

// The body visual's name under the fighter object: the fighter clips' bone curves start with it.
inline constexpr const char* kBodyVisualName = "BodyVisual";

class StartScript;

class SpawnScript : public engine::Behaviour {
  public:
    // Before the round controller and the arena read what is written here.
    static constexpr int ExecutionOrder = -100;

    std::vector<engine::Handle<engine::Text>> Player1Text;
    std::vector<engine::Handle<engine::Text>> Player2Text;
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    engine::Handle<engine::GameObject> Player1_Dummy_Rig;
    engine::Handle<engine::GameObject> Player2_Dummy_Rig;
    engine::Handle<engine::GameObject> Player1_Dummy_Mesh;
    engine::Handle<engine::GameObject> Player2_Dummy_Mesh;
    engine::Handle<engine::GameObject> LowerLegLegPlayer1_Left;
    engine::Handle<engine::GameObject> LowerLegPassivPlayer1_Left;
    engine::Handle<engine::GameObject> LowerLegLegPlayer1_Right;
    engine::Handle<engine::GameObject> LowerLegPassivPlayer1_Right;
    engine::Handle<engine::GameObject> LeftArmPlayer1;
    engine::Handle<engine::GameObject> RightArmPlayer1;
    engine::Handle<engine::GameObject> HeadPlayer1;
    engine::Handle<engine::GameObject> BodyColliderPlayer1;
    engine::Handle<engine::GameObject> WaterDropsPlayer1;
    engine::Handle<engine::GameObject> BloodDropsPlayer1;
    engine::Handle<engine::GameObject> GlasGO;
    engine::Handle<engine::GameObject> LowerLegLeg_Player2_Left;
    engine::Handle<engine::GameObject> LowerLegPassiv_Player2_Left;
    engine::Handle<engine::GameObject> LowerLegLeg_Player2_Right;
    engine::Handle<engine::GameObject> LowerLegPassiv_Player2_Right;
    engine::Handle<engine::GameObject> LeftArm_Player2;
    engine::Handle<engine::GameObject> RightArm_Player2;
    engine::Handle<engine::GameObject> Head_Player2;
    engine::Handle<engine::GameObject> BodyCollider_Player2;
    engine::Handle<engine::GameObject> WaterDrops_Player2;
    engine::Handle<engine::GameObject> BloodDrops_Player2;
    engine::Handle<engine::Image> Winboard_FlagPlayer1;
    engine::Handle<engine::Image> Winboard_FlagPlayer2;
    float TotalStrengthP1 = 0;
    float TotalStrengthP2 = 0;
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> Player1_Prefab_GO;
    engine::Handle<StartScript> startscript;
    engine::Handle<fight::Tackle> Player2TackleScript;
    engine::Handle<fight::Tackle> Player1TackleScript;
    engine::Handle<fight::HealthScript> playe1healthscript;
    engine::Handle<fight::HealthScript> playe2healthscript;
    engine::Handle<engine::Animator> player1Animator;
    engine::Handle<engine::Animator> player2Animator;
    engine::Handle<fight::InputScript> player1Inputscript;
    engine::Handle<fight::InputScript> player2Inputscript;
    engine::Handle<fight::AICombat> player2AIcombat;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player1;
    engine::Handle<fighters::FighterStats> Script_Prefab_Player2;
    float OverallMultiplicator = 1;
    std::string CheckGameMode;
    bool ChallangeBool = false;
    int Load_All_Boosts = 0;

    void Awake() override;

    // The user side from an instantiated, record-overlaid template.
    void Create_Your_Player(engine::GameObject* Your_Fighter);
    // The user side from the roster template "Fighters/" + name.
    void CreatePlayer1(const std::string& Player_To_Load);
    // The opponent from the roster template "Fighters/" + name, scaled by mode and stage.
    void CreatePlayer2(const std::string& Player_To_Load);
    // Overlays the fighter's saved record onto the instance.
    void Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter, const std::string& name);
    // Dresses a fighter body from its data.
    void ChangeTextures(engine::SkinnedMeshRenderer* mesh, fighters::FighterStats* stats,
                        engine::GameObject* visual);

    // The formulas of the set-up, shared with the tests.
    // Animation speed factor of a Speed value: max(0.9 + x x 0.2 / 2000, 1.1).
    static float SpeedFactor(float speed);
    // (0.2 s + 4 ((s + 1) div 5)) x 96 + 420 for s stages won.
    static float CareerTargetStrength(int stagesWon);
    // Critical threshold of a fighter of strength t against one of strength other.
    static int CriticalThreshold(float t, float other);

    static void Reflect(engine::ClassBuilder<SpawnScript>& c);

  private:
    void setUpUserSide(engine::GameObject* instance);
    engine::GameObject* spawnVisual(fighters::FighterStats& stats, engine::GameObject& holder);
};

}  // namespace match
