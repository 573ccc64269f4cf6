// The ground and grapple intake of the health model, and the player's ground meter.
#include <algorithm>
#include <array>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "fight/FightCamera.h"
#include "fight/FightEnding.h"
#include "fight/FightRounds.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace fight {

namespace {

// An unset handle counts as hidden, so callers need no null check of their own.
bool showing(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

// Shows a ground button with the next picture of its list (wrapping); an empty list leaves the
// button's picture as it is.
void showWithNext(engine::GameObject* button, std::vector<engine::Handle<engine::Sprite>>& list,
                  int& counter) {
    // The size is cast to int before the subtraction, so an empty list gives -1 and the counter
    // goes back to 0 instead of comparing with a huge unsigned value. With three pictures the
    // counter runs 0, 1, 2 and a stored 3 wraps to 0.
    if (counter > static_cast<int>(list.size()) - 1) counter = 0;
    if (button) {
        button->setActive(true);
        if (!list.empty())
            if (auto* image = button->getComponent<engine::Image>())
                image->setSprite(list.at(static_cast<size_t>(counter)).get());
    }
    ++counter;
}

}  // namespace

// Takes one ground or grapple hit in a fixed order: pose, meter, life, pool, cuts, then either the
// block's early return or the knockout test. LifeFloat must hold this hit's damage as a negative
// number before the call.
void HealthScript::GetLifeGround(int PassivInt) {
    engine::Animator* own = PlayerAnimator.get();
    if (PassivInt >= 1 && PassivInt <= 4) {
        static constexpr std::array<int, 4> kPassiv{130, 131, 132, 132};
        if (own) own->SetInteger("Passiv", kPassiv.at(static_cast<size_t>(PassivInt - 1)));
        // Ground strikes 1 to 4 become knockout numbers 200 to 203, which groundKnockout later
        // passes to CheckAttackKoInt and to the end scene.
        KOInteger = 199 + PassivInt;
        if (PassivInt <= 2)
            if (fight::FightCamera* cam = camScript.get()) {
                cam->RandomCamMovementGround();
                cam->AddExtraMovment();
            }
    }
    // Set at the end of groundKnockout. Later strikes still set the pose above but no longer touch
    // life, the pool or the meter, so the ending cannot start twice from here.
    if (DontCalcITonEndBool) return;

    bool blocked = own && own->GetBool("BlockUp");
    if (AIBool && !blocked && !tapContestHurting()) groundMeter();

    // The flat 3 points lie outside the defence factor. LifeFloat -10 with DefenceValue 0.5 gives
    // -5 - 3 = -8.
    float d = LifeFloat * DefenceValue - 3;
    life += d;
    LifeRegenBool = true;
    RegenTimer = 0;
    // This protection is spent only by a hit that would have emptied life; weaker hits leave it
    // armed.
    if (DoNot_KO_HIM_Now && life <= 0) {
        DoNot_KO_HIM_Now = false;
        life = 10;
    }
    // d is negative for damage, so the pool grows by 65 % of the loss: d = -8 adds 5.2. It is
    // capped at half the starting life below.
    if (!TutorialBool) RecorveryDamage += d * -0.65f;
    // Must run before the knockout test, because raising life to the floor is what prevents the
    // knockout.
    if (PassivInt == 3 || PassivInt == 4) groundFloor();
    if (!TutorialBool) RecorveryDamage = std::min(RecorveryDamage, StartLife * 0.5f);
    redrawPoolBar();
    applyCuts(false);
    if (PassivInt == 700) PlayPunchSoundGround();

    bool barShowing = showing(MiniGameBarBorderGO);
    if (blocked) {
        if (!barShowing) PlayBlockSound();
        ++BlockCounter;
        // The second blocked hit drops the guard and restarts the count. own cannot be null here,
        // since blocked is only true when the animator exists.
        if (BlockCounter >= 2) {
            BlockCounter = 0;
            own->SetBool("BlockUp", false);
        }
        // A block never finishes a fighter: it keeps the last point of life instead of
        // leaving the fighter at none with the fight going on.
        if (life <= 0) life = 1;
        return;
    }
    if (!barShowing) PlayPunchSoundGround();
    // The tutorial has no ending to go to: its fighters keep the last point of life on the
    // ground as they do standing, and the tutorial heal fills them up again.
    if (life <= 0 && TutorialBool) life = 1;
    if (life <= 0) groundKnockout(PassivInt);
    // Keeps life within its maximum if d came out positive, which happens once the scaled
    // LifeFloat exceeds 3.
    life = std::min(life, StartLife);
    redrawLifeBar();
    writeLifeText();
}

// The picture counters are left alone, so the next buttons carry on through their lists, while the
// button order starts again at the first.
void HealthScript::ResetGroundBtns() {
    SuperGroundAttacks = 0;
    SuperGroundBtnCounter = 0;
    for (auto* button : {&SuperGroundBtn1, &SuperGroundBtn2, &SuperGroundBtn3,
                         &SuperGroundBtn1_Passiv, &SuperGroundBtn2_Passiv, &SuperGroundBtn3_Passiv})
        if (engine::GameObject* b = button->get()) b->setActive(false);
}

// --- helpers -----------------------------------------------------------------------------

// A submission contest's ticks and taps do not count for the ground meter.
bool HealthScript::tapContestHurting() const {
    // Any missing link in this chain means no contest, and the hit then counts for the meter.
    auto* tackle = getComponent<fight::Tackle>();
    engine::GameObject* bar = tackle ? tackle->CornerMiniGame.get() : nullptr;
    auto* contest = bar ? bar->getComponent<fight::CornerMiniGame>() : nullptr;
    return contest && (contest->Player1_DMG_MiniGame || contest->Player2_DMG_MiniGame);
}

bool HealthScript::userBelow() const {
    auto* tackle = getComponent<fight::Tackle>();
    return tackle && tackle->Player1_LAY_On_Ground_Bool;
}

// Looks on the opponent's animator object first and falls back to the object carrying its health;
// null if neither has a Tackle.
fight::Tackle* HealthScript::opponentTackle() const {
    if (engine::Animator* other = OtherPlayerAnimC.get())
        if (auto* t = other->getComponent<fight::Tackle>()) return t;
    fight::HealthScript* other = opponentHealth();
    return other ? other->getComponent<fight::Tackle>() : nullptr;
}

// Kinds 3 and 4 keep the user, and the computer while the user lies below, at 5 % of the
// starting life and stand the fighters up.
void HealthScript::groundFloor() {
    // With a starting life of 200 the floor is 10, so a hit that leaves 4 is lifted back to 10,
    // and one that leaves exactly 10 changes nothing.
    float floor = StartLife * 0.05f;
    if (!(life < floor)) return;
    if (!userBelow() && AIBool) return;
    life = floor;
    if (fight::Tackle* other = opponentTackle()) other->GetOutOfGround_FromTop();
}

// Runs on the computer's instance, so the hits counted are those the computer takes. With
// GroundPunchIntervall2 at 5, four hits widen the bar and the fifth shows a button and empties it.
void HealthScript::groundMeter() {
    ++SuperGroundAttacks;
    if (SuperGroundAttacks >= GroundPunchIntervall2) {
        int n = SuperGroundBtnCounter;
        SuperGroundBtnCounter = n + 1;
        // Successive fills give buttons 1, 2, 3 and then 1 again, because the third case sets the
        // counter back to 0.
        int button = n == 0                       ? 1
                     : SuperGroundBtnCounter == 2 ? 2
                     : SuperGroundBtnCounter == 3 ? 3
                                                  : 0;
        bool below = userBelow();
        fight::InputScript* user = Other_Inputscript.get();
        switch (button) {
            case 1: {
                auto& b = below ? SuperGroundBtn1_Passiv : SuperGroundBtn1;
                // Tested before the button is switched on: one still showing from an earlier fill
                // adds a use to the user's count instead. Testing afterwards would count every
                // fill.
                if (showing(b) && user) ++user->SuperPunchAvaibleCounter;
                PlayParticleSound();
                if (below) {
                    if (engine::GameObject* o = b.get()) o->setActive(true);
                } else {
                    showWithNext(b.get(), Elbow_Images, Elbow_Images_Counter);
                }
                break;
            }
            case 2: {
                auto& b = below ? SuperGroundBtn2_Passiv : SuperGroundBtn2;
                if (showing(b) && user) ++user->SuperKicksAvaibleCounter;
                PlayParticleSound();
                if (below) {
                    if (engine::GameObject* o = b.get()) o->setActive(true);
                } else {
                    showWithNext(b.get(), Hammer_Images, Hammer_Images_Counter);
                }
                break;
            }
            case 3:
                if (below) {
                    PlayParticleSound();
                    if (engine::GameObject* o = SuperGroundBtn3_Passiv.get()) o->setActive(true);
                } else {
                    showWithNext(SuperGroundBtn3.get(), SubmissionImage, SubmissionImage_Counter);
                    PlayParticleSound();
                }
                SuperGroundBtnCounter = 0;
                break;
            default:
                break;
        }
        // Cleared before the width is set below, so a completed fill draws an empty bar.
        SuperGroundAttacks = 0;
    }
    if (engine::Image* image = GroundBarImage.get())
        if (auto* bar = image->getComponent<engine::RectTransform>())
            bar->setWidth(static_cast<float>(SuperGroundAttacks) * GroundBarMultiplicator);
}

void HealthScript::groundKnockout(int kind) {
    engine::Animator* own = PlayerAnimator.get();
    engine::Animator* other = OtherPlayerAnimC.get();
    for (engine::Animator* a : {own, other})
        if (a) a->SetInteger("GroundInt", 0);
    // Both kinds put the two fighters into the same submission pose, but only 500 replaces
    // KOInteger; 700 keeps the number already stored.
    if (kind == 500 || kind == 700) {
        for (engine::Animator* a : {own, other})
            if (a) a->SetInteger("SubmissionInt", 501);
        if (kind == 500) KOInteger = 501;
    } else {
        CheckAttackKoInt(KOInteger);
    }

    // The user's Tackle is the opponent's when this is the computer's instance, and this fighter's
    // own otherwise.
    fight::Tackle* userTackle = AIBool ? opponentTackle() : getComponent<fight::Tackle>();
    if (userTackle) userTackle->DeactivateGround();
    if (auto* tackle = getComponent<fight::Tackle>())
        if (engine::GameObject* meter = tackle->GroundBarGO.get()) meter->setActive(false);

    fight::FightEnding* ending = EndingS.get();
    if (ending) {
        if (kind == 1 || kind == 2)
            ending->TKO_Bool = true;
        else
            ending->WinnerBySubmission = true;
        // A defender caught in the clinch state ends as a knockout, overriding the submission
        // result just chosen.
        if (own && own->IsInState(4, "ClinchIdleDefnder")) {
            ending->WinnerBySubmission = false;
            ending->KO_Bool = true;
        }
        ending->EndingOnGroundBool = true;
    }
    // Removes any overshoot below zero, so the bar and text that GetLifeGround redraws after this
    // call show exactly 0.
    life = 0;
    CriticalInt = 0;
    CriticalCounter = 0;

    if (fight::Controller* c = Controller_Script.get()) c->setEnabled(false);
    if (fight::FightRounds* start = StartScriptS.get()) {
        if (auto* touch = start->getComponent<fight::TouchScript>()) touch->setEnabled(false);
        start->DisableInputScript();
    }
    fight::HealthScript* opponent = opponentHealth();
    if (auto* facing = getComponent<fight::LookAtScript>()) facing->setEnabled(false);
    if (opponent)
        if (auto* facing = opponent->getComponent<fight::LookAtScript>()) facing->setEnabled(false);
    // Finds the computer from either side, so its movement and attacks stop whether it won or
    // lost.
    engine::GameObject* computer =
        AIBool ? gameObject() : (opponent ? opponent->gameObject() : nullptr);
    if (computer) {
        if (auto* footwork = computer->getComponent<fight::AIMovement>())
            footwork->setEnabled(false);
        if (auto* combat = computer->getComponent<fight::AICombat>()) combat->setEnabled(false);
    }
    // The result flags and the winner are written before StartEndScene, so they are already in
    // place when the ending begins.
    if (AIBool && ending) ending->Player1WinsBool = true;
    if (ending) ending->StartEndScene(KOInteger);
    if (engine::GameObject* timer = TimerGO.get()) timer->setActive(false);
    DontCalcITonEndBool = true;
}

}  // namespace fight
