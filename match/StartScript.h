#pragma once
// The round controller on the GameLogic object: the intro (corner views, warm-ups, the
// walk-in), the switch that puts a round live, the between-round sequence with its
// recovery, and the shared operations that stop the controls and reset the animators.
//
// Timeline of the intro, in game seconds from the scene start: red corner 5 s, blue
// corner 9 s, walk-in 13 s (at once when skipped), live 2.75 s after the walk-in began.
// A round break: stop 3 s, corner scene 11 s, walk-in 2.75 s.
#include <vector>

#include "fight/FightRounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Sequence.h"

namespace engine {
class MeshRenderer;
}
namespace fight {
class JoyStickShow;
class Controller;
class InputScript;
class HealthScript;
class MidPosition;
}  // namespace fight

namespace match {

class StartScript : public fight::FightRounds {
  public:
    engine::Handle<fight::JoyStickShow> OptionsS;
    engine::Handle<fight::JoyStickShow> JoystickShowS;
    engine::Handle<engine::GameObject> JoyStickGO;
    engine::Handle<engine::GameObject> SoundsGO;
    engine::Handle<engine::GameObject> Player1;
    engine::Handle<engine::GameObject> Player2;
    bool StopBool = false;
    engine::Vector3 StartPosPlayer1;
    engine::Vector3 StartPosPlayer2;
    engine::Vector3 StartRotationPlayer1;
    engine::Vector3 StartRotationPlayer2;
    engine::Handle<engine::GameObject> SoundGo;
    engine::Handle<engine::GameObject> RedCornerCam;
    engine::Handle<engine::GameObject> BlueCornerCam;
    engine::Handle<engine::GameObject> NextRoundCamGO;
    engine::Handle<engine::GameObject> MainCamera;
    engine::Handle<engine::GameObject> FirstStartCam;
    engine::Handle<engine::GameObject> RedCornerStart;
    engine::Handle<engine::GameObject> BlueCornerStart;
    engine::Handle<engine::GameObject> GroundLightsGO;
    bool SkipStartBool = false;
    bool SkipCornerBool = false;
    engine::Handle<engine::GameObject> BigPlayerBorderGO;
    engine::Handle<engine::GameObject> Crowd3D;
    engine::Handle<engine::GameObject> Crowd2D;
    engine::Handle<engine::GameObject> VolumetricFogGO;
    engine::Handle<engine::GameObject> Normal_Fog;
    std::vector<int> WarmingUpList;
    engine::Handle<engine::MeshRenderer> Ring_Mesh;
    engine::Handle<fight::Controller> Controller_Script;
    engine::Handle<engine::Animator> Player1_Animator;
    engine::Handle<engine::Animator> Player2_Animator;
    engine::Handle<engine::Rigidbody> Player1_rigidbody;
    engine::Handle<engine::Rigidbody> Player2_rigidbody;
    engine::Handle<fight::InputScript> player1Inputscript;
    engine::Handle<fight::InputScript> player2Inputscript;
    engine::Handle<fight::HealthScript> Player1_HealthScript;
    engine::Handle<fight::HealthScript> Player2_HealthScript;
    engine::Handle<fight::MidPosition> PlayerMId_Script;
    engine::Handle<engine::GameObject> LogoTransitionGO;
    float Player1SpeedF = 1;
    float Player2SpeedF = 1;
    float Player1_IdleFloat = 0;
    float Player2_IdleFloat = 0;
    bool TutorialBool = false;
    engine::Handle<engine::GameObject> AttackBtnsGO;
    engine::Handle<engine::GameObject> AttackBtns;
    // Between rounds.
    float addlife1 = 0;
    float addlife2 = 0;
    engine::Handle<engine::GameObject> MMA_Coach1;
    engine::Handle<engine::GameObject> MMA_Coach2;
    engine::Handle<engine::GameObject> MMA_Coach3;
    engine::Handle<engine::GameObject> MMA_Coach4;
    engine::Handle<engine::GameObject> BetweenRoundAllGO;
    engine::Handle<engine::GameObject> Player1SittingPos;
    engine::Handle<engine::GameObject> Player2SittingPos;
    engine::Handle<engine::GameObject> GlasGO;
    bool StartOutViewTimerBool = false;
    bool RedViewTimerBool = false;
    bool StartNewRoundTimerBool = false;
    float OutViewTimer = 0;
    float RedViewTimer = 0;
    float StartNewRoundTimer = 0;
    engine::Handle<engine::GameObject> GroundBtns1;
    engine::Handle<engine::GameObject> GroundBtns2;
    engine::Handle<engine::GameObject> AllGround_PassivGO;
    engine::Handle<engine::GameObject> ScoreGO;
    engine::Handle<engine::GameObject> LaserLightsGO;
    float StartDelayTimer = 0;
    bool StartDelaybool = false;
    bool StartGameBool = false;
    engine::Handle<engine::GameObject> SkipBtn;

    void Start() override;
    void Update() override;

    // Intro.
    engine::Sequence StartRedCornerOn(float waitTime);
    void RedCornerOn();
    engine::Sequence StartBlueCornerOn(float waitTime);
    void BlueCornerOn();
    engine::Sequence StartFight(float waitTime);
    void FirstStartFight();
    // A round goes live (after the walk-in delay, at the start and after each break).
    void EnableALL();
    // Controls and clock off (knockout, ending, round end); nothing in the tutorial.
    void DisableInputScript() override;
    // Both animators back to a clean state with their speed and idle values; time scale 1.
    void DisableAnimations();
    void DisableAnimatorValues(engine::GameObject* fighter);
    // Ring-centre trigger reset, every second.
    engine::Sequence ResetMiddle();
    void ResetIt();

    // Between rounds.
    void NextRound();
    void ResetBetweenRound();
    engine::Sequence StopFight(float waitTime);
    void NextRound1();
    void ShowNextRoundQuipment();
    engine::Sequence ShowCommercial();
    void CoachBetweenRound();
    void CoachBetweenRoundReset();
    void OutsideViewNextRound(bool DoItOnce);
    void RedConerView(bool DoItOnce);
    void BackToOldCam(bool DoItOnce);

    // Operations without a caller in the game (scene buttons or clips may call them).
    void NextFight();
    void EndFight();
    void DisableAnimationPlayer1();
    void DisableAnimationPlayer2();

    static void Reflect(engine::ClassBuilder<StartScript>& c);

  private:
    void setShininess(float value);
    void resetFighterPose(engine::GameObject* fighter, const engine::Vector3& pos,
                          const engine::Vector3* euler);
    void setIdleAndSpeed();
    void betweenRoundTimers();
};

}  // namespace match
