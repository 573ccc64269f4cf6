#include "fight/CornerMiniGame.h"

#include "match/CameraScript.h"
#include "platform/Fields.h"
#include "platform/Widgets.h"

namespace fight {

CornerMiniGame::CornerMiniGame() = default;

void CornerMiniGame::Awake() {}
void CornerMiniGame::FixedUpdate() {}
void CornerMiniGame::ButtonPushEnergy() {}
void CornerMiniGame::StartMiniGameTackleDown() {}
void CornerMiniGame::AI_TackleDown() {}
void CornerMiniGame::StartStay_Clinch_Attacker(bool /*Player_Attacker*/) {}
void CornerMiniGame::StartMiniGameDMG_Player1() {}
void CornerMiniGame::StartMiniGameDMG_Player2() {}
void CornerMiniGame::StartContinueMiniGame() {}
void CornerMiniGame::StartContinueMiniGame_Player_On_Ground() {}
void CornerMiniGame::ResetMiniBar() {}
void CornerMiniGame::ResetMiniBarAll() {}
float CornerMiniGame::BarHeight() const { return {}; }

void CornerMiniGame::Reflect(engine::ClassBuilder<CornerMiniGame>& c) {
    c.method("ButtonPushEnergy", &CornerMiniGame::ButtonPushEnergy)
        .method("StartMiniGameTackleDown", &CornerMiniGame::StartMiniGameTackleDown)
        .method("AI_TackleDown", &CornerMiniGame::AI_TackleDown)
        .method("StartStay_Clinch_Attacker", &CornerMiniGame::StartStay_Clinch_Attacker)
        .method("StartMiniGameDMG_Player1", &CornerMiniGame::StartMiniGameDMG_Player1)
        .method("StartMiniGameDMG_Player2", &CornerMiniGame::StartMiniGameDMG_Player2)
        .method("StartContinueMiniGame", &CornerMiniGame::StartContinueMiniGame)
        .method("StartContinueMiniGame_Player_On_Ground", &CornerMiniGame::StartContinueMiniGame_Player_On_Ground)
        .method("ResetMiniBar", &CornerMiniGame::ResetMiniBar)
        .method("ResetMiniBarAll", &CornerMiniGame::ResetMiniBarAll);
    c.field("TutorialGO", &CornerMiniGame::TutorialGO)
        .field("GroundButtons", &CornerMiniGame::GroundButtons)
        .field("IntervallGet", &CornerMiniGame::IntervallGet)
        .field("Interval", &CornerMiniGame::Interval)
        .field("ProgressBarImg", &CornerMiniGame::ProgressBarImg)
        .field("MaxSizeF", &CornerMiniGame::MaxSizeF)
        .field("SizeMultiplicator", &CornerMiniGame::SizeMultiplicator)
        .field("timer", &CornerMiniGame::timer)
        .field("HardTime", &CornerMiniGame::HardTime)
        .field("CurrentSize", &CornerMiniGame::CurrentSize)
        .field("Player_1", &CornerMiniGame::Player_1)
        .field("Player_2", &CornerMiniGame::Player_2)
        .field("RegenPowerClinch_AI", &CornerMiniGame::RegenPowerClinch_AI)
        .field("Regend_Max_Life", &CornerMiniGame::Regend_Max_Life)
        .field("TutorialBool", &CornerMiniGame::TutorialBool)
        .field("ZeroV", &CornerMiniGame::ZeroV)
        .field("EventTimer", &CornerMiniGame::EventTimer)
        .field("CompleteEventTime", &CornerMiniGame::CompleteEventTime)
        .field("Player1_DMG_MiniGame", &CornerMiniGame::Player1_DMG_MiniGame)
        .field("Player1DmgMiniGame_Counter", &CornerMiniGame::Player1DmgMiniGame_Counter)
        .field("Player2_DMG_MiniGame", &CornerMiniGame::Player2_DMG_MiniGame)
        .field("MaxHealth_Player1", &CornerMiniGame::MaxHealth_Player1)
        .field("MaxHealth_Player2", &CornerMiniGame::MaxHealth_Player2)
        .field("Damage_Tick_Player1", &CornerMiniGame::Damage_Tick_Player1)
        .field("Damage_Tick_Player2", &CornerMiniGame::Damage_Tick_Player2)
        .field("MainCamScript", &CornerMiniGame::MainCamScript)
        .field("ArmBarBool", &CornerMiniGame::ArmBarBool)
        .field("KneeBarBool", &CornerMiniGame::KneeBarBool)
        .field("GuitineBool", &CornerMiniGame::GuitineBool)
        .field("ArmbarDmg_P1", &CornerMiniGame::ArmbarDmg_P1)
        .field("KneeBarDmg_P1", &CornerMiniGame::KneeBarDmg_P1)
        .field("GuitineDmg_P1", &CornerMiniGame::GuitineDmg_P1)
        .field("ArmbarDmg_P2", &CornerMiniGame::ArmbarDmg_P2)
        .field("KneeBarDmg_P2", &CornerMiniGame::KneeBarDmg_P2)
        .field("GuitineDmg_P2", &CornerMiniGame::GuitineDmg_P2)
        .field("I_TackledownCounter", &CornerMiniGame::I_TackledownCounter)
        .field("Clich_Stay_Event", &CornerMiniGame::Clich_Stay_Event)
        .field("ClinchInt_Player_Clinch_Attacker", &CornerMiniGame::ClinchInt_Player_Clinch_Attacker)
        .field("Player1_Started_Clinch", &CornerMiniGame::Player1_Started_Clinch)
        .field("AI_TackleDownBool", &CornerMiniGame::AI_TackleDownBool)
        .field("PlayerTackleDown", &CornerMiniGame::PlayerTackleDown)
        .field("PlayerGetTackledContinue", &CornerMiniGame::PlayerGetTackledContinue)
        .field("PlayerGetTackledContinue_Counter", &CornerMiniGame::PlayerGetTackledContinue_Counter)
        .field("PlayerPlayer_On_Ground", &CornerMiniGame::PlayerPlayer_On_Ground)
        .field("Player_On_Ground_Counter", &CornerMiniGame::Player_On_Ground_Counter)
        .field("AI_TackleStrength", &CornerMiniGame::AI_TackleStrength)
        .field("SubmissionEventInt", &CornerMiniGame::SubmissionEventInt);
}

ENGINE_REGISTER(CornerMiniGame);

}  // namespace fight
