#pragma once
// The end of a fight on the GameLogic object: the slow-motion knockout moment, the first
// ending shot, three replay shots of the finishing blow, the arena view and the final shot
// with the verdict and the celebration, then the result board.
//
// Knockout: StartEndScene -> Ending1 -> Ending2 -> Ending3..5 (time scale 0.65) -> Ending6
// -> Ending7 -> board. Ground ending: Ending1 -> Ending2 -> SkipEnding -> Ending7.
// Decision: StartEndScene -> SkipEnding -> Ending6 -> Ending7. All waits are game time.
#include <vector>

#include "fight/FightEnding.h"
#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/core/Sequence.h"

namespace match {

class Ending : public fight::FightEnding {
  public:
    engine::Handle<engine::GameObject> Player1GO;
    engine::Handle<engine::GameObject> Player2GO;
    engine::Handle<engine::GameObject> EndingFlashingUI;
    engine::Handle<engine::GameObject> AnnouncerGO;
    engine::Handle<engine::GameObject> NimbraAdsGO;
    engine::Handle<engine::GameObject> LaserLightsGO;
    engine::Handle<engine::AudioClip> KO_Sound;
    engine::Handle<engine::AudioClip> KO_Sound2;
    engine::Handle<engine::GameObject> AmbientSoundGO;
    engine::Handle<engine::AudioClip> LogoTransitionSound;
    bool SkipBool = false;
    engine::Handle<engine::GameObject> MainCamGO;
    engine::Handle<engine::GameObject> KO_Sound_Source;
    engine::Handle<engine::GameObject> WinnerPlayer;
    engine::Handle<engine::GameObject> LooserPlayer;
    int LastPunchInt = 0;
    engine::Vector3 KO_Pos_Winner;
    engine::Vector3 KO_Pos_Looser;
    engine::Vector3 KO_Angle_Winner;
    engine::Vector3 KO_Angle_Looser;
    engine::Handle<engine::GameObject> ReplayCamsGOS;
    engine::Handle<engine::GameObject> UI_BtnsGO;
    std::vector<engine::Handle<engine::GameObject>> ResetGOs;
    bool WinnerByDecissionBool = false;
    engine::Handle<engine::GameObject> PosLooser;
    engine::Handle<engine::GameObject> PosWinner;
    engine::Handle<engine::GameObject> EndingCam1GO;
    engine::Handle<engine::GameObject> LogoTransitionGO;
    engine::Handle<engine::GameObject> JoyStickGO;
    engine::Handle<engine::GameObject> ReplayCamGO1;
    engine::Handle<engine::GameObject> ReplayCamGO2;
    engine::Handle<engine::GameObject> ReplayCamGO3;
    engine::Handle<engine::GameObject> ReplayCamGO1_SubCam;
    engine::Handle<engine::GameObject> ReplayCamGO2_SubCam;
    engine::Handle<engine::GameObject> ReplayCamGO3_SubCam;
    engine::Handle<engine::GameObject> EndingCamArenaView;
    engine::Handle<engine::GameObject> WinnerPlaceEndGO;
    engine::Handle<engine::GameObject> LooserPlaceEndGO;
    engine::Handle<engine::AudioClip> EndingThemeSound;
    engine::Handle<engine::GameObject> Crowd3D;
    engine::Handle<engine::GameObject> Crowd2D;
    engine::Handle<engine::GameObject> LastCamGO;
    engine::Handle<engine::GameObject> VeryLastCamAngle;
    engine::Handle<engine::GameObject> WinboardGO;
    engine::Handle<engine::GameObject> SkipGO;
    bool BigCelebrationBool = false;
    int YourStageInt = 0;
    std::vector<engine::Handle<engine::GameObject>> BigCelebrationShow;
    std::vector<engine::Handle<engine::GameObject>> BigCelebrationHide;
    engine::Handle<engine::GameObject> Stage_100_130SoundGO;
    engine::Handle<engine::GameObject> BigCelebrationPosition;

    // The entry point; the caller has set Player1WinsBool and the verdict flags.
    void StartEndScene(int LastPunchInt2) override;
    engine::Sequence Ending1();
    engine::Sequence Ending2();
    engine::Sequence Ending3();
    engine::Sequence Ending4();
    engine::Sequence Ending5();
    engine::Sequence Ending6();
    engine::Sequence Ending7();
    // Bound to the skip button; jumps to the final shot (the arena view for a decision).
    void SkipEnding();
    void CheckGameMode();
    void CheckCelebration(int Career_Stage_Counter);
    void StartBigCelebration();
    void StartBigCelebration_Career();
    void ResetAgain();
    void ResetCompleteController();
    void ResetBothPlayers();
    void PlayKO_Sound();
    void PlayKO_Sound2();
    void PlayLogoTransitionSound();
    void EndingThemeSoundF();
    void CrowdSound();

    static void Reflect(engine::ClassBuilder<Ending>& c);

  private:
    engine::Sequence replayShot(int shot);
    void placeAt(engine::GameObject* fighter, engine::GameObject* mark);
    void pickWinner();
};

}  // namespace match
