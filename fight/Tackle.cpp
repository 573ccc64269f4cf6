#include "fight/Tackle.h"

#include "fight/Controller.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "platform/Fields.h"

namespace fight {

void Tackle::RejectTacle() {}
void Tackle::TakeDownDamage(int /*TakeDownInt*/) {}
void Tackle::ActivateGroundLogic() {}
void Tackle::Player1GroundAttack(int /*PassivInt*/) {}
void Tackle::EndOFGroundSpecial() {}
void Tackle::SubmissionEndOF() {}
void Tackle::EndRegularAttack() {}
void Tackle::EndGroundPunch() {}
void Tackle::PlayGroundSound() {}
void Tackle::PlayGrapSound() {}
void Tackle::MoreIntensityBlock() {}
void Tackle::LessIntensityBlock() {}
void Tackle::ContinueGroundIdle() {}
void Tackle::DelayShoBorder() {}
void Tackle::ActivateRest() {}
void Tackle::ActivateColliders() {}
void Tackle::ActivatePhyisics() {}
void Tackle::StartFirstCorrectioN() {}
void Tackle::CorrectyMyPosB() {}
void Tackle::ExtraDelayEndGround() {}
void Tackle::SendHealthScriptPassiv() {}
void Tackle::FixTacklePosition() {}
void Tackle::RegularAttacks() {}
void Tackle::ElbowGround() {}
void Tackle::HammerSlamGroundF() {}
void Tackle::RandomSubmission() {}
void Tackle::Submission2(int /*BtnInt*/) {}
void Tackle::ContinueGround() {}
void Tackle::ContinueGroundDelay() {}
void Tackle::Correcty_MY_POSITION() {}
void Tackle::EndGroundDelay(float /*DelayT*/) {}
void Tackle::EndGround() {}
void Tackle::DeactivateGround() {}
void Tackle::GetOutOfGround_FromTop() {}
void Tackle::Submission1() {}
void Tackle::Submission5() {}
void Tackle::Submission4() {}
void Tackle::Submission3() {}
engine::Sequence Tackle::StartCornerMiniGameWithDelay(float /*DelayT*/) { co_return; }
engine::Sequence Tackle::ExtraDelay() { co_return; }
engine::Sequence Tackle::RotationDelay(float /*TimeF*/) { co_return; }
engine::Sequence Tackle::GetOutDelay() { co_return; }
engine::Sequence Tackle::DelayShowGroundBorder() { co_return; }
engine::Sequence Tackle::ContinueGroundDelayF() { co_return; }
engine::Sequence Tackle::DelayCamGround(float /*DelayTimerF*/) { co_return; }
engine::Sequence Tackle::DelayGroundEnd(float /*DelayTime*/) { co_return; }
engine::Sequence Tackle::delayCorrect() { co_return; }

void Tackle::Reflect(engine::ClassBuilder<Tackle>& c) {
    c.method("RejectTacle", &Tackle::RejectTacle)
        .method("TakeDownDamage", &Tackle::TakeDownDamage)
        .method("ActivateGroundLogic", &Tackle::ActivateGroundLogic)
        .method("Player1GroundAttack", &Tackle::Player1GroundAttack)
        .method("EndOFGroundSpecial", &Tackle::EndOFGroundSpecial)
        .method("SubmissionEndOF", &Tackle::SubmissionEndOF)
        .method("EndRegularAttack", &Tackle::EndRegularAttack)
        .method("EndGroundPunch", &Tackle::EndGroundPunch)
        .method("PlayGroundSound", &Tackle::PlayGroundSound)
        .method("PlayGrapSound", &Tackle::PlayGrapSound)
        .method("MoreIntensityBlock", &Tackle::MoreIntensityBlock)
        .method("LessIntensityBlock", &Tackle::LessIntensityBlock)
        .method("ContinueGroundIdle", &Tackle::ContinueGroundIdle)
        .method("DelayShoBorder", &Tackle::DelayShoBorder)
        .method("ActivateRest", &Tackle::ActivateRest)
        .method("ActivateColliders", &Tackle::ActivateColliders)
        .method("ActivatePhyisics", &Tackle::ActivatePhyisics)
        .method("StartFirstCorrectioN", &Tackle::StartFirstCorrectioN)
        .method("CorrectyMyPosB", &Tackle::CorrectyMyPosB)
        .method("ExtraDelayEndGround", &Tackle::ExtraDelayEndGround)
        .method("SendHealthScriptPassiv", &Tackle::SendHealthScriptPassiv)
        .method("FixTacklePosition", &Tackle::FixTacklePosition)
        .method("RegularAttacks", &Tackle::RegularAttacks)
        .method("ElbowGround", &Tackle::ElbowGround)
        .method("HammerSlamGroundF", &Tackle::HammerSlamGroundF)
        .method("RandomSubmission", &Tackle::RandomSubmission)
        .method("Submission2", &Tackle::Submission2)
        .method("ContinueGround", &Tackle::ContinueGround)
        .method("ContinueGroundDelay", &Tackle::ContinueGroundDelay)
        .method("Correcty_MY_POSITION", &Tackle::Correcty_MY_POSITION)
        .method("EndGroundDelay", &Tackle::EndGroundDelay)
        .method("EndGround", &Tackle::EndGround)
        .method("DeactivateGround", &Tackle::DeactivateGround)
        .method("GetOutOfGround_FromTop", &Tackle::GetOutOfGround_FromTop)
        .method("Submission1", &Tackle::Submission1)
        .method("Submission5", &Tackle::Submission5)
        .method("Submission4", &Tackle::Submission4)
        .method("Submission3", &Tackle::Submission3)
        .method("StartCornerMiniGameWithDelay", &Tackle::StartCornerMiniGameWithDelay)
        .method("ExtraDelay", &Tackle::ExtraDelay)
        .method("RotationDelay", &Tackle::RotationDelay)
        .method("GetOutDelay", &Tackle::GetOutDelay)
        .method("DelayShowGroundBorder", &Tackle::DelayShowGroundBorder)
        .method("ContinueGroundDelayF", &Tackle::ContinueGroundDelayF)
        .method("DelayCamGround", &Tackle::DelayCamGround)
        .method("DelayGroundEnd", &Tackle::DelayGroundEnd)
        .method("delayCorrect", &Tackle::delayCorrect);
    c.field("JoyStickGO", &Tackle::JoyStickGO)
        .field("EndGroundPosIdleGround", &Tackle::EndGroundPosIdleGround)
        .field("Player1_LAY_On_Ground_Bool", &Tackle::Player1_LAY_On_Ground_Bool)
        .field("Passiv_Ground_Bar", &Tackle::Passiv_Ground_Bar)
        .field("Activ_Ground_Bar", &Tackle::Activ_Ground_Bar)
        .field("GroundBarGO", &Tackle::GroundBarGO)
        .field("AllButtonsGO", &Tackle::AllButtonsGO)
        .field("AiBool", &Tackle::AiBool)
        .field("CornerMiniGame", &Tackle::CornerMiniGame)
        .field("Player1AnimC", &Tackle::Player1AnimC)
        .field("Player2AnimC", &Tackle::Player2AnimC)
        .field("Player1AudioSource", &Tackle::Player1AudioSource)
        .field("Player2AudioSource", &Tackle::Player2AudioSource)
        .field("GroundSound", &Tackle::GroundSound)
        .field("GrapSound", &Tackle::GrapSound)
        .field("Player1GO", &Tackle::Player1GO)
        .field("Player2GO", &Tackle::Player2GO)
        .field("Player1_IdleFloat", &Tackle::Player1_IdleFloat)
        .field("Player2_IdleFloat", &Tackle::Player2_IdleFloat)
        .field("RegularAttacksBool", &Tackle::RegularAttacksBool)
        .field("SpecialGroundPunches", &Tackle::SpecialGroundPunches)
        .field("HammerCounter", &Tackle::HammerCounter)
        .field("ElbowCounter", &Tackle::ElbowCounter)
        .field("SuperBunchBtn1", &Tackle::SuperBunchBtn1)
        .field("SuperBunchBtn2", &Tackle::SuperBunchBtn2)
        .field("SuperBunchBtn3", &Tackle::SuperBunchBtn3)
        .field("SuperPassivBtn1", &Tackle::SuperPassivBtn1)
        .field("SuperPassivBtn2", &Tackle::SuperPassivBtn2)
        .field("SuperPassivBtn3", &Tackle::SuperPassivBtn3)
        .field("GroundArmbarPos", &Tackle::GroundArmbarPos)
        .field("Player1SpeedF", &Tackle::Player1SpeedF)
        .field("Player2SpeedF", &Tackle::Player2SpeedF)
        .field("SubmissionCounter", &Tackle::SubmissionCounter)
        .field("SubmissionList", &Tackle::SubmissionList)
        .field("KneeBar_Start_Pos", &Tackle::KneeBar_Start_Pos)
        .field("RotationDelayF", &Tackle::RotationDelayF)
        .field("GuitineStartPos", &Tackle::GuitineStartPos)
        .field("CamScript", &Tackle::CamScript)
        .field("TackleFinalPos", &Tackle::TackleFinalPos)
        .field("touchscript", &Tackle::touchscript)
        .field("TutorialBool", &Tackle::TutorialBool)
        .field("TutorialGO", &Tackle::TutorialGO)
        .field("TakeDownDamageF", &Tackle::TakeDownDamageF)
        .field("ControllerScript", &Tackle::ControllerScript)
        .field("DamageValue2", &Tackle::DamageValue2)
        .field("MultiplyDmgValue", &Tackle::MultiplyDmgValue)
        .field("Damage_RegularPunches", &Tackle::Damage_RegularPunches)
        .field("Damage_LeftGroundHammer", &Tackle::Damage_LeftGroundHammer)
        .field("Damage_RightGroundHammer", &Tackle::Damage_RightGroundHammer)
        .field("Damage_LeftElbow", &Tackle::Damage_LeftElbow)
        .field("Damage_RightElbow", &Tackle::Damage_RightElbow)
        .field("DelayTimeF", &Tackle::DelayTimeF)
        .field("GameOverBool", &Tackle::GameOverBool)
        .field("NotBetweenRoundBool", &Tackle::NotBetweenRoundBool);
}

ENGINE_REGISTER(Tackle);

}  // namespace fight
