#pragma once
// The tap contest that decides every grapple: a vertical bar the player fills by tapping its
// button while it drains on a fixed tick, against a time limit. It sits on the tap-bar object,
// which is shown while a contest runs; its physics-step work runs only then. Seven kinds, each
// with its flag: the player's takedown, the defence against the computer's takedown, the clinch,
// the player's submission, the escape from the computer's submission, keeping the top position
// and getting up from the bottom. The outcomes call back into Tackle, HealthScript, LookAtScript,
// the camera and the tutorial.
//
// The bar's height (ProgressBarImg's rectangle) is game state: a full bar means above MaxSizeF,
// and the clinch knee's damage reads it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
namespace fight {
class FightCamera;
}

namespace fight {

class CornerMiniGame : public engine::Behaviour {
  public:
    CornerMiniGame();

    engine::Handle<engine::GameObject> TutorialGO;
    engine::Handle<engine::GameObject> GroundButtons;  // hidden by the bottom-position kinds
    float IntervallGet = 0;  // taps the bar must exceed to be full (scene)
    float Interval = 0;      // drain tick, seconds (scene)
    engine::Handle<engine::Image> ProgressBarImg;
    float MaxSizeF = 0;           // full bar height, from the bar at creation
    float SizeMultiplicator = 0;  // height per tap
    float timer = 0;
    float HardTime = 0;     // drain strength (scene)
    float CurrentSize = 0;  // fill in taps, never below 0
    engine::Handle<engine::GameObject> Player_1;
    engine::Handle<engine::GameObject> Player_2;
    float RegenPowerClinch_AI = 0;
    float Regend_Max_Life = 0;
    bool TutorialBool = false;
    engine::Vector2 ZeroV;  // the bar smoothing's velocity
    float EventTimer = 0;
    float CompleteEventTime = 2.5f;
    bool Player1_DMG_MiniGame = false;
    int Player1DmgMiniGame_Counter = 1;
    bool Player2_DMG_MiniGame = false;
    float MaxHealth_Player1 = 0;
    float MaxHealth_Player2 = 0;
    float Damage_Tick_Player1 = 0;
    float Damage_Tick_Player2 = 0;
    engine::Handle<fight::FightCamera> MainCamScript;
    bool ArmBarBool = false;
    bool KneeBarBool = false;
    bool GuitineBool = false;
    // Damage per tick of each hold: the player's fighter (_P1) and the computer's (_P2).
    float ArmbarDmg_P1 = 0;
    float KneeBarDmg_P1 = 0;
    float GuitineDmg_P1 = 0;
    float ArmbarDmg_P2 = 0;
    float KneeBarDmg_P2 = 0;
    float GuitineDmg_P2 = 0;
    int I_TackledownCounter = 0;
    bool Clich_Stay_Event = false;
    int ClinchInt_Player_Clinch_Attacker = 2;
    bool Player1_Started_Clinch = false;
    bool AI_TackleDownBool = false;
    bool PlayerTackleDown = false;
    bool PlayerGetTackledContinue = false;
    int PlayerGetTackledContinue_Counter = 0;
    bool PlayerPlayer_On_Ground = false;
    int Player_On_Ground_Counter = 4;
    int AI_TackleStrength = 1;
    int SubmissionEventInt = 0;

    void Awake() override;
    void FixedUpdate() override;

    // The tap, bound to the bar's button.
    void ButtonPushEnergy();
    // The kinds' starters.
    void StartMiniGameTackleDown();
    void AI_TackleDown();
    void StartStay_Clinch_Attacker(bool Player_Attacker);
    void StartMiniGameDMG_Player1();
    void StartMiniGameDMG_Player2();
    void StartContinueMiniGame();
    void StartContinueMiniGame_Player_On_Ground();
    void ResetMiniBar();
    void ResetMiniBarAll();

    // The bar's current height (its rectangle's height).
    float BarHeight() const;

    static void Reflect(engine::ClassBuilder<CornerMiniGame>& c);

  private:
    void takeStartLives();
    engine::RectTransform* barRect() const;
    void setBarHeight(float height);
    void showBar();
    void hideBar();
    void hideBarUnlessHeld();
    void drain(float factor, float counter);
    void fullAtTap();
    void fullAtTick();
    void timeOut();
    void endClinchByRegeneration();
    void setBoth(const char* parameter, int value);
    void setBothBool(const char* parameter, bool value);
    void faceAgain();
    void groundCameraOff();
    void shake(bool on);
    void tellTutorial(const char* method);

    // The starting lives were there to take (at Awake, or at the first start).
    bool livesTaken_ = false;
    // A start is showing the bar: an Awake run by that first show must not hide it again.
    bool showingForStart_ = false;
};

}  // namespace fight
