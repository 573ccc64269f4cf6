#pragma once
// The tutorial: one lesson after another on a live fight, each with its panel, its start
// button, its tick images and its reset sequence that puts the fighters and the camera back
// where they stood when the tutorial began. Welcome, small steps, big steps, punches, super
// moves, blocking, clinch, knee clinch, then the takedown with the ground fight on top, the
// ground fight from the bottom, rage, critical, and the boost, coins and end panels with the
// one-time reward. "TutorialChoosen" picks the part that runs (0 all, 1 stand-up up to the
// clinch, 2 takedown and ground top, 3 rage and critical).
//
// The fight components report the player's actions by calling the receivers below by name
// (the step and punch clips through Tutorial_Send). A receiver acts only while its lesson runs;
// a report out of order is logged once and changes nothing, so a stray report never jumps the
// tutorial to another lesson.
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/render/Audio.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace fight {
class JoyStickShow;
}

namespace match {

class TutorialScript : public engine::Behaviour {
  public:
    // The lesson that runs; None between lessons (a panel waits for its button).
    enum class Lesson {
        None,
        SmallSteps,
        BigSteps,
        Punches,
        SuperMoves,
        Blocking,
        Clinch,
        KneeClinch,
        GroundTop,
        GroundBottom,
        Rage,
        Critical,
        Ending,
    };

    engine::Handle<fight::JoyStickShow> JoyStick_Off_Check_Quit_GO;
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::GameObject> Player2GO;
    engine::Handle<engine::GameObject> ControllerGO;
    engine::Vector3 StartPosPlayer1;
    engine::Vector3 StartPosPlayer2;
    engine::Vector3 StartRotationPlayer1;
    engine::Vector3 StartRotationPlayer2;
    engine::Handle<engine::GameObject> Main_Cam;
    engine::Vector3 StartCamPos;
    engine::Vector3 StartCamRotation;
    int GetSelected_Tutorial = 0;
    engine::Handle<engine::GameObject> Welcome_Border;
    engine::Handle<engine::GameObject> Session1_Border_GO_1;
    engine::Handle<engine::GameObject> Joy_Stick_GO;
    engine::Handle<engine::AudioClip> YouGotIt;
    engine::Handle<engine::GameObject> SoundGO;
    engine::Handle<engine::AudioClip> Yess;
    engine::Handle<engine::AudioClip> YouGotI2;
    engine::Handle<engine::AudioClip> CashSound;
    engine::Handle<engine::GameObject> WalkForwardGO;
    engine::Handle<engine::GameObject> WalkBackwardGO;
    engine::Handle<engine::GameObject> WalkLeftGO;
    engine::Handle<engine::GameObject> WalkRightGO;
    engine::Handle<engine::GameObject> WalkingGrpGO;
    bool ForwardBool = false;
    bool BackwardBool = false;
    bool LEftBool = false;
    bool RightBool = false;
    engine::Handle<engine::GameObject> Session1_Border_GO_2;
    engine::Handle<engine::GameObject> WalkForwardGO_BIG;
    engine::Handle<engine::GameObject> WalkBackwardGO_BIG;
    engine::Handle<engine::GameObject> WalkLeftGO_BIG;
    engine::Handle<engine::GameObject> WalkRightGO_BIG;
    engine::Handle<engine::GameObject> WalkingGrpGO_BIG;
    bool ForwardBool_BIG = false;
    bool BackwardBool_BIG = false;
    bool LEftBool_BIG = false;
    bool RightBool_BIG = false;
    engine::Handle<engine::GameObject> Session1_Border_GO_3;
    engine::Handle<engine::GameObject> Players_Border_GO;
    engine::Handle<engine::GameObject> Jabs_GO;
    engine::Handle<engine::GameObject> Hook_GO;
    engine::Handle<engine::GameObject> Uppercut_GO;
    engine::Handle<engine::GameObject> BodyPunches_Bool;  // the body-punch tick object
    engine::Handle<engine::GameObject> All_PUnches_GrpGO;
    bool Jab_Bool = false;
    bool Hook_Bool = false;
    bool UpperCut_Bool = false;
    bool BodyPuncches_Bool = false;
    engine::Handle<engine::GameObject> Next_Event_Moves_GO;
    engine::Handle<engine::GameObject> AttackBar_GO;
    bool Super_Punch_Bool = false;
    bool Super_Kick_Bool = false;
    engine::Handle<engine::GameObject> Special_Move_GRP;
    engine::Handle<engine::GameObject> Special_Move_GO1;
    engine::Handle<engine::GameObject> Special_Move_GO2;
    engine::Handle<engine::GameObject> Next_Event_Block_GO;
    int BlockCounterInt = 0;
    engine::Handle<engine::GameObject> Block_GO1;
    engine::Handle<engine::Text> BLock_Text;
    bool Send_Block_Event_Once = false;
    engine::Handle<engine::GameObject> NextEvent_ClinchGO;
    engine::Handle<engine::GameObject> MinibarGO;
    engine::Handle<engine::GameObject> ATTACK_Btn1;
    engine::Handle<engine::GameObject> ATTACK_Btn2;
    engine::Handle<engine::GameObject> ATTACK_Btn3;
    engine::Handle<engine::Sprite> ClinchImage;
    engine::Handle<engine::Sprite> ClinchImage_Knee;
    engine::Handle<engine::GameObject> NextEvent_ClinchGO_Hint;
    engine::Handle<engine::GameObject> MiniBarBtnGO;
    engine::Handle<engine::GameObject> Next_Event_Ground;
    int EndOF_CLinch_COutner = 0;
    engine::Handle<engine::GameObject> Knee_Clinch_Border_GO;
    engine::Handle<engine::GameObject> KNee_CLinch_Hints_GO;
    engine::Handle<engine::GameObject> Start_Specials_GO;
    engine::Handle<engine::GameObject> End_TutoriaL_GO;
    // Ground, rage and critical lessons.
    engine::Handle<engine::Sprite> Ground_Tackle_Image;
    engine::Handle<engine::GameObject> TakeDownHints_GO;
    int GroundCounter = 0;
    engine::Handle<engine::GameObject> Ground_Bottom_Hints;
    engine::Handle<engine::GameObject> Free_Ground_Bottom_Clinch_Hints_GO;
    engine::Handle<engine::GameObject> GroundHints_GO;
    engine::Handle<engine::GameObject> Submission_Hints_GO;
    engine::Handle<engine::GameObject> GroundGrp;
    engine::Handle<engine::GameObject> Hammer_GO;
    engine::Handle<engine::GameObject> Elbow_GO;
    engine::Handle<engine::GameObject> Susbmission_GO;
    engine::Handle<engine::GameObject> AI_Tackled_Event_GO;
    bool Submission_Bool = false;
    engine::Handle<engine::GameObject> Start_Ground_Bottom_Event;
    engine::Handle<engine::GameObject> Rage_SoundGO;
    engine::Handle<engine::GameObject> Critical_GO;
    engine::Handle<engine::GameObject> BodyPlayer1;
    engine::Handle<engine::GameObject> BodyPlayer2;
    engine::Handle<engine::GameObject> CriticalPos1;
    engine::Handle<engine::GameObject> CriticalPos2;
    engine::Handle<engine::GameObject> CamPos2;
    engine::Handle<engine::GameObject> Boost;
    engine::Handle<engine::GameObject> CoinsGO;
    engine::Handle<engine::GameObject> Completed_10K_COins_GO;

    // The silver paid once for the first completion.
    static constexpr int kRewardSilver = 2500;
    // Seconds of the rage lesson after which the player's rage is brought on when its own draw
    // has not come.
    static constexpr float kRageFallbackSeconds = 12.0f;
    // Seconds between the computer's takedown attempts in the lesson from the bottom.
    static constexpr float kBottomRetrySeconds = 2.5f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Lesson lesson() const { return lesson_; }

    // Receivers of the fight's reports.
    void RecieveResult_Moevemnt_Forward_1();
    void RecieveResult_Moevemnt_Backward_1();
    void RecieveResult_Moevemnt_Left_1();
    void RecieveResult_Moevemnt_Right_1();
    void RecieveResult_Moevemnt_Forward_1_BIG();
    void RecieveResult_Moevemnt_Backward_1_BIG();
    void RecieveResult_Moevemnt_Left_1_BIG();
    void RecieveResult_Moevemnt_Right_1_BIG();
    void Tutorial_Jab();
    void TutorialHooks();
    void Tutorial_UpperCut();
    void TutorialBodyPunches();
    void RecievesBlocks();
    void FreezeTutorial_Clinch();
    void EndOf_Clinch_Event_Tutorial();
    void FreezeTutorial_TakeDown();
    void FreezeGround();  // starts the ground freeze sequence
    void FreezeGround_bottom_Clinch_Hints();
    void END_Ground();
    void Reset_Rage_Event();
    void CriticalEventEnd();

    // Buttons of the stand-up lessons.
    void Session_Movment_1();
    void Session_Movment_2();
    void Session_Movment_3();
    void Session_Movment_4();
    void Start_Punching_Event();
    void Session_Punches_Done();
    void FakeFuncPunches();
    void Start_Super_Moves();
    void PressedSuperPunch();
    void PressedSuperKick1();
    void Super_Moves_Done();
    void Start_Blocking_Event();
    void Start_Clinch_Event();
    void PressedClinchBtn();
    void ContinueWithClinch();
    void Start_Clinch_Event_Activ();

    // Buttons of the ground, rage and critical lessons and of the end panels.
    void Start_Ground_Tackle_Event();
    void ContinueWithGround();
    void FreezeTutorial_Ground_PunchesHints();
    void ContinueWithGround_Punches();
    void PressedHammer();
    void PressedElbow();
    void PressedSubmission();
    void Continue_Ground_After_Tackle();
    void FreezeSubmissionHints_FUNC();
    void Continue_WithSubmissions();
    void StartGroundBottom_Event();
    void Continue_Bottom_Ground();
    void Continue_Ground_Bootm_Clinch();
    void Start_Rage_Event();
    void Start_Critical();
    void Start_Coins();
    void END_TUTORIAL();
    // The end panel's button: "MainMenu" once the tutorial has ended before, else the creator.
    void LoadLevel();
    // The tutorial screen's leave button, at any point: back to "MainMenu".
    void LeaveTutorial();

    // The clips of the lessons on SoundGO.
    void YouGotIt_Sound();
    void Yess_Sound();
    void YouGotIt_Sound2();
    void Cash_Sound();

    // Completion checks.
    void CheckAllMovements_Done();
    void CheckAllMovements_Done_BIG();
    void Check_All_Punches_Done();
    void Check_ALL_Superpunches();
    void Blocking_Done();

    // Reset sequences and the lessons' timed steps.
    engine::Sequence Reset_With_Delay_Movment1();
    engine::Sequence Reset_With_Delay_Movment2();
    engine::Sequence Reset_With_Delay_Punches();
    engine::Sequence Reset_Super_Moves();
    engine::Sequence Reset_Blocking_Event();
    engine::Sequence Reset_ClinchEvent();
    engine::Sequence Reset_ClinchEvent_Knee();
    engine::Sequence ClinchDelay();
    engine::Sequence Freeze_Takedown_Hints();
    engine::Sequence FreezeGroundSequence();
    engine::Sequence Freeze_Tackle_CLinchAI();
    engine::Sequence Show_Elbow();
    engine::Sequence FreezeSubmissionHints();
    engine::Sequence End_Of_GroundEvent_1();
    engine::Sequence FreezeGround_Bottom_Clinch();
    engine::Sequence End_Of_GroundEvent();
    engine::Sequence Critical_Delay_End();

    static void Reflect(engine::ClassBuilder<TutorialScript>& c);

  private:
    struct Action {
        bool TutorialScript::*flag;
        engine::Handle<engine::GameObject> TutorialScript::*tick;
        Lesson lesson;
        void (TutorialScript::*check)();
    };
    void act(const char* receiver, const Action& a);
    bool inLesson(const char* receiver, Lesson expected);
    bool inLesson(const char* receiver, Lesson a, Lesson b);
    void tick(const engine::Handle<engine::GameObject>& image);
    void success();
    void playClip(const engine::Handle<engine::AudioClip>& clip);
    void poseReset();
    void controlsOn();
    void controlsOff();
    void computerOff();
    void relayout();
    void freeze(const engine::Handle<engine::GameObject>& hint, const char* what);
    void unfreeze();
    void tapButton(bool enabled);
    void clinchLesson(engine::Sprite* picture, int superButton, Lesson lesson,
                      const engine::Handle<engine::GameObject>& panel);
    void groundButtonLesson();
    void closeGround();
    void getUp();
    engine::Sequence getUpNextFrame();
    void showBlockCount();
    void rageFallback(float dt);
    void bottomRetry(float dt);

    Lesson lesson_ = Lesson::None;
    std::set<std::string> loggedOutOfOrder_;
    bool reversalShown_ = false;     // the hammer's reversal attempt runs once per lesson
    bool submissionHintAsked_ = false;
    bool groundTopEnding_ = false;   // the ground-top lesson's end is on its way
    bool bottomEnding_ = false;      // the lesson from the bottom has been won
    bool criticalEnding_ = false;
    bool rewardChecked_ = false;
    float rageSeconds_ = 0;
    float bottomSeconds_ = 0;
};

}  // namespace match
