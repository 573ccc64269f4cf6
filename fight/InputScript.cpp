/*
 * Carries a strike from its animation event to the defender's reaction. AttackFunction stores the
 * strike's damage, codes and sound in the opponent's health component and arms one hitbox; on
 * contact HitScript calls PassivFunction, which passes the stored AttackInt_Passiv to the
 * opponent's animator. The ending events then reset animator parameters and disarm hitboxes.
 * PlayerAnimator is this fighter's side of that shared state and OtherPlayerAnimC the opponent's,
 * while AI_Bool separates what the computer's fighter does from what the player's does.
 */
#include "fight/InputScript.h"

#include <stdexcept>
#include <string>

#include "fight/AICombat.h"
#include "fight/AnimatorIds.h"
#include "fight/Controller.h"
#include "fight/HealthScript.h"
#include "fight/HitScript.h"
#include "fight/LookAtScript.h"
#include "fight/StrikeTable.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"
#include "platform/physics/Collider.h"

namespace fight {

namespace {

bool inState(engine::Animator* animator, int layer, const char* state) {
    return animator && animator->IsInState(layer, state);
}

// Expects a non-null hitbox, which both callers check beforehand. A hitbox without a capsule
// collider is left as it is.
void setCapsule(fight::HitScript* hitbox, bool on) {
    if (auto* capsule = hitbox->getComponent<engine::CapsuleCollider>()) capsule->setEnabled(on);
}

// Any other code, such as 0 or 15, makes PassivFunction leave "Passiv" alone, although the layer
// weight is still set.
bool isReactionCode(int code) {
    return (code >= 1 && code <= 14) || code == 30 || code == 40 || code == 41 || code == 42;
}

}  // namespace

InputScript::InputScript() = default;

// Fills only handles that are still empty, so references assigned beforehand win over the
// components on this object.
void InputScript::Awake() {
    if (!PlayerAnimator) PlayerAnimator = getComponent<engine::Animator>();
    if (!LookAtScript) LookAtScript = getComponent<fight::LookAtScript>();
}

fight::HealthScript* InputScript::ownHealth() const { return getComponent<fight::HealthScript>(); }

// Reaches the opponent through its animator, so its InputScript has to sit on the same object as
// that animator. Callers must expect null.
fight::InputScript* InputScript::opponentInput() const {
    engine::Animator* other = OtherPlayerAnimC.get();
    return other ? other->getComponent<fight::InputScript>() : nullptr;
}

// Clearing HitCheckBool alone stops the scoring. AttackFunction also hides the object; the ending
// events leave it active until the next strike.
void InputScript::disarm(fight::HitScript* hitbox, bool hideObject) {
    if (!hitbox) return;
    hitbox->HitCheckBool = false;
    if (!hideObject) return;
    setCapsule(hitbox, false);
    hitbox->gameObject()->setActive(false);
}

// Works in a fixed order: old hitboxes off, damage to the defender, counters and stamina, and only
// then the new hitbox on. Each step relies on the ones before it, so keep the arming last.
void InputScript::AttackFunction(int AttackInt) {
    if (AttackInt >= 100) KorvashPunchSound();
    for (fight::HitScript* h :
         {MyRightHand.get(), MyLeftHand.get(), MyRightLegLow.get(), MyLeftLegLow.get()})
        disarm(h, true);

    // The throw comes after the disarming and before any counter, stamina or defender value
    // changes. A code without a damage entry therefore leaves no hitbox armed and costs nothing.
    if (AttackInt < 0 || static_cast<size_t>(AttackInt) >= AttackListDmg.size())
        throw std::out_of_range("AttackListDmg has no entry " + std::to_string(AttackInt) +
                                " (it holds " + std::to_string(AttackListDmg.size()) + ")");
    fight::HealthScript* defender = HealthScript.get();
    // In place before the hitbox is armed further down, so no contact of this strike can come
    // ahead of its damage.
    if (defender) defender->LifeFloat = AttackListDmg.at(static_cast<size_t>(AttackInt));

    // Code 12 is the last one counted as a punch, here and in the stamina cost below; from 13 on a
    // strike counts as a kick and costs twice as much.
    if (AttackInt > 12)
        ++TotalKicksStarted;
    else
        ++TotalPunchesStarted;

    // Low stamina does not stop a strike, it only bottoms out. A player's kick at energy 30 gives
    // 30 - 38 = -8, stored as 0; a computer's punch at 30 leaves 15.
    if (fight::HealthScript* own = ownHealth()) {
        bool punch = AttackInt <= 12;
        float cost = own->AIBool ? (punch ? -15.0f : -30.0f) : (punch ? -19.0f : -38.0f);
        float e = own->energy + cost;
        if (e <= 0) e = 0;
        if (e > own->StartEnergy) e = own->StartEnergy;
        own->energy = e;
        own->StopEnergyRegenBool = true;
    }

    if (defender) {
        defender->KOInt = AttackInt;
        defender->KOInteger = AttackInt;
    }

    const StrikeEntry* entry = FindStrike(AttackInt);
    // A code without a strike entry ends here: damage and stamina are already booked, but nothing
    // is armed and AttackInt_Passiv keeps the value of an earlier strike. An entry without a
    // usable hitbox ends the same way below.
    if (!entry) return;
    fight::HitScript* hitbox = nullptr;
    switch (entry->hitbox) {
        case StrikeHitbox::LeftHand:
            hitbox = MyLeftHand.get();
            break;
        case StrikeHitbox::RightHand:
            hitbox = MyRightHand.get();
            break;
        case StrikeHitbox::RightLegLow:
            hitbox = MyRightLegLow.get();
            break;
        case StrikeHitbox::LeftLegLow:
            hitbox = MyLeftLegLow.get();
            break;
        case StrikeHitbox::None:
            break;
    }
    if (!hitbox) return;
    hitbox->HitCheckBool = true;
    setCapsule(hitbox, true);
    // Kept until another strike replaces it, because PassivFunction reads it only when the contact
    // comes, some time after this event.
    AttackInt_Passiv = entry->passiv;
    if (defender) {
        // The defender's PunchSound carries the kick sounds too; the strike entry decides which
        // clip goes in.
        switch (entry->sound) {
            case StrikeSound::PunchSound1:
                defender->PunchSound = PunchSound1;
                break;
            case StrikeSound::PunchSound2:
                defender->PunchSound = PunchSound2;
                break;
            case StrikeSound::KickSound1:
                defender->PunchSound = KickSound1;
                break;
            case StrikeSound::KickSound2:
                defender->PunchSound = KickSound2;
                break;
        }
    }
    switch (entry->extra) {
        case StrikeExtra::KorvashSmall:
            KorvashKickSound_Smal();
            break;
        case StrikeExtra::KorvashBig:
            KorvashKickSound_Big();
            break;
        case StrikeExtra::HardBreak:
            // Set on the opponent when the strike starts, not when it lands. HardBreakFalse clears
            // it when it runs on the opponent's own component.
            if (engine::Animator* other = OtherPlayerAnimC.get()) other->SetBool("HardBreak", true);
            break;
        case StrikeExtra::None:
            break;
    }
    // The object was hidden at the top and is activated only now, so a contact meets a fully
    // prepared strike with damage, reaction code and sound all set.
    hitbox->gameObject()->setActive(true);
}

// Sends the opponent into the reaction stored by the last strike. HitScript calls it on contact,
// and GotHitted2 can call it from a clip.
void InputScript::PassivFunction() {
    engine::Animator* defender = OtherPlayerAnimC.get();
    if (!defender) return;
    float weight = 1.0f;
    bool defenderFree = inState(defender, 1, "NoAttack") && defender->GetInteger("Attack") == 0;
    if (!defenderFree) {
        engine::Animator* own = PlayerAnimator.get();
        // A defender that is not free reacts weakly to a punch and fully to a kick: own "Attack" 5
        // gives 0.35, own "Attack" 20 gives 1. Without an own animator the weight is 1.
        weight = own && own->GetInteger("Attack") < 13 ? 0.35f : 1.0f;
    }
    defender->SetLayerWeight(3, weight);
    if (isReactionCode(AttackInt_Passiv)) defender->SetInteger("Passiv", AttackInt_Passiv);
}

// Applies the reaction only while HittedEnemyBool is up and then lowers it, so repeated events
// cannot apply the same hit twice.
void InputScript::GotHitted2() {
    if (!HittedEnemyBool) return;
    PassivFunction();
    HittedEnemyBool = false;
}

void InputScript::SendDodge(int DodgeInt) {
    // Drawn before the early returns, so each call uses up one random number whether or not a
    // dodge is possible.
    int r = engine::Random::Range(0, 10000);
    if (AI_Bool) return;
    engine::Animator* defender = OtherPlayerAnimC.get();
    fight::InputScript* defenderInput = opponentInput();
    fight::LookAtScript* facing = LookAtScript.get();
    if (!defender || !defenderInput || !facing) return;
    // r / 100 is a whole number from 0 to 99, so DodgeChance 30 passes for 0 to 29, which is 30
    // percent, and DodgeChance 0 never passes. The defender must also be near, not blocking and
    // not striking, and a kick waiting in "Attack" (13 or more) rules the dodge out.
    if (defenderInput->DodgeChance > static_cast<float>(r / 100) &&
        inState(defender, 5, "NoBlock") && facing->Distance < 1.6f &&
        inState(defender, 1, "NoAttack") && defender->GetInteger("Attack") <= 12) {
        // A punch still waiting in "Attack" is given up before the dodge code is set, so the two
        // requests do not stand side by side.
        defender->SetInteger("Attack", 0);
        defender->Play("ExitAnim");
        defender->SetInteger("DodgeInt", DodgeInt);
    }
}

// Clears on the fighter's own animator the value that the opponent's SendDodge wrote there.
void InputScript::CancledDodge() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetInteger("DodgeInt", 0);
}

void InputScript::CheckDistance(float neededDistance) {
    engine::Animator* a = PlayerAnimator.get();
    fight::LookAtScript* facing = LookAtScript.get();
    if (!a || !facing) return;
    // The float serves as a flag, 0 for in reach and 1 for out of reach. Equality is out of reach:
    // a distance of 1.5 against a needed 1.5 gives 1.
    a->SetFloat("distance", facing->Distance < neededDistance ? 0.0f : 1.0f);
}

// PassivFunction needs "Attack" at 0, along with the NoAttack state, to treat this fighter as
// free. Disarming all four hitboxes keeps a contact after the strike from scoring.
void InputScript::EndOfAttack() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetInteger("Attack", 0);
    for (fight::HitScript* h :
         {MyRightHand.get(), MyLeftHand.get(), MyRightLegLow.get(), MyLeftLegLow.get()})
        disarm(h, false);
}

// Covers the hands only. A leg hitbox stays armed until it hits, EndOfAttack runs or a new strike
// begins.
void InputScript::EndOfHitTrigger() {
    disarm(MyRightHand.get(), false);
    disarm(MyLeftHand.get(), false);
}

// Drops "Attack" together with the reaction, so a strike requested while the fighter was reacting
// is not left waiting afterwards.
void InputScript::EndOfPassiv() {
    if (engine::Animator* a = PlayerAnimator.get()) {
        a->SetInteger("Passiv", 0);
        a->SetInteger("Attack", 0);
    }
    EndOfHitTrigger();
}

// Follows the same rule as EndOfPassiv: a strike value left over from the block goes away with it.
void InputScript::EndOfBlock() {
    if (engine::Animator* a = PlayerAnimator.get()) {
        a->SetInteger("Block", 0);
        a->SetInteger("Attack", 0);
    }
    EndOfHitTrigger();
}

void InputScript::EndOFKO() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetInteger("KO", 0);
}

void InputScript::EndingEnd() {
    if (engine::Animator* a = PlayerAnimator.get()) {
        a->SetInteger("KO", 0);
        a->SetInteger("EndingInt", 0);
    }
}

// Idle_Generator writes "IdleInt" every 2 s; resetting it here keeps the finished variant from
// staying requested until that next write.
void InputScript::IdleEnd() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetInteger("IdleInt", 0);
}

void InputScript::EndOfEtnry() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetBool("StartFight", false);
}

// Clears all eight step flags instead of the one that ended, so the event needs no direction and
// no opposite step stays set.
void InputScript::EndOfMovement() {
    engine::Animator* a = PlayerAnimator.get();
    if (!a) return;
    for (int flag :
         {anim::kStepForward, anim::kStepBackward, anim::kStepRight, anim::kStepLeft,
          anim::kBigStepBackward, anim::kBigStepForward, anim::kBigStepLeft, anim::kBigStepRight})
        a->SetBool(flag, false);
}

void InputScript::BlockBreaker() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetBool("BlockBreaker", false);
}

void InputScript::HardBreakFalse() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetBool("HardBreak", false);
}

void InputScript::YouCanCounter() { YouCanCounterBool = true; }

// Ignored on the computer's fighter, because the request goes from the player's strike to the
// computer. The argument, true here and false in BodyBlockBool, is the only difference between the
// two events.
void InputScript::HeadBlockBool() {
    if (AI_Bool) return;
    if (fight::AICombat* ai = AI_CombatScript.get()) ai->RandomBlock(true);
}

void InputScript::BodyBlockBool() {
    if (AI_Bool) return;
    if (fight::AICombat* ai = AI_CombatScript.get()) ai->RandomBlock(false);
}

// Plays through the source on KnockDownSoundGO, not through playOwn, whose calls replace the clip
// of the fighter's own source.
void InputScript::KnockDown_SoundF() {
    engine::GameObject* carrier = KnockDownSoundGO.get();
    if (!carrier) return;
    if (auto* source = carrier->getComponent<engine::AudioSource>()) {
        source->setClip(GroundKOSound.get());
        source->Play();
    }
}

// The three Korvash sounds share this one source, and each call replaces the clip it holds.
void InputScript::playOwn(engine::AudioClip* clip) {
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->setClip(clip);
        source->Play();
    }
}

// Reached from a clip event or from AttackFunction for codes of 100 and above; the KorvashBool
// test here lets callers skip it.
void InputScript::KorvashPunchSound() {
    if (KorvashBool) playOwn(KorvashPunchClip.get());
}

void InputScript::KorvashKickSound_Smal() {
    if (KorvashBool) playOwn(KorvashKick1Clip.get());
}

void InputScript::KorvashKickSound_Big() {
    if (KorvashBool) playOwn(KorvashKick2Clip.get());
}

void InputScript::ResetInputScript() {}

void InputScript::CheckGeneration() {}

void InputScript::FixedUpdate() {
    if (AI_Bool) {
        if (engine::Animator* a = PlayerAnimator.get()) {
            // The computer's fighter is out of both idle states, on layer 5 (block) and layer 1
            // (strike), so the strike gives way. The clip is cut for any code, but only a punch
            // code, 1 to 12, is cleared; a kick code stays in "Attack".
            if (!a->IsInState(5, anim::kNoBlock) && !a->IsInState(1, anim::kNoAttack)) {
                a->Play("NoAttack");
                int attack = a->GetInteger(anim::kAttack);
                if (attack >= 1 && attack <= 12) a->SetInteger(anim::kAttack, 0);
            }
            // Read again because the step above may have cleared it: a punch 7 already set to 0 no
            // longer meets the test below, which cancels punches during a reaction on layer 3.
            int attack = a->GetInteger(anim::kAttack);
            if (!a->IsInState(3, anim::kNoPassiv) && attack >= 1 && attack <= 12) {
                a->SetInteger(anim::kAttack, 0);
                a->Play("NoAttack");
            }
        }
    }
    // Stays outside the AI_Bool branch, since the special buttons belong to the player's fighter.
    RefreshSpecialButtons();
}

void InputScript::Reflect(engine::ClassBuilder<InputScript>& c) {
    // The strings are the registered names, odd spellings such as "CancledDodge" and "EndOfEtnry"
    // included. Renaming a C++ method does not change them, and anything that looks a method up by
    // name depends on them.
    c.method("AttackFunction", &InputScript::AttackFunction)
        .method("PassivFunction", &InputScript::PassivFunction)
        .method("GotHitted2", &InputScript::GotHitted2)
        .method("SendDodge", &InputScript::SendDodge)
        .method("CancledDodge", &InputScript::CancledDodge)
        .method("CheckDistance", &InputScript::CheckDistance)
        .method("EndOfAttack", &InputScript::EndOfAttack)
        .method("EndOfHitTrigger", &InputScript::EndOfHitTrigger)
        .method("EndOfPassiv", &InputScript::EndOfPassiv)
        .method("EndOfBlock", &InputScript::EndOfBlock)
        .method("EndOFKO", &InputScript::EndOFKO)
        .method("EndingEnd", &InputScript::EndingEnd)
        .method("IdleEnd", &InputScript::IdleEnd)
        .method("EndOfEtnry", &InputScript::EndOfEtnry)
        .method("EndOfMovement", &InputScript::EndOfMovement)
        .method("BlockBreaker", &InputScript::BlockBreaker)
        .method("HardBreakFalse", &InputScript::HardBreakFalse)
        .method("YouCanCounter", &InputScript::YouCanCounter)
        .method("HeadBlockBool", &InputScript::HeadBlockBool)
        .method("BodyBlockBool", &InputScript::BodyBlockBool)
        .method("KnockDown_SoundF", &InputScript::KnockDown_SoundF)
        .method("KorvashPunchSound", &InputScript::KorvashPunchSound)
        .method("KorvashKickSound_Smal", &InputScript::KorvashKickSound_Smal)
        .method("KorvashKickSound_Big", &InputScript::KorvashKickSound_Big)
        .method("ResetInputScript", &InputScript::ResetInputScript)
        .method("CheckGeneration", &InputScript::CheckGeneration)
        .method("SuperBtn1", &InputScript::SuperBtn1)
        .method("SuperBtn2", &InputScript::SuperBtn2)
        .method("SuperBtn3", &InputScript::SuperBtn3)
        .method("SuperPunchesFunc", &InputScript::SuperPunchesFunc)
        .method("SuperHardKicksFunc", &InputScript::SuperHardKicksFunc)
        .method("HighKick", &InputScript::HighKick);
    // The private superImages_ and superButtons_ are left out: they are looked up at run time and
    // hold no settings.
    c.field("RoundHits", &InputScript::RoundHits)
        .field("GroundBtnGO1", &InputScript::GroundBtnGO1)
        .field("GroundBtnGO2", &InputScript::GroundBtnGO2)
        .field("GroundBtnGO3", &InputScript::GroundBtnGO3)
        .field("MyRightHand", &InputScript::MyRightHand)
        .field("MyLeftHand", &InputScript::MyLeftHand)
        .field("MyRightLegLow", &InputScript::MyRightLegLow)
        .field("MyLeftLegLow", &InputScript::MyLeftLegLow)
        .field("PlayerAnimator", &InputScript::PlayerAnimator)
        .field("BlockChanceF", &InputScript::BlockChanceF)
        .field("HardKickList", &InputScript::HardKickList)
        .field("TotalBlocks", &InputScript::TotalBlocks)
        .field("TotalKicks", &InputScript::TotalKicks)
        .field("TotalPunches", &InputScript::TotalPunches)
        .field("TotalPunchesStarted", &InputScript::TotalPunchesStarted)
        .field("TotalKicksStarted", &InputScript::TotalKicksStarted)
        .field("GroundKOSound", &InputScript::GroundKOSound)
        .field("KnockDownSoundGO", &InputScript::KnockDownSoundGO)
        .field("DodgeChance", &InputScript::DodgeChance)
        .field("AttackListDmg", &InputScript::AttackListDmg)
        .field("NoPunchesKnockedOn", &InputScript::NoPunchesKnockedOn)
        .field("LookAtScript", &InputScript::LookAtScript)
        .field("KorvashPunchClip", &InputScript::KorvashPunchClip)
        .field("KorvashKick1Clip", &InputScript::KorvashKick1Clip)
        .field("KorvashKick2Clip", &InputScript::KorvashKick2Clip)
        .field("KorvashBool", &InputScript::KorvashBool)
        .field("YouCanCounterBool", &InputScript::YouCanCounterBool)
        .field("AI_Bool", &InputScript::AI_Bool)
        .field("AI_CombatScript", &InputScript::AI_CombatScript)
        .field("OtherPlayerAnimC", &InputScript::OtherPlayerAnimC)
        .field("HittedEnemyBool", &InputScript::HittedEnemyBool)
        .field("NoEventBool", &InputScript::NoEventBool)
        .field("HealthScript", &InputScript::HealthScript)
        .field("SuperPunchBtn1", &InputScript::SuperPunchBtn1)
        .field("SuperPunchBtn2", &InputScript::SuperPunchBtn2)
        .field("SuperPunchBtn3", &InputScript::SuperPunchBtn3)
        .field("SuperPunchAvaibleCounter", &InputScript::SuperPunchAvaibleCounter)
        .field("SuperPunchesF", &InputScript::SuperPunchesF)
        .field("SuperPunchCounter", &InputScript::SuperPunchCounter)
        .field("ControllerScript", &InputScript::ControllerScript)
        .field("SuperBtn1Counter", &InputScript::SuperBtn1Counter)
        .field("SuperBtn1Int", &InputScript::SuperBtn1Int)
        .field("SuperBtn2Int", &InputScript::SuperBtn2Int)
        .field("SuperBtn3Int", &InputScript::SuperBtn3Int)
        .field("Check_Activ_PunchesInt", &InputScript::Check_Activ_PunchesInt)
        .field("Punch_ID1", &InputScript::Punch_ID1)
        .field("Punch_ID2", &InputScript::Punch_ID2)
        .field("Punch_ID3", &InputScript::Punch_ID3)
        .field("SuperKicksAvaibleCounter", &InputScript::SuperKicksAvaibleCounter)
        .field("SuperKicksF", &InputScript::SuperKicksF)
        .field("SuperKicksCounter", &InputScript::SuperKicksCounter)
        .field("Check_Activ_KicksInt", &InputScript::Check_Activ_KicksInt)
        .field("Kick_ID1", &InputScript::Kick_ID1)
        .field("Kick_ID2", &InputScript::Kick_ID2)
        .field("Kick_ID3", &InputScript::Kick_ID3)
        .field("PunchSound1", &InputScript::PunchSound1)
        .field("PunchSound2", &InputScript::PunchSound2)
        .field("KickSound1", &InputScript::KickSound1)
        .field("KickSound2", &InputScript::KickSound2)
        .field("AttackInt_Passiv", &InputScript::AttackInt_Passiv);
}

ENGINE_REGISTER(InputScript);

}  // namespace fight
