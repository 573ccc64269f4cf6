#pragma once
// The health model of one fighter: life, stamina (energy), the recoverable-damage pool, the
// critical meter and the block count, with the fighter's bars and numbers. It takes every
// landed stand-up strike (GetLife2), regenerates stamina and the pool every physics step,
// runs the critical state (a 5 s daze after too many hits), puts cut overlays on the body as
// life falls, and at a knockout stops both fighters and hands the fight to the ending. The
// computer's instance also runs the player's special-button meter.
//
// Timing: set-up in Start (after the fight set-up has written its values); regeneration in
// FixedUpdate while enabled; hits arrive from trigger contacts, enabled or not.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Audio.h"
#include "platform/core/Component.h"
#include "platform/math/Curve.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"

namespace engine {
class Image;
class RectTransform;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace fight {
class FightCamera;
class FightEnding;
class FightRounds;
}  // namespace fight

namespace modes {
class PlaySingleAudio;
}

namespace fight {

class Controller;
class InputScript;
class Tackle;

class HealthScript : public engine::Behaviour {
  public:
    HealthScript();

    int MaxStepsCounter = 0;
    int CriticalCounter = 0;
    float RecorveryDamage = 0;
    engine::Handle<engine::GameObject> MainCamGO;
    engine::Handle<engine::GameObject> SubCamGO;
    // Stamina regeneration factor over the stamina fraction 0..1.
    engine::AnimationCurve StaminaRegenerationCruve;
    engine::Handle<engine::Image> LifeBar;
    engine::Handle<engine::Image> EnergyBar;
    engine::Handle<engine::Image> EnergyPoolBar;
    engine::Handle<engine::Text> LifeText;
    engine::Handle<engine::Text> EnergyText;
    float LifeBarStartSize = 0;
    float EnergyBarStartSize = 0;
    float EnergyPointMultiplicator = 0;
    float LifePointMultiplicator = 0;
    float life = 0;
    float energy = 0;
    float lifePercentage = 100;
    float StartLife = 0;
    float StartEnergy = 0;
    float MaxEnergy = 0;
    float MaxEnergyPool = 0;
    engine::Handle<engine::SkinnedMeshRenderer> PlayerMeshM;
    std::vector<engine::Handle<engine::Texture>> CutsTexture;
    float energyRegen2 = 0;
    float IntervalRegen = 0;
    float Timer = 0;
    bool AIBool = false;
    int SuperPunchIntervall = 0;
    float SuperBarMultiplicator = 0;
    int GroundPunchIntervall2 = 0;
    float GroundBarMultiplicator = 0;
    engine::Handle<engine::Image> GroundBarImage;
    float DefenceValue = 1;
    bool TutorialBool = false;
    bool CountBlocking_Tutorial = false;
    engine::Handle<engine::GameObject> Tutorial_GO;
    bool TutorialBool_Critical = false;
    engine::Handle<engine::RectTransform> EnergyBar_Transform;
    engine::Handle<engine::RectTransform> My_LifeBar_Rect;
    engine::Handle<fight::InputScript> Other_Inputscript;
    engine::Handle<fight::Controller> Controller_Script;
    engine::Handle<fight::InputScript> this_InpustScript;
    engine::Handle<modes::PlaySingleAudio> cheeringAudio;
    engine::Handle<engine::RectTransform> HealthBGBorder;
    engine::Handle<fight::FightCamera> camScript;
    float CriticalRegeneration = 0;
    bool BetweenTheRoundsRegen = false;
    engine::Handle<engine::Image> BodyImage;
    bool CriticalDamageBool = false;
    int CriticalInt = 0;
    float ColorValue = 0;
    engine::Handle<engine::Animator> PlayerAnimator;
    int KOInteger = 0;
    engine::Handle<engine::Animator> OtherPlayerAnimC;
    engine::Handle<engine::AudioSource> ThisAudioSource;
    engine::Handle<engine::AudioClip> BlockSound;
    engine::Handle<engine::AudioClip> PunchSound;
    engine::Handle<engine::AudioSource> ParticleSoundGO;
    engine::Handle<engine::AudioClip> ParticleSound;
    engine::Handle<engine::AudioClip> GroundPunchSound;
    engine::Handle<engine::AudioClip> KO_SOund;
    engine::Handle<engine::Animator> WaterDropsAnimC;
    engine::Handle<engine::Animator> BloodDropsAnimC;
    engine::Handle<engine::Image> KickBarOtherPlayer;
    int SuperPunchHits = 0;
    engine::Handle<engine::GameObject> SuperPunchBtn1;
    engine::Handle<engine::GameObject> SuperPunchBtn2;
    engine::Handle<engine::GameObject> SuperPunchBtn3;
    int SuperPunchBtnCounter = 0;
    int HardKickBtnCounter = 0;
    int HardKickInterval = 0;
    engine::Handle<engine::GameObject> WinboardGO;
    engine::Handle<fight::FightRounds> StartScriptS;
    engine::Handle<engine::GameObject> TimerGO;
    engine::Handle<fight::FightEnding> EndingS;
    bool DontCalcITonEndBool = false;
    int KOInt = 0;
    int SuperKicksAvaibleCounter = 0;
    bool weakBool = false;
    int BlockCounter = 0;
    // Applied by the next intake or heal; negative is damage.
    float LifeFloat = 0;
    engine::Handle<engine::GameObject> CriticalSoundGO;
    engine::Handle<engine::GameObject> CherringSoundGO;
    std::vector<bool> OnceCutBool;
    int SuperGroundAttacks = 0;
    int SuperGroundBtnCounter = 0;
    engine::Handle<engine::GameObject> SuperGroundBtn1;
    engine::Handle<engine::GameObject> SuperGroundBtn2;
    engine::Handle<engine::GameObject> SuperGroundBtn3;
    engine::Handle<engine::GameObject> SuperGroundBtn1_Passiv;
    engine::Handle<engine::GameObject> SuperGroundBtn2_Passiv;
    engine::Handle<engine::GameObject> SuperGroundBtn3_Passiv;
    engine::Handle<engine::GameObject> MiniGameBarBorderGO;
    int GroundStepCounter = 0;
    int SubmissionImage_Counter = 0;
    int Hammer_Images_Counter = 0;
    int Elbow_Images_Counter = 0;
    std::vector<engine::Handle<engine::Sprite>> SubmissionImage;
    std::vector<engine::Handle<engine::Sprite>> Hammer_Images;
    std::vector<engine::Handle<engine::Sprite>> Elbow_Images;
    bool DoNot_KO_HIM_Now = false;
    bool DamageInterruptBool = false;
    float directDamage = 0;
    float DamagePowerValue = 1;
    // The opponent's style order of special-button kinds ("P", "K", "G", "CD", "CK").
    std::vector<std::string> SpecialGenerationList;
    int SpecialGenerationCounter = 0;
    int PunchImage_Counter = 0;
    int KickImage_Counter = 0;
    int GroundImage_Counter = 0;
    std::vector<engine::Handle<engine::Sprite>> PunchImage;
    std::vector<engine::Handle<engine::Sprite>> KickImage;
    std::vector<engine::Handle<engine::Sprite>> GroundImage;
    engine::Handle<engine::Sprite> ClinchImage;
    engine::Handle<engine::Sprite> Clinch_Knee_Image;
    int HardKickCounter = 0;
    float AddSomeSmalExtraStartDMG = 0;
    int noteveryFrame = 0;
    float GetCurrentTime = 0;
    float getEnergyBoost = 0;
    bool StopEnergyRegenBool = false;
    float ExtraEnergyDamage = 0;
    bool LifeRegenBool = false;
    float RegenTimer = 0;
    float RecovyryRegenHealth = 0;
    float currentEnergyBoost = 0;
    int notEveryTimeEnergy = 0;
    bool Update_Once = false;
    bool TiredOnce = false;
    float TutorialRegenTimer = 0;

    void Start() override;
    void FixedUpdate() override;

    // --- intake, heal and stamina ----------------------------------------------------
    // Stand-up hit intake; LifeFloat, KOInt, KOInteger and PunchSound are written first.
    void GetLife2();
    // Ground and grapple intake; LifeFloat is written first. PassivInt is the hit's kind:
    // 0 takedown impact, 1 to 4 ground strikes, 500 a submission tick, 700 a clinch knee.
    void GetLifeGround(int PassivInt);
    // Clears the player's ground meter and hides the six ground buttons.
    void ResetGroundBtns();
    void CheckAttackKoInt(int AttackInt);
    void UpdateLife();
    void GetEnergy(float EnergyLoose);
    void StromatchHit(float EnergyLoose);
    void RecoveryDamageF(float RecoveryHealth);
    void RegenEnergySmooth(float RegenEnergy);
    void PauseRegen();
    void WaitWithRegenCounter();
    void ResetKO();
    // The tutorial's way back from a knockout it does not end on: full life, no daze, the
    // knockout poses cleared, the controller and both look-ats on again. The tutorial switches
    // its lesson's controls and the computer back on itself.
    void GetUpInTutorial();
    void CrititcalDamage();
    void CriticalRegen();
    void ShowNewCriticalRegen();
    void Restart();

    // --- sounds ------------------------------------------------------------------------
    void PlayPunchSound();
    void PlayBlockSound();
    void KO_SoundF();
    void PlayPunchSoundGround();
    void PlayParticleSound();

    // --- timed routines ------------------------------------------------------------------
    engine::Sequence CrititcalRegen();
    engine::Sequence BodyHurtedAlot();
    engine::Sequence TiredFunc(float TiredTime, bool CriticalBool);

    static void Reflect(engine::ClassBuilder<HealthScript>& c);

  private:
    void specialButtonMeter();
    void fillSpecialButton(int button);
    void standUpKnockout();
    void redrawLifeBar();
    void redrawPoolBar();
    void redrawEnergyBar();
    void writeLifeText();
    void writeEnergyText(float value);
    void playOn(engine::AudioSource* source, engine::AudioClip* clip);
    void playSingle(engine::GameObject* carrier);
    void tellTutorial(const char* method);
    fight::HealthScript* opponentHealth() const;
    // The cut overlays for the life now left; the stand-up intake also shakes the camera.
    void applyCuts(bool withShake);
    // The ground intake's parts.
    void groundMeter();
    void groundFloor();
    void groundKnockout(int kind);
    bool tapContestHurting() const;
    bool userBelow() const;
    fight::Tackle* opponentTackle() const;

    // The energy value last written to the meter's text and that text: every physics step
    // writes it, mostly the same value again (full, or holding).
    uint32_t energyTextBits_ = 0;
    bool energyTextKept_ = false;
    std::string energyText_;
};

}  // namespace fight
