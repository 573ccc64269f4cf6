/*
 * Keeps one fighter's life, stamina and critical state, and draws them on bars and texts. Start
 * derives the bar scales from the widths found in the scene, and FixedUpdate then gives back
 * stamina and part of the lost life. A hit enters through GetLife2, which reads its strength and
 * kind from fields that must be set beforehand, and may lead on to BodyHurtedAlot or
 * standUpKnockout. AIBool marks the computer's side, whose hits taken also fill the opponent's
 * special buttons. The other fighter's instance is reached through opponentHealth, which can be
 * null.
 */
#include "fight/HealthScript.h"

#include <algorithm>
#include <bit>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/HitScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/StrikeTable.h"
#include "fight/TouchScript.h"
#include "fight/FightCamera.h"
#include "fight/FightEnding.h"
#include "fight/FightRounds.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/base/Text.h"
#include "platform/ui/Widgets.h"

namespace fight {

namespace {

// Null in gives null out, so callers need to test only the result.
engine::RectTransform* rectOf(engine::Image* image) {
    return image ? image->getComponent<engine::RectTransform>() : nullptr;
}

// Bar width per point; a divisor of zero or less draws the bar empty instead of dividing.
float perPoint(float width, float divisor) { return divisor > 0 ? width / divisor : 0.0f; }

}  // namespace

HealthScript::HealthScript() = default;

// Tries the opponent's animator first and falls back to its input script when the animator is
// unset or its object carries no health component. Callers must be ready for null.
fight::HealthScript* HealthScript::opponentHealth() const {
    if (engine::Animator* other = OtherPlayerAnimC.get())
        if (auto* h = other->getComponent<fight::HealthScript>()) return h;
    if (fight::InputScript* other = Other_Inputscript.get())
        return other->getComponent<fight::HealthScript>();
    return nullptr;
}

// --- set-up ---------------------------------------------------------------------------

void HealthScript::Start() {
    // These lookups are done once here; what is absent stays null, so the users of these handles
    // test them before use.
    if (engine::GameObject* cheer = CherringSoundGO.get())
        cheeringAudio = cheer->getComponent<modes::PlaySingleAudio>();
    this_InpustScript = getComponent<fight::InputScript>();
    if (engine::GameObject* cam = MainCamGO.get())
        camScript = cam->getComponent<fight::FightCamera>();

    if (AIBool) {
        // The width laid out in the scene stands for a full meter, so it has to be read before the
        // bar is emptied. A bar 300 wide with an interval of 10 grows by 30 per hit.
        if (engine::RectTransform* bar = rectOf(KickBarOtherPlayer.get())) {
            SuperBarMultiplicator = perPoint(bar->width(), static_cast<float>(SuperPunchIntervall));
            bar->setWidth(0);
        }
        if (engine::RectTransform* bar = rectOf(GroundBarImage.get())) {
            GroundBarMultiplicator =
                perPoint(bar->width(), static_cast<float>(GroundPunchIntervall2));
            bar->setWidth(0);
        }
    }
    ThisAudioSource = getComponent<engine::AudioSource>();
    // The percentage changes StartLife itself, so later shares of the starting life, such as the
    // cut stages and the recovery cap, follow the reduced value: 2000 at 90 percent becomes 1800.
    StartLife = StartLife * lifePercentage / 100.0f;
    life = StartLife;
    energy = StartEnergy;
    MaxEnergyPool = StartEnergy;

    My_LifeBar_Rect = rectOf(LifeBar.get());
    if (engine::RectTransform* bar = My_LifeBar_Rect.get()) {
        LifeBarStartSize = bar->width();
        // The full width stands for the life after the percentage: 450 wide at 1800 life gives
        // 0.25 per point.
        LifePointMultiplicator = perPoint(LifeBarStartSize, life);
    }
    EnergyBar_Transform = rectOf(EnergyBar.get());
    if (engine::RectTransform* bar = EnergyBar_Transform.get()) {
        EnergyBarStartSize = bar->width();
        // Energy still equals StartEnergy here, so the scale describes full stamina. It must be
        // taken before the value drops to 100 below.
        EnergyPointMultiplicator = perPoint(EnergyBarStartSize, energy);
    }
    // Life given back per physics step, 0.08 percent of the starting life: 1.6 points at 2000.
    RecovyryRegenHealth = StartLife * 0.0008f;

    energy = 100;
    if (engine::RectTransform* bar = EnergyBar_Transform.get())
        bar->setWidth(EnergyPointMultiplicator * 100.0f);
    writeLifeText();
    writeEnergyText(energy);
    // Base gain per physics step before the curve's factor; a StartEnergy of 1500 gives 2.7.
    energyRegen2 = StartEnergy / 750.0f + 0.7f;

    // Runs beside the physics steps and lowers CriticalCounter over time.
    startSequence(CrititcalRegen(), "CrititcalRegen");
}

void HealthScript::Restart() {
    StartLife = StartLife * lifePercentage / 100.0f;
    life = StartLife;
    energy = StartEnergy;
    MaxEnergyPool = StartEnergy;
    // Uses the width recorded in Start, since damage may have shortened the bar by now; Start must
    // therefore have run first.
    LifePointMultiplicator = perPoint(LifeBarStartSize, life);
    if (engine::RectTransform* bar = My_LifeBar_Rect.get()) bar->setWidth(LifeBarStartSize);
    if (engine::RectTransform* bar = EnergyBar_Transform.get()) EnergyBarStartSize = bar->width();
    EnergyPointMultiplicator = perPoint(EnergyBarStartSize, StartEnergy);
    energy = 100;
    if (engine::RectTransform* bar = EnergyBar_Transform.get())
        bar->setWidth(EnergyPointMultiplicator * 100.0f);
    writeLifeText();
    writeEnergyText(energy);
    energyRegen2 = StartEnergy / 35.0f + 8.0f;
}

// --- every physics step ------------------------------------------------------------------

void HealthScript::WaitWithRegenCounter() {
    // The timer runs even while no pause is on, so code that raises LifeRegenBool has to zero it
    // too, as GetLife2 and PauseRegen do. Otherwise a pause could end almost at once instead of
    // after two seconds.
    RegenTimer += engine::Time::fixedDeltaTime();
    if (RegenTimer > 2.0f) {
        LifeRegenBool = false;
        RegenTimer = 0;
    }
}

void HealthScript::FixedUpdate() {
    float step = engine::Time::fixedDeltaTime();
    WaitWithRegenCounter();
    // Lost life comes back only while stamina is above 20 and no recent hit or PauseRegen holds it
    // up.
    if (energy > 20 && !LifeRegenBool) RecoveryDamageF(RecovyryRegenHealth);
    if (TutorialBool) {
        TutorialRegenTimer += step;
        if (TutorialRegenTimer > 0.5f) {
            // LifeFloat is also the input of GetLife2, where a negative value is damage. This
            // leaves a positive 200 in it, so every hit needs its own value written before
            // GetLife2 is called.
            LifeFloat = 200;
            UpdateLife();
            TutorialRegenTimer = 0;
        }
    }
    RegenEnergySmooth(energyRegen2);
    if (StopEnergyRegenBool) {
        Timer += step;
        if (Timer > IntervalRegen) {
            Timer = 0;
            StopEnergyRegenBool = false;
        }
    }
}

// The fraction of stamina left picks a factor from the curve, and that factor scales the gain. The
// bar and text are redrawn here, which also shows changes made by GetEnergy, as that method draws
// nothing itself.
void HealthScript::RegenEnergySmooth(float RegenEnergy) {
    // A StartEnergy of zero or less counts as full, which avoids the division.
    float t = StartEnergy > 0 ? std::min(energy / StartEnergy, 1.0f) : 1.0f;
    GetCurrentTime = t;
    float f = StaminaRegenerationCruve.Evaluate(t);
    getEnergyBoost = f;
    ExtraEnergyDamage = f;
    energy += f * RegenEnergy;
    // Written as a negated comparison so that NaN also becomes 0; a plain test for zero or less
    // would let it through.
    if (!(energy > 0)) energy = 0;
    if (energy > StartEnergy) energy = StartEnergy;
    currentEnergyBoost = energy;
    writeEnergyText(currentEnergyBoost);
    redrawEnergyBar();
}

// Moves points from the recoverable pool, filled by GetLife2, into life. With a pool of 10, a step
// of 1.6 and life at 500, the pool falls to 8.4 and life rises to 501.6. An empty pool ends the
// call without any change to life.
void HealthScript::RecoveryDamageF(float RecoveryHealth) {
    if (TutorialBool) return;
    if (RecorveryDamage <= 0) {
        RecorveryDamage = 0;
        return;
    }
    RecorveryDamage -= RecoveryHealth;
    float l = life + RecoveryHealth;
    if (!(l > 0)) l = 0;
    // On the last step the pool goes below zero and the overshoot is taken off again: pool 1, step
    // 1.6 and life 500 give a pool of -0.6 and life 501, exactly the point that was left. The next
    // call sets the pool back to 0.
    life = std::min(l, l + RecorveryDamage);
    redrawLifeBar();
    // The bar follows each step, while the number is rewritten on every fifth one.
    ++noteveryFrame;
    if (noteveryFrame >= 5) {
        writeLifeText();
        noteveryFrame = 0;
    }
}

// --- intake ----------------------------------------------------------------------------

// The cut overlays: one per fifth of the starting life lost (0.195 each), each once, with the
// crowd's cheer; the stand-up intake also shakes the camera.
void HealthScript::applyCuts(bool withShake) {
    // At a starting life of 1000 the stages lie below 805, 610, 415, 220 and 25. A heavy hit can
    // pass several in one call; each then cheers in turn, and the overlay of the deepest one
    // stays.
    float a = StartLife * 0.195f;
    for (int k = 1; k <= 5; ++k) {
        size_t i = static_cast<size_t>(k - 1);
        // The length of OnceCutBool limits the stages: one without an entry is skipped, and one
        // already marked does not return when life rises and falls again.
        if (i >= OnceCutBool.size() || OnceCutBool.at(i)) continue;
        if (!(life < StartLife - static_cast<float>(k) * a)) continue;
        if (engine::SkinnedMeshRenderer* mesh = PlayerMeshM.get())
            if (engine::Material* m = mesh->material())
                m->SetTexture("_Overlay",
                              i < CutsTexture.size() ? CutsTexture.at(i).get() : nullptr);
        if (modes::PlaySingleAudio* cheer = cheeringAudio.get()) cheer->SucessSound();
        OnceCutBool.at(i) = true;
        if (withShake)
            if (fight::FightCamera* cam = camScript.get()) cam->StartSingleShake();
    }
}

// Takes one hit described by LifeFloat (negative for damage), KOInt and KOInteger. An open hit
// costs life, feeds the recoverable pool and the critical count, and may add a cut; a blocked one
// only wears down the guard. The attacker's statistics, the critical check and the knockout check
// follow for both, and the bar is drawn last so that it shows the final life.
void HealthScript::GetLife2() {
    // From 13 upwards the hit is a kick, the same border as in the statistics below. A kick adds 5
    // points of damage and anything else 15. The crowd cheers at every second kick in a row,
    // blocked ones included, because another kind of hit resets the count.
    if (KOInt >= 13) {
        AddSomeSmalExtraStartDMG = 5;
        ++HardKickCounter;
        if (fight::FightCamera* cam = camScript.get()) cam->StartSingleShake();
        if (HardKickCounter >= 2) {
            if (modes::PlaySingleAudio* cheer = cheeringAudio.get()) cheer->SucessSound();
            HardKickCounter = 0;
        }
    } else {
        AddSomeSmalExtraStartDMG = 15;
        HardKickCounter = 0;
    }
    PlayPunchSound();
    // Once standUpKnockout has raised this flag, a hit still sounds and triggers its reaction but
    // changes neither life nor counters. GetUpInTutorial lowers it again.
    if (DontCalcITonEndBool) {
        KO_SoundF();
        CheckAttackKoInt(KOInteger);
        return;
    }

    engine::Animator* own = PlayerAnimator.get();
    // Without an animator the hit counts as unblocked.
    bool blocked = own && own->GetBool("BlockUp");
    if (!blocked) {
        if (AIBool && !TutorialBool) specialButtonMeter();
        // A punch with LifeFloat -100 and DefenceValue 0.9 costs 99 plus the extra 15, so 114; a
        // smaller DefenceValue means less damage.
        life += LifeFloat * 1.1f * DefenceValue - AddSomeSmalExtraStartDMG;
        LifeRegenBool = true;
        RegenTimer = 0;
        if (!TutorialBool) {
            // Forty percent of the damage can be won back through RecoveryDamageF. The factor 1.1
            // is left out: the same punch gives (90 + 15) * 0.4 = 42. The pool is capped at 15
            // percent of the starting life, however many hits follow each other.
            RecorveryDamage += (LifeFloat * DefenceValue - AddSomeSmalExtraStartDMG) * -0.4f;
            RecorveryDamage = std::min(RecorveryDamage, StartLife * 0.15f);
        }
        redrawPoolBar();
        DamageInterruptBool = true;

        // Comes after the life change, which the stages test, and before the drops below, which
        // look at the first cut.
        applyCuts(true);

        if (!TutorialBool_Critical) {
            engine::Animator* other = OtherPlayerAnimC.get();
            // In this state of layer 4, or without an opponent's animator, a hit counts one point;
            // otherwise it counts three or four. Points go to CriticalInt during a critical spell
            // and to CriticalCounter outside it.
            bool ordinary = !other || other->IsInState(4, "New State");
            if (ordinary) {
                if (CriticalDamageBool)
                    CriticalInt += 1;
                else
                    CriticalCounter += 1;
            } else {
                // Once the first cut is marked, even by this very hit, the blood drops play
                // instead of the water drops.
                bool cut = !OnceCutBool.empty() && OnceCutBool.front();
                if (engine::Animator* drops = cut ? BloodDropsAnimC.get() : WaterDropsAnimC.get()) {
                    drops->gameObject()->setActive(true);
                    drops->Play("Drops");
                }
                if (CriticalDamageBool)
                    CriticalInt += 3;
                else
                    CriticalCounter += AIBool ? 4 : 3;
            }
        }
        ShowNewCriticalRegen();
    } else {
        if (fight::InputScript* mine = this_InpustScript.get()) ++mine->TotalBlocks;
        PlayBlockSound();
        // Every second blocked hit breaks the guard. Open hits do not reset the count here, so the
        // two blocks need not follow each other directly.
        ++BlockCounter;
        if (BlockCounter >= 2) {
            BlockCounter = 0;
            if (own) {
                own->SetBool("BlockBreaker", true);
                own->SetBool("BlockUp", false);
            }
        }
        if (CountBlocking_Tutorial) tellTutorial("RecievesBlocks");
    }

    // The attacker is credited for blocked hits as well.
    if (fight::InputScript* attacker = Other_Inputscript.get()) {
        ++attacker->RoundHits;
        if (KOInt > 12)
            ++attacker->TotalKicks;
        else
            ++attacker->TotalPunches;
    }
    // The count must exceed the limit, so with a limit of 10 the eleventh point starts the spell.
    // CriticalDamageBool, raised by BodyHurtedAlot, keeps a spell that is under way from being
    // started again.
    if (CriticalCounter > MaxStepsCounter && !CriticalDamageBool)
        startSequence(BodyHurtedAlot(), "BodyHurtedAlot");
    // A fighter falls at zero life, or with life left after seven points within one critical
    // spell, for example seven single-point hits or three of three points. This comes before the
    // redraw because the knockout sets life to 0.
    if (life <= 0 || (CriticalDamageBool && CriticalInt >= 7)) standUpKnockout();
    life = std::min(life, StartLife);
    redrawLifeBar();
    writeLifeText();
}

// --- the player's special-button meter (on the computer's health model) ---------------------

void HealthScript::specialButtonMeter() {
    // Counts the open hits the computer takes. With an interval of 10 the tenth hit fills the next
    // of three buttons, moves one step on in the style order and starts the count again.
    ++SuperPunchHits;
    if (SuperPunchHits >= SuperPunchIntervall) {
        // The old value chooses the button: 0, 1 and 2 fill buttons 1, 2 and 3, and then the
        // counter wraps to 0.
        int n = SuperPunchBtnCounter;
        SuperPunchBtnCounter = n + 1;
        // Wraps before use, so the index is in range when fillSpecialButton reads the list.
        if (SpecialGenerationCounter > static_cast<int>(SpecialGenerationList.size()) - 1)
            SpecialGenerationCounter = 0;
        // Without a style order there is no kind to offer: no button is filled.
        if (!SpecialGenerationList.empty() && n >= 0 && n <= 2) fillSpecialButton(n + 1);
        if (SuperPunchBtnCounter >= 3) SuperPunchBtnCounter = 0;
        SuperPunchHits = 0;
        ++SpecialGenerationCounter;
    }
    // Drawn after the reset, so the meter shows empty as soon as a button has been filled.
    if (engine::RectTransform* bar = rectOf(KickBarOtherPlayer.get()))
        bar->setWidth(static_cast<float>(SuperPunchHits) * SuperBarMultiplicator);
}

// Shows button k, from 1 to 3, and hands its action to the opponent's input script.
// SpecialGenerationList must not be empty and SpecialGenerationCounter must lie within it, as
// specialButtonMeter ensures; at() throws otherwise. A kind not handled below still shows the
// button and plays the sound, but leaves its picture and code as they were.
void HealthScript::fillSpecialButton(int k) {
    engine::GameObject* button = (k == 1   ? SuperPunchBtn1
                                  : k == 2 ? SuperPunchBtn2
                                           : SuperPunchBtn3)
                                     .get();
    if (!button) return;
    fight::InputScript* user = Other_Inputscript.get();
    fight::Controller* controller = Controller_Script.get();
    // This and the two slot helpers return the field that belongs to button k, or null when its
    // component is missing, so the setters below simply do nothing in that case.
    auto codeField = [&]() -> int* {
        if (!user) return nullptr;
        return k == 1 ? &user->SuperBtn1Int : k == 2 ? &user->SuperBtn2Int : &user->SuperBtn3Int;
    };
    auto inputSlot = [&]() -> engine::Handle<engine::GameObject>* {
        if (!user) return nullptr;
        return k == 1 ? &user->GroundBtnGO1 : k == 2 ? &user->GroundBtnGO2 : &user->GroundBtnGO3;
    };
    auto controllerSlot = [&]() -> engine::Handle<engine::GameObject>* {
        if (!controller) return nullptr;
        return k == 1   ? &controller->GroundBtnGO1
               : k == 2 ? &controller->GroundBtnGO2
                        : &controller->GroundBtnGO3;
    };
    // The input script and the controller each hold a slot for the button, and both are written
    // together so that they agree.
    auto setSlots = [&](engine::GameObject* to) {
        if (auto* s = inputSlot()) *s = to;
        if (auto* s = controllerSlot()) *s = to;
    };
    auto setCode = [&](int code) {
        if (int* f = codeField()) *f = code;
    };
    engine::Image* image = button->getComponent<engine::Image>();
    auto setImage = [&](engine::Sprite* sprite) {
        if (image) image->setSprite(sprite);
    };
    // Takes the next picture of a list, wrapping; an empty list leaves the picture as it is.
    auto nextPicture = [&](std::vector<engine::Handle<engine::Sprite>>& list, int& counter) {
        // The check comes before use, so a counter left past the end is brought back too. Three
        // pictures give 0, 1, 2, 0 and so on; an empty list returns 0.
        if (counter > static_cast<int>(list.size()) - 1) counter = 0;
        if (!list.empty()) setImage(list.at(static_cast<size_t>(counter)).get());
        int used = counter;
        ++counter;
        return used;
    };

    button->setActive(true);
    PlayParticleSound();
    const std::string& kind =
        SpecialGenerationList.at(static_cast<size_t>(SpecialGenerationCounter));
    if (kind == "P" || kind == "K") {
        bool punch = kind == "P";
        int index = punch ? nextPicture(PunchImage, PunchImage_Counter)
                          : nextPicture(KickImage, KickImage_Counter);
        if (user) {
            int& id = punch ? (k == 1   ? user->Punch_ID1
                               : k == 2 ? user->Punch_ID2
                                        : user->Punch_ID3)
                            : (k == 1   ? user->Kick_ID1
                               : k == 2 ? user->Kick_ID2
                                        : user->Kick_ID3);
            // The picture's index doubles as the move's id, so reordering PunchImage or KickImage
            // changes which id a button hands over.
            id = index;
        }
        setCode(punch ? 1 : 2);
        // Punches and kicks do not use the slots. If this button still sits in its slot from an
        // earlier kind, it is taken out; a slot that holds something else is left alone.
        if (auto* s = inputSlot(); s && s->get() == button) setSlots(nullptr);
    } else if (kind == "G") {
        nextPicture(GroundImage, GroundImage_Counter);
        setCode(3);
        setSlots(button);
    } else if (kind == "CD") {
        setImage(ClinchImage.get());
        setCode(4);
        setSlots(button);
    } else if (kind == "CK") {
        setImage(Clinch_Knee_Image.get());
        setCode(5);
        setSlots(button);
    }
}

// --- critical state ------------------------------------------------------------------------

void HealthScript::ShowNewCriticalRegen() {
    // BodyHurtedAlot subtracts 6 at its end and can leave the count below zero, which would
    // otherwise spoil the tint.
    if (CriticalCounter < 0) CriticalCounter = 0;
    // The share of the limit takes green and blue out of the body picture: 5 of 10 gives (1, 0.5,
    // 0.5), and no points give plain white.
    ColorValue = MaxStepsCounter > 0
                     ? static_cast<float>(CriticalCounter) / static_cast<float>(MaxStepsCounter)
                     : 0.0f;
    if (engine::Image* body = BodyImage.get())
        body->setColor(engine::Color(1, 1 - ColorValue, 1 - ColorValue, 1));
}

void HealthScript::CriticalRegen() {
    // The count stands still during a critical spell, so the amount that BodyHurtedAlot subtracts
    // from is the one that started it.
    if (CriticalDamageBool) return;
    CriticalCounter = std::max(CriticalCounter - 1, 0);
    ShowNewCriticalRegen();
}

void HealthScript::CrititcalDamage() {}

// Takes one critical point off per round of the loop until it finds TutorialBool set, and then
// ends for good.
engine::Sequence HealthScript::CrititcalRegen() {
    for (;;) {
        if (TutorialBool) co_return;
        // One of these two waits runs whichever way the flag stands, so the loop cannot spin
        // without yielding. If the flag rises during the first wait, both run and the round takes
        // 3.3 seconds.
        if (!BetweenTheRoundsRegen) co_await engine::WaitForSeconds{1.65f};
        if (BetweenTheRoundsRegen) co_await engine::WaitForSeconds{1.65f};
        CriticalRegen();
    }
}

// A critical spell of five seconds: the body picture flashes, the opponent gains stamina, the
// camera flag for the hurt side goes up and TiredFunc holds back attacks. While it lasts, GetLife2
// counts towards the knockout by points.
engine::Sequence HealthScript::BodyHurtedAlot() {
    playSingle(CriticalSoundGO.get());
    engine::Animator* flash = nullptr;
    if (engine::Image* body = BodyImage.get()) flash = body->getComponent<engine::Animator>();
    if (flash) flash->setEnabled(true);
    CriticalDamageBool = true;

    if (fight::HealthScript* other = opponentHealth()) {
        // GetEnergy scales by the receiver's side, so this is 300 points for the computer and 380
        // for the other fighter, up to StartEnergy.
        other->GetEnergy(200);
        other->StopEnergyRegenBool = true;
        if (engine::RectTransform* bar = other->EnergyBar_Transform.get())
            bar->setWidth(other->StartEnergy * other->EnergyPointMultiplicator);
    }
    if (AIBool) {
        if (fight::FightCamera* cam = camScript.get()) cam->CamRotatePlayer2 = true;
        if (auto* footwork = getComponent<fight::AIMovement>()) footwork->StepCounter += 100;
    } else {
        if (fight::FightCamera* cam = camScript.get()) cam->CamRotatePlayer1 = true;
    }
    // Runs as a sequence of its own for the same five seconds, so its locks are released
    // separately from the clean-up below.
    startSequence(TiredFunc(5.0f, true), "TiredFunc");
    co_await engine::WaitForSeconds{5.0f};
    // In the tutorial the spell stays on after the wait; GetUpInTutorial clears it.
    if (TutorialBool) co_return;
    CriticalDamageBool = false;
    CriticalInt = 0;
    // Brings the count back under the limit: with a limit of 10, a spell begun at 11 leaves 5, and
    // six more points are needed for the next one.
    CriticalCounter -= 6;
    if (engine::Image* body = BodyImage.get())
        if (auto* a = body->getComponent<engine::Animator>()) a->setEnabled(false);
    if (fight::FightCamera* cam = camScript.get()) {
        cam->CamRotatePlayer1 = false;
        cam->CamRotatePlayer2 = false;
    }
}

// Blocks attacks for TiredTime seconds and then allows them again. For the computer the lock sits
// in AICombat, for the other side in the input script; CriticalBool adds a second lock, on the
// input script or the controller respectively.
engine::Sequence HealthScript::TiredFunc(float TiredTime, bool CriticalBool) {
    fight::InputScript* mine = this_InpustScript.get();
    fight::AICombat* ai = AIBool ? getComponent<fight::AICombat>() : nullptr;
    if (AIBool) {
        if (ai) ai->NoAttacksAIBool2 = true;
    } else if (mine) {
        mine->NoPunchesKnockedOn = true;
    }
    if (CriticalBool) {
        if (AIBool) {
            if (mine) mine->NoPunchesKnockedOn = true;
        } else if (fight::Controller* c = Controller_Script.get()) {
            c->NoPunchesKnockedOn = true;
        }
    }
    TiredOnce = true;
    if (engine::Animator* a = PlayerAnimator.get()) a->SetBool("Injured", true);
    co_await engine::WaitForSeconds{TiredTime};
    if (engine::Animator* a = PlayerAnimator.get()) a->SetLayerWeight(2, 0);
    TiredOnce = false;
    // The components are looked up again instead of reusing the pointers from before the wait, as
    // those objects may have gone in the meantime.
    if (AIBool) {
        if (auto* combat = getComponent<fight::AICombat>()) combat->NoAttacksAIBool2 = false;
    } else if (fight::Controller* c = Controller_Script.get()) {
        c->NoPunchesKnockedOn = false;
    }
    // Cleared for both sides, because either branch above may have set it.
    if (fight::InputScript* input = this_InpustScript.get()) input->NoPunchesKnockedOn = false;
}

// --- knockout ------------------------------------------------------------------------------

void HealthScript::standUpKnockout() {
    life = 0;
    fight::HealthScript* other = opponentHealth();
    // Either fighter may be the one going down, so the computer's object is this one or the
    // opponent's. Its movement and attacks must stop in both cases.
    engine::GameObject* computer = AIBool ? gameObject() : (other ? other->gameObject() : nullptr);
    fight::AIMovement* footwork = computer ? computer->getComponent<fight::AIMovement>() : nullptr;
    if (footwork) footwork->ResetMovement();
    if (computer)
        if (auto* combat = computer->getComponent<fight::AICombat>())
            combat->NoAttacksAIBool2 = true;

    engine::Animator* own = PlayerAnimator.get();
    engine::Animator* opponent = OtherPlayerAnimC.get();
    // Running attacks are cleared on both sides before the fall is chosen further down.
    if (own) own->SetInteger("Attack", 0);
    if (opponent) {
        opponent->SetInteger("Attack", 0);
        opponent->SetInteger("KO", 100);
    }
    fight::FightEnding* ending = EndingS.get();
    if (ending) ending->KO_Bool = true;
    CriticalInt = 0;
    CriticalCounter = 0;
    if (TutorialBool) tellTutorial("CriticalEventEnd");
    // KOInteger still holds the strike that was just taken, and it selects the matching fall.
    CheckAttackKoInt(KOInteger);

    if (fight::Controller* c = Controller_Script.get()) c->setEnabled(false);
    if (fight::FightRounds* start = StartScriptS.get()) {
        if (auto* touch = start->getComponent<fight::TouchScript>()) touch->setEnabled(false);
        if (!TutorialBool) start->DisableInputScript();
    }
    if (auto* facing = getComponent<fight::LookAtScript>()) facing->setEnabled(false);
    if (other)
        if (auto* facing = other->getComponent<fight::LookAtScript>()) facing->setEnabled(false);
    if (footwork) footwork->setEnabled(false);

    // A knocked-out fighter's strike still in flight must not land on the winner.
    if (fight::InputScript* mine = this_InpustScript.get())
        for (auto* h : {mine->MyRightHand.get(), mine->MyLeftHand.get(), mine->MyRightLegLow.get(),
                        mine->MyLeftLegLow.get()})
            if (h) h->HitCheckBool = false;

    // Only the computer's knockout counts as a win for player 1. The flag is set before the end
    // scene is started so that the result is already in place.
    if (AIBool && ending) ending->Player1WinsBool = true;
    if (!TutorialBool && ending) ending->StartEndScene(KOInt);
    if (engine::GameObject* timer = TimerGO.get()) timer->setActive(false);
    // From here on GetLife2 returns early, so further hits cannot trigger a second knockout.
    DontCalcITonEndBool = true;
}

// Turns a strike's number into an animator parameter. Codes found by KoCodeFor go to "KO"; a zero
// result falls through to the special numbers below, and a number known to neither changes
// nothing.
void HealthScript::CheckAttackKoInt(int AttackInt) {
    engine::Animator* own = PlayerAnimator.get();
    if (!own) return;
    if (int code = KoCodeFor(AttackInt)) {
        own->SetInteger("KO", code);
        return;
    }
    switch (AttackInt) {
        case 200:
            own->SetInteger("Passiv", 130);
            break;
        case 201:
            own->SetInteger("Passiv", 131);
            break;
        // Both numbers share one reaction, 132.
        case 202:
        case 203:
            own->SetInteger("Passiv", 132);
            break;
        // Both animators are set, 500 on this fighter and 501 on the opponent, so that the two
        // halves of the move start together.
        case 500:
            own->SetInteger("SubmissionInt", 500);
            if (engine::Animator* other = OtherPlayerAnimC.get())
                other->SetInteger("SubmissionInt", 501);
            break;
        default:
            break;
    }
}

// --- heal and stamina ------------------------------------------------------------------------

void HealthScript::UpdateLife() {
    // Adds LifeFloat scaled by DefenceValue, so the tutorial's 200 at 0.9 heals 180. Only the
    // upper end is limited, and no knockout is checked here.
    life = std::min(life + LifeFloat * DefenceValue, StartLife);
    redrawLifeBar();
    writeLifeText();
}

void HealthScript::GetEnergy(float EnergyLoose) {
    // The argument is signed: a negative value costs stamina and a positive one adds it. A cost of
    // 100 becomes 150 for the computer and 190 for the other side.
    energy += EnergyLoose * (AIBool ? 1.5f : 1.9f);
    // std::clamp needs its upper bound to be no lower than its lower one, so a negative
    // StartEnergy is raised to 0 first.
    energy = std::clamp(energy, 0.0f, std::max(StartEnergy, 0.0f));
    StopEnergyRegenBool = true;
}

// Unlike GetEnergy, this applies the amount unscaled and redraws the bar and text at once.
void HealthScript::StromatchHit(float EnergyLoose) {
    energy = std::clamp(energy + EnergyLoose, 0.0f, std::max(StartEnergy, 0.0f));
    redrawEnergyBar();
    writeEnergyText(energy);
}

// Holds the recovery of life for about two seconds from now; a repeated call starts that time
// again.
void HealthScript::PauseRegen() {
    RegenTimer = 0;
    LifeRegenBool = true;
}

void HealthScript::ResetKO() {
    if (engine::Animator* a = PlayerAnimator.get()) a->SetInteger("KO", 0);
}

// Puts a tutorial fighter back on its feet: ends the critical spell, refills life and undoes the
// knockout's flags and disabled components, so that hits count again.
void HealthScript::GetUpInTutorial() {
    DontCalcITonEndBool = false;
    // The sequence skips its own clean-up while TutorialBool is set, so its flag, counters, flash
    // and camera turns are cleared by hand below.
    stopSequence("BodyHurtedAlot");
    CriticalDamageBool = false;
    CriticalInt = 0;
    CriticalCounter = 0;
    ShowNewCriticalRegen();
    if (engine::Image* body = BodyImage.get())
        if (auto* flash = body->getComponent<engine::Animator>()) flash->setEnabled(false);
    if (fight::FightCamera* cam = camScript.get()) {
        cam->CamRotatePlayer1 = false;
        cam->CamRotatePlayer2 = false;
    }
    life = StartLife;
    redrawLifeBar();
    writeLifeText();
    ResetKO();
    if (engine::Animator* other = OtherPlayerAnimC.get()) other->SetInteger("KO", 0);
    if (fight::FightEnding* ending = EndingS.get()) {
        ending->KO_Bool = false;
        ending->Player1WinsBool = false;
    }
    if (fight::Controller* c = Controller_Script.get()) c->setEnabled(true);
    if (auto* facing = getComponent<fight::LookAtScript>()) facing->setEnabled(true);
    if (fight::HealthScript* other = opponentHealth())
        if (auto* facing = other->getComponent<fight::LookAtScript>()) facing->setEnabled(true);
}

// --- drawing and sounds --------------------------------------------------------------------------

void HealthScript::redrawLifeBar() {
    if (engine::RectTransform* bar = My_LifeBar_Rect.get())
        bar->setWidth(life * LifePointMultiplicator);
}

// Uses the life bar's scale, so the recoverable pool appears as the stretch beyond the life bar:
// at 0.25 per point, life 900 and a pool of 40 give 235 against 225.
void HealthScript::redrawPoolBar() {
    if (engine::RectTransform* bar = HealthBGBorder.get())
        bar->setWidth((life + RecorveryDamage) * LifePointMultiplicator);
}

void HealthScript::redrawEnergyBar() {
    if (engine::RectTransform* bar = EnergyBar_Transform.get())
        bar->setWidth(energy * EnergyPointMultiplicator);
}

void HealthScript::writeLifeText() {
    if (engine::Text* text = LifeText.get()) text->setText(engine::FormatNumber(life, 0));
}

// Called on every physics step through RegenEnergySmooth, so the number is formatted again only
// when the value has changed.
void HealthScript::writeEnergyText(float value) {
    engine::Text* text = EnergyText.get();
    if (!text) return;
    // Comparing bits gives an exact match in which even NaN equals itself. energyTextKept_ covers
    // the first call, when no bits have been stored yet.
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    if (!energyTextKept_ || bits != energyTextBits_) {
        energyText_ = engine::FormatNumber(value, 0);
        energyTextBits_ = bits;
        energyTextKept_ = true;
    }
    // The same text again with nobody listening for rebuilds changes nothing.
    if (text->rebuildListenerCount() == 0 && text->text() == energyText_) return;
    text->setText(energyText_);
}

// The tutorial's receivers are reached by name on the tutorial object.
void HealthScript::tellTutorial(const char* method) {
    // The method is looked up by its string at run time, so a spelling that differs from the
    // receiver's is not caught by the compiler. Without the object or the component the message is
    // dropped silently.
    engine::GameObject* tutorial = Tutorial_GO.get();
    if (!tutorial) return;
    if (engine::Component* lessons = tutorial->getComponent("TutorialScript"))
        engine::Engine::current().callMethod(*lessons, method, {});
}

// Replaces the clip of the source before playing, so sounds that share a source take over from one
// another.
void HealthScript::playOn(engine::AudioSource* source, engine::AudioClip* clip) {
    if (!source) return;
    source->setClip(clip);
    source->Play();
}

void HealthScript::playSingle(engine::GameObject* carrier) {
    if (!carrier) return;
    if (auto* player = carrier->getComponent<modes::PlaySingleAudio>()) player->SucessSound();
}

// The punch, block, knockout and ground sounds share one source. On a blocked hit GetLife2
// therefore sets the punch clip first and the block clip then takes its place.
void HealthScript::PlayPunchSound() { playOn(ThisAudioSource.get(), PunchSound.get()); }
void HealthScript::PlayBlockSound() { playOn(ThisAudioSource.get(), BlockSound.get()); }
void HealthScript::KO_SoundF() { playOn(ThisAudioSource.get(), KO_SOund.get()); }
void HealthScript::PlayPunchSoundGround() { playOn(ThisAudioSource.get(), GroundPunchSound.get()); }
// Has a source of its own, so filling a button leaves the hit sounds alone.
void HealthScript::PlayParticleSound() { playOn(ParticleSoundGO.get(), ParticleSound.get()); }

void HealthScript::Reflect(engine::ClassBuilder<HealthScript>& c) {
    // Methods are registered under strings, so renaming a C++ member must not change its string
    // while callers still use the old name.
    c.method("GetLife2", &HealthScript::GetLife2)
        .method("GetLifeGround", &HealthScript::GetLifeGround)
        .method("ResetGroundBtns", &HealthScript::ResetGroundBtns)
        .method("CheckAttackKoInt", &HealthScript::CheckAttackKoInt)
        .method("UpdateLife", &HealthScript::UpdateLife)
        .method("GetEnergy", &HealthScript::GetEnergy)
        .method("StromatchHit", &HealthScript::StromatchHit)
        .method("RecoveryDamageF", &HealthScript::RecoveryDamageF)
        .method("RegenEnergySmooth", &HealthScript::RegenEnergySmooth)
        .method("PauseRegen", &HealthScript::PauseRegen)
        .method("WaitWithRegenCounter", &HealthScript::WaitWithRegenCounter)
        .method("ResetKO", &HealthScript::ResetKO)
        .method("CrititcalDamage", &HealthScript::CrititcalDamage)
        .method("CriticalRegen", &HealthScript::CriticalRegen)
        .method("ShowNewCriticalRegen", &HealthScript::ShowNewCriticalRegen)
        .method("Restart", &HealthScript::Restart)
        .method("PlayPunchSound", &HealthScript::PlayPunchSound)
        .method("PlayBlockSound", &HealthScript::PlayBlockSound)
        .method("KO_SoundF", &HealthScript::KO_SoundF)
        .method("PlayPunchSoundGround", &HealthScript::PlayPunchSoundGround)
        .method("PlayParticleSound", &HealthScript::PlayParticleSound)
        .method("CrititcalRegen", &HealthScript::CrititcalRegen)
        .method("BodyHurtedAlot", &HealthScript::BodyHurtedAlot);
    // The same holds for fields: whatever looks one up by name depends on the exact spelling, even
    // an odd one such as "RecovyryRegenHealth".
    c.field("MaxStepsCounter", &HealthScript::MaxStepsCounter)
        .field("CriticalCounter", &HealthScript::CriticalCounter)
        .field("RecorveryDamage", &HealthScript::RecorveryDamage)
        .field("MainCamGO", &HealthScript::MainCamGO)
        .field("SubCamGO", &HealthScript::SubCamGO)
        .field("LifeBar", &HealthScript::LifeBar)
        .field("EnergyBar", &HealthScript::EnergyBar)
        .field("EnergyPoolBar", &HealthScript::EnergyPoolBar)
        .field("LifeText", &HealthScript::LifeText)
        .field("EnergyText", &HealthScript::EnergyText)
        .field("LifeBarStartSize", &HealthScript::LifeBarStartSize)
        .field("EnergyBarStartSize", &HealthScript::EnergyBarStartSize)
        .field("EnergyPointMultiplicator", &HealthScript::EnergyPointMultiplicator)
        .field("LifePointMultiplicator", &HealthScript::LifePointMultiplicator)
        .field("life", &HealthScript::life)
        .field("energy", &HealthScript::energy)
        .field("lifePercentage", &HealthScript::lifePercentage)
        .field("StartLife", &HealthScript::StartLife)
        .field("StartEnergy", &HealthScript::StartEnergy)
        .field("MaxEnergy", &HealthScript::MaxEnergy)
        .field("MaxEnergyPool", &HealthScript::MaxEnergyPool)
        .field("PlayerMeshM", &HealthScript::PlayerMeshM)
        .field("CutsTexture", &HealthScript::CutsTexture)
        .field("energyRegen2", &HealthScript::energyRegen2)
        .field("IntervalRegen", &HealthScript::IntervalRegen)
        .field("Timer", &HealthScript::Timer)
        .field("AIBool", &HealthScript::AIBool)
        .field("SuperPunchIntervall", &HealthScript::SuperPunchIntervall)
        .field("SuperBarMultiplicator", &HealthScript::SuperBarMultiplicator)
        .field("GroundPunchIntervall2", &HealthScript::GroundPunchIntervall2)
        .field("GroundBarMultiplicator", &HealthScript::GroundBarMultiplicator)
        .field("GroundBarImage", &HealthScript::GroundBarImage)
        .field("DefenceValue", &HealthScript::DefenceValue)
        .field("TutorialBool", &HealthScript::TutorialBool)
        .field("CountBlocking_Tutorial", &HealthScript::CountBlocking_Tutorial)
        .field("Tutorial_GO", &HealthScript::Tutorial_GO)
        .field("TutorialBool_Critical", &HealthScript::TutorialBool_Critical)
        .field("EnergyBar_Transform", &HealthScript::EnergyBar_Transform)
        .field("My_LifeBar_Rect", &HealthScript::My_LifeBar_Rect)
        .field("Other_Inputscript", &HealthScript::Other_Inputscript)
        .field("Controller_Script", &HealthScript::Controller_Script)
        .field("this_InpustScript", &HealthScript::this_InpustScript)
        .field("cheeringAudio", &HealthScript::cheeringAudio)
        .field("HealthBGBorder", &HealthScript::HealthBGBorder)
        .field("camScript", &HealthScript::camScript)
        .field("CriticalRegeneration", &HealthScript::CriticalRegeneration)
        .field("BetweenTheRoundsRegen", &HealthScript::BetweenTheRoundsRegen)
        .field("BodyImage", &HealthScript::BodyImage)
        .field("CriticalDamageBool", &HealthScript::CriticalDamageBool)
        .field("CriticalInt", &HealthScript::CriticalInt)
        .field("ColorValue", &HealthScript::ColorValue)
        .field("PlayerAnimator", &HealthScript::PlayerAnimator)
        .field("KOInteger", &HealthScript::KOInteger)
        .field("OtherPlayerAnimC", &HealthScript::OtherPlayerAnimC)
        .field("ThisAudioSource", &HealthScript::ThisAudioSource)
        .field("BlockSound", &HealthScript::BlockSound)
        .field("PunchSound", &HealthScript::PunchSound)
        .field("ParticleSoundGO", &HealthScript::ParticleSoundGO)
        .field("ParticleSound", &HealthScript::ParticleSound)
        .field("GroundPunchSound", &HealthScript::GroundPunchSound)
        .field("KO_SOund", &HealthScript::KO_SOund)
        .field("WaterDropsAnimC", &HealthScript::WaterDropsAnimC)
        .field("BloodDropsAnimC", &HealthScript::BloodDropsAnimC)
        .field("KickBarOtherPlayer", &HealthScript::KickBarOtherPlayer)
        .field("SuperPunchHits", &HealthScript::SuperPunchHits)
        .field("SuperPunchBtn1", &HealthScript::SuperPunchBtn1)
        .field("SuperPunchBtn2", &HealthScript::SuperPunchBtn2)
        .field("SuperPunchBtn3", &HealthScript::SuperPunchBtn3)
        .field("SuperPunchBtnCounter", &HealthScript::SuperPunchBtnCounter)
        .field("HardKickBtnCounter", &HealthScript::HardKickBtnCounter)
        .field("HardKickInterval", &HealthScript::HardKickInterval)
        .field("WinboardGO", &HealthScript::WinboardGO)
        .field("StartScriptS", &HealthScript::StartScriptS)
        .field("TimerGO", &HealthScript::TimerGO)
        .field("EndingS", &HealthScript::EndingS)
        .field("DontCalcITonEndBool", &HealthScript::DontCalcITonEndBool)
        .field("KOInt", &HealthScript::KOInt)
        .field("SuperKicksAvaibleCounter", &HealthScript::SuperKicksAvaibleCounter)
        .field("weakBool", &HealthScript::weakBool)
        .field("BlockCounter", &HealthScript::BlockCounter)
        .field("LifeFloat", &HealthScript::LifeFloat)
        .field("CriticalSoundGO", &HealthScript::CriticalSoundGO)
        .field("CherringSoundGO", &HealthScript::CherringSoundGO)
        .field("OnceCutBool", &HealthScript::OnceCutBool)
        .field("SuperGroundAttacks", &HealthScript::SuperGroundAttacks)
        .field("SuperGroundBtnCounter", &HealthScript::SuperGroundBtnCounter)
        .field("SuperGroundBtn1", &HealthScript::SuperGroundBtn1)
        .field("SuperGroundBtn2", &HealthScript::SuperGroundBtn2)
        .field("SuperGroundBtn3", &HealthScript::SuperGroundBtn3)
        .field("SuperGroundBtn1_Passiv", &HealthScript::SuperGroundBtn1_Passiv)
        .field("SuperGroundBtn2_Passiv", &HealthScript::SuperGroundBtn2_Passiv)
        .field("SuperGroundBtn3_Passiv", &HealthScript::SuperGroundBtn3_Passiv)
        .field("MiniGameBarBorderGO", &HealthScript::MiniGameBarBorderGO)
        .field("GroundStepCounter", &HealthScript::GroundStepCounter)
        .field("SubmissionImage_Counter", &HealthScript::SubmissionImage_Counter)
        .field("Hammer_Images_Counter", &HealthScript::Hammer_Images_Counter)
        .field("Elbow_Images_Counter", &HealthScript::Elbow_Images_Counter)
        .field("SubmissionImage", &HealthScript::SubmissionImage)
        .field("Hammer_Images", &HealthScript::Hammer_Images)
        .field("Elbow_Images", &HealthScript::Elbow_Images)
        .field("DoNot_KO_HIM_Now", &HealthScript::DoNot_KO_HIM_Now)
        .field("DamageInterruptBool", &HealthScript::DamageInterruptBool)
        .field("directDamage", &HealthScript::directDamage)
        .field("DamagePowerValue", &HealthScript::DamagePowerValue)
        .field("SpecialGenerationList", &HealthScript::SpecialGenerationList)
        .field("SpecialGenerationCounter", &HealthScript::SpecialGenerationCounter)
        .field("PunchImage_Counter", &HealthScript::PunchImage_Counter)
        .field("KickImage_Counter", &HealthScript::KickImage_Counter)
        .field("GroundImage_Counter", &HealthScript::GroundImage_Counter)
        .field("PunchImage", &HealthScript::PunchImage)
        .field("KickImage", &HealthScript::KickImage)
        .field("GroundImage", &HealthScript::GroundImage)
        .field("ClinchImage", &HealthScript::ClinchImage)
        .field("Clinch_Knee_Image", &HealthScript::Clinch_Knee_Image)
        .field("HardKickCounter", &HealthScript::HardKickCounter)
        .field("AddSomeSmalExtraStartDMG", &HealthScript::AddSomeSmalExtraStartDMG)
        .field("noteveryFrame", &HealthScript::noteveryFrame)
        .field("GetCurrentTime", &HealthScript::GetCurrentTime)
        .field("getEnergyBoost", &HealthScript::getEnergyBoost)
        .field("StopEnergyRegenBool", &HealthScript::StopEnergyRegenBool)
        .field("ExtraEnergyDamage", &HealthScript::ExtraEnergyDamage)
        .field("LifeRegenBool", &HealthScript::LifeRegenBool)
        .field("RegenTimer", &HealthScript::RegenTimer)
        .field("RecovyryRegenHealth", &HealthScript::RecovyryRegenHealth)
        .field("currentEnergyBoost", &HealthScript::currentEnergyBoost)
        .field("notEveryTimeEnergy", &HealthScript::notEveryTimeEnergy)
        .field("Update_Once", &HealthScript::Update_Once)
        .field("TiredOnce", &HealthScript::TiredOnce)
        .field("TutorialRegenTimer", &HealthScript::TutorialRegenTimer);
}

ENGINE_REGISTER(HealthScript);

}  // namespace fight
