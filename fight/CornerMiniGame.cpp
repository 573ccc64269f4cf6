/*
 * Taps and physics steps work on one shared pair of values: CurrentSize, the fill in taps, and the
 * bar's height, which follows it. A starter raises its kind's flag, calls ResetMiniBar to empty
 * and show the bar, and then adjusts the time limit or counters. From there ButtonPushEnergy adds
 * fill, while FixedUpdate drains it, smooths the height and counts the time. A contest ends
 * through fullAtTap, fullAtTick, timeOut or endClinchByRegeneration, which read the kind flags to
 * choose the calls into the fighters' components, clear the flags they handle and hide the bar
 * when nothing holds it.
 */
#include "fight/CornerMiniGame.h"

#include <algorithm>

#include "fight/HealthScript.h"
#include "fight/LookAtScript.h"
#include "fight/Tackle.h"
#include "fight/FightCamera.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace fight {

namespace {

// Looks the component up afresh on every call and gives null both for an empty handle and for an
// object without a T, so callers need a single test.
template <typename T>
T* on(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

CornerMiniGame::CornerMiniGame() = default;

// --- creation --------------------------------------------------------------------------

void CornerMiniGame::Awake() {
    // The height must be read into MaxSizeF before setBarHeight(0) wipes it, since the scene's bar
    // size is the only source of the full height. With a bar 400 high and IntervallGet 20,
    // SizeMultiplicator becomes 20 per tap. An IntervallGet of zero gives 0 instead of a division
    // by zero.
    takeStartLives();
    CurrentSize = 0;
    if (engine::RectTransform* bar = barRect()) MaxSizeF = bar->sizeDelta().y;
    SizeMultiplicator = IntervallGet > 0 ? MaxSizeF / IntervallGet : 0.0f;
    setBarHeight(0);
    Player1DmgMiniGame_Counter = 1;
    // An object first shown by a start wakes during that show and must stay shown.
    if (!showingForStart_) hideBar();
}

// The set-up writes both starting lives before the scene wakes; a scene built the other way
// round has them at the first start of a contest instead.
void CornerMiniGame::takeStartLives() {
    // Every starter calls this, so only the first success counts: a later change of StartLife is
    // not picked up, and a hold's damage already written to Damage_Tick_Player2 is not overwritten
    // from here.
    if (livesTaken_) return;
    HealthScript* p1 = on<HealthScript>(Player_1);
    HealthScript* p2 = on<HealthScript>(Player_2);
    // Both lives are taken together or not at all. If either fighter is absent or its StartLife is
    // still zero, livesTaken_ stays false and the next starter tries again.
    if (!p1 || !p2 || !(p1->StartLife > 0) || !(p2->StartLife > 0)) return;
    MaxHealth_Player1 = p1->StartLife;
    MaxHealth_Player2 = p2->StartLife;
    // One tick is a 150th of the starting life, so a StartLife of 300 gives 2.
    Damage_Tick_Player1 = MaxHealth_Player1 / 150.0f;
    Damage_Tick_Player2 = MaxHealth_Player2 / 150.0f;
    livesTaken_ = true;
}

// --- the bar ---------------------------------------------------------------------------

engine::RectTransform* CornerMiniGame::barRect() const {
    engine::Image* image = ProgressBarImg.get();
    return image ? image->getComponent<engine::RectTransform>() : nullptr;
}

float CornerMiniGame::BarHeight() const {
    // Reads the rectangle itself, not CurrentSize: while the smoothing runs the two differ.
    // Without a bar the result is 0.
    engine::RectTransform* bar = barRect();
    return bar ? bar->sizeDelta().y : 0.0f;
}

// A height written at once replaces the smoothing's motion: the kept velocity would otherwise
// carry the bar past its target, up to a full bar nobody tapped.
void CornerMiniGame::setBarHeight(float height) {
    if (engine::RectTransform* bar = barRect()) {
        engine::Vector2 size = bar->sizeDelta();
        bar->setSizeDelta(engine::Vector2(size.x, height));
    }
    ZeroV = engine::Vector2(0, 0);
}

void CornerMiniGame::showBar() {
    // The flag is up only around setActive, because the first activation runs Awake inside that
    // call. Awake reads the flag there and leaves the object shown.
    showingForStart_ = true;
    gameObject()->setActive(true);
    showingForStart_ = false;
}

void CornerMiniGame::hideBar() { gameObject()->setActive(false); }

// The bar stays while a submission or the clinch still runs.
void CornerMiniGame::hideBarUnlessHeld() {
    if (Player1_DMG_MiniGame || Player2_DMG_MiniGame || Clich_Stay_Event) return;
    Player1DmgMiniGame_Counter = 1;
    hideBar();
}

void CornerMiniGame::ResetMiniBar() {
    // Starters must write their own CompleteEventTime, EventTimer or Player1DmgMiniGame_Counter
    // after this call. It puts the limit back to 2.5 and the clock to 0, and the Awake that a
    // first show can trigger sets the counter to 1.
    timer = 0;
    CurrentSize = 0;
    EventTimer = 0;
    CompleteEventTime = 2.5f;
    setBarHeight(0);
    showBar();
}

void CornerMiniGame::ResetMiniBarAll() {
    // Drops these kinds without running any of their outcomes: no fighter, camera or tutorial call
    // is made for them. The bar is then shown empty.
    Player1_DMG_MiniGame = false;
    Player2_DMG_MiniGame = false;
    AI_TackleDownBool = false;
    PlayerTackleDown = false;
    PlayerGetTackledContinue = false;
    PlayerPlayer_On_Ground = false;
    ResetMiniBar();
}

// --- starters --------------------------------------------------------------------------------

void CornerMiniGame::StartMiniGameTackleDown() {
    takeStartLives();
    PlayerTackleDown = true;
    // The counter multiplies the drain, so each further attempt is harder to fill. A timeout takes
    // 2 off again, down to 0 at the lowest.
    I_TackledownCounter += 1;
    ResetMiniBar();
    if (TutorialBool) {
        // Starting the clock at -100 puts the 2.5 second limit 102.5 seconds away, which leaves a
        // learner time to read. It has to follow ResetMiniBar, which zeroes the clock.
        EventTimer = -100;
        tellTutorial("FreezeTutorial_TakeDown");
    }
}

void CornerMiniGame::AI_TackleDown() {
    takeStartLives();
    // Drain strength of the defence. From the default of 1 the first contest runs at 2 and the
    // next at 3, unless fullAtTick has taken 2 off in between; the tutorial fixes it at 6.
    AI_TackleStrength += 1;
    if (TutorialBool) AI_TackleStrength = 6;
    AI_TackleDownBool = true;
    ResetMiniBar();
}

void CornerMiniGame::StartStay_Clinch_Attacker(bool Player_Attacker) {
    takeStartLives();
    if (TutorialBool) tellTutorial("FreezeTutorial_Clinch");
    // Regeneration starts at full power with nothing yet given. ButtonPushEnergy lowers the power
    // as the bar rises, and FixedUpdate adds up what was given in Regend_Max_Life.
    RegenPowerClinch_AI = 1.25f;
    Regend_Max_Life = 0;
    // The drain strength goes round in a cycle. From the default of 2, successive clinches run at
    // 3, 4, 2, 3 and so on, because 5 wraps back to 2.
    ClinchInt_Player_Clinch_Attacker += 1;
    if (ClinchInt_Player_Clinch_Attacker > 4) ClinchInt_Player_Clinch_Attacker = 2;
    Player1_Started_Clinch = Player_Attacker;
    shake(true);
    Clich_Stay_Event = true;
    ResetMiniBar();
    CompleteEventTime = 3.75f;
}

void CornerMiniGame::StartMiniGameDMG_Player1() {
    takeStartLives();
    Player1_DMG_MiniGame = true;
    ResetMiniBar();
    CompleteEventTime = 5;
    // Serves as the fixed drain counter of this kind in FixedUpdate; the endings put it back to 1.
    Player1DmgMiniGame_Counter = 4;
    // A raised hold flag replaces the damage per tap with that hold's own value and is used up
    // here, so it cannot carry over into the next submission. With no flag raised,
    // Damage_Tick_Player2 keeps its last value.
    if (ArmBarBool) {
        Damage_Tick_Player2 = ArmbarDmg_P1;
        ArmBarBool = false;
    }
    if (KneeBarBool) {
        Damage_Tick_Player2 = KneeBarDmg_P1;
        KneeBarBool = false;
    }
    if (GuitineBool) {
        Damage_Tick_Player2 = GuitineDmg_P1;
        GuitineBool = false;
    }
}

void CornerMiniGame::StartMiniGameDMG_Player2() {
    takeStartLives();
    Player2_DMG_MiniGame = true;
    ResetMiniBar();
    // The limit is doubled from the usual 2.5 seconds, and must be set after ResetMiniBar to hold.
    CompleteEventTime = 5;
    if (ArmBarBool) {
        Damage_Tick_Player2 = ArmbarDmg_P2;
        ArmBarBool = false;
    }
    if (KneeBarBool) {
        Damage_Tick_Player2 = KneeBarDmg_P2;
        KneeBarBool = false;
    }
    if (GuitineBool) {
        Damage_Tick_Player2 = GuitineDmg_P2;
        GuitineBool = false;
    }
}

void CornerMiniGame::StartContinueMiniGame() {
    takeStartLives();
    if (engine::GameObject* buttons = GroundButtons.get()) buttons->setActive(false);
    PlayerGetTackledContinue = true;
    // Each further escape drains harder. A timeout takes 2 off with no floor, so the counter can
    // reach zero or less, which drain treats as no drain. The tutorial holds it at 1 and pushes
    // the time limit far away.
    PlayerGetTackledContinue_Counter += 1;
    if (TutorialBool) PlayerGetTackledContinue_Counter = 1;
    ResetMiniBar();
    if (TutorialBool) EventTimer = -100;
}

void CornerMiniGame::StartContinueMiniGame_Player_On_Ground() {
    takeStartLives();
    if (engine::GameObject* buttons = GroundButtons.get()) buttons->setActive(false);
    PlayerPlayer_On_Ground = true;
    // This counter runs downwards, so the contest gets easier each time until it wraps. From the
    // default of 4, the starts run at 3, 2, 1 and then 4 again. The tutorial sets 0, which stops
    // the drain completely.
    Player_On_Ground_Counter -= 1;
    if (Player_On_Ground_Counter <= 0) Player_On_Ground_Counter = 4;
    if (TutorialBool) Player_On_Ground_Counter = 0;
    ResetMiniBar();
    if (TutorialBool) tellTutorial("FreezeGround_bottom_Clinch_Hints");
}

// --- the tap ----------------------------------------------------------------------------------

void CornerMiniGame::ButtonPushEnergy() {
    // The tap jumps the bar straight to the new fill instead of waiting for the smoothing, so the
    // fullness test below sees this tap at once.
    CurrentSize += 1;
    setBarHeight(CurrentSize * SizeMultiplicator);

    // In the player's submission every tap hurts the computer's fighter. LifeFloat carries the
    // amount and must be written before GetLifeGround is called. With a damage tick of 2 and a
    // MultiplyDmgValue of 1, a tap passes 2.2; without a Tackle component the amount is 0.
    if (Player1_DMG_MiniGame) {
        HealthScript* computer = on<HealthScript>(Player_2);
        Tackle* computerTackle = on<Tackle>(Player_2);
        if (computer) {
            float factor = computerTackle ? computerTackle->MultiplyDmgValue : 0.0f;
            computer->LifeFloat = 1.1f * Damage_Tick_Player2 * factor;
            computer->GetLifeGround(500);
        }
    }
    // What a tap does in the clinch depends on who began it. If the player did, it passes 1.25 of
    // a 150th of the player's StartLife to UpdateLife, or 2.5 for a life of 300. Otherwise it
    // weakens the computer's regeneration: power 1.25 with an empty bar, 0.75 at half and 0.25
    // when full.
    if (Clich_Stay_Event) {
        if (Player1_Started_Clinch) {
            if (HealthScript* player = on<HealthScript>(Player_1)) {
                player->LifeFloat = player->StartLife / 150.0f * 1.25f;
                player->UpdateLife();
            }
        } else {
            RegenPowerClinch_AI = MaxSizeF > 0 ? 1.25f - BarHeight() / MaxSizeF : 1.25f;
        }
    }
    // The test is strict: with IntervallGet 20 and no drain, 20 taps only reach the top and the
    // 21st passes it. The height is then cut back to MaxSizeF, but CurrentSize keeps the surplus.
    if (!(BarHeight() > MaxSizeF)) return;
    setBarHeight(MaxSizeF);
    fullAtTap();
}

// Outcomes of a bar filled by a tap. The clinch and the player's own submission have no branch
// here, so for them the bar stays up and the contest goes on. A clinch can still end at the next
// tick, once the smoothing has carried the height past the top towards the surplus fill.
void CornerMiniGame::fullAtTap() {
    Tackle* playerTackle = on<Tackle>(Player_1);
    Tackle* computerTackle = on<Tackle>(Player_2);
    if (PlayerTackleDown) {
        if (playerTackle) playerTackle->ContinueGround();
        PlayerTackleDown = false;
    }
    // The player has fought off the computer's takedown: both fighters turn to each other again
    // and both animators get the rejection.
    if (AI_TackleDownBool) {
        AI_TackleDownBool = false;
        faceAgain();
        if (computerTackle) computerTackle->EndGroundDelay(1.4f);
        setBothBool("RejectTacle", true);
    }
    // The player has escaped. EndGroundDelay is called with 1.75 first and then again for certain
    // SubmissionEventInt codes: 1.95 for code 1, and 0.75 for codes 0, 4 and 5.
    if (Player2_DMG_MiniGame) {
        setBoth("SubmissionInt", 500);
        if (computerTackle) computerTackle->EndGroundDelay(1.75f);
        Player2_DMG_MiniGame = false;
        if (computerTackle) {
            if (SubmissionEventInt == 1)
                computerTackle->EndGroundDelay(1.95f);
            else if (SubmissionEventInt == 4 || SubmissionEventInt == 5 || SubmissionEventInt == 0)
                computerTackle->EndGroundDelay(0.75f);
        }
        hideBar();
    }
    if (PlayerGetTackledContinue) {
        if (playerTackle) playerTackle->ContinueGroundDelay();
        PlayerGetTackledContinue = false;
        setBoth("SubmissionInt", 501);
    }
    if (PlayerPlayer_On_Ground) {
        setBoth("SubmissionInt", 500);
        if (playerTackle) playerTackle->EndGroundDelay(1.25f);
        PlayerPlayer_On_Ground = false;
        if (TutorialBool) tellTutorial("END_Ground");
    }
    hideBarUnlessHeld();
}

// --- every physics step while shown -------------------------------------------------------

void CornerMiniGame::FixedUpdate() {
    float dt = engine::Time::fixedDeltaTime();
    timer += dt;
    // Drains, regeneration and the tick's fullness test run once per Interval, not once per
    // physics step. The timer restarts from 0, so any time beyond the Interval is dropped.
    if (timer > Interval) {
        // In a clinch the computer began, each tick passes power x StartLife / 200 to its
        // UpdateLife. The clinch ends once the sum exceeds 15 % of StartLife. With a life of 200
        // and no taps that is 1.25 per tick against a limit of 30, so the 25th tick ends it; taps
        // slow it down.
        if (Clich_Stay_Event && !Player1_Started_Clinch) {
            if (HealthScript* computer = on<HealthScript>(Player_2)) {
                float regen = RegenPowerClinch_AI * computer->StartLife / 200.0f;
                computer->LifeFloat = regen;
                Regend_Max_Life += regen;
                computer->UpdateLife();
                if (Regend_Max_Life > 0.15f * computer->StartLife) endClinchByRegeneration();
            }
        }
        // The kinds differ only in factor and counter. Each drain changes CurrentSize alone; the
        // visible height sinks later, through the smoothing below.
        if (Player1_DMG_MiniGame) drain(0.85f, 4);
        if (PlayerGetTackledContinue) drain(0.85f, PlayerGetTackledContinue_Counter);
        if (PlayerPlayer_On_Ground) drain(0.85f, Player_On_Ground_Counter);
        if (PlayerTackleDown) drain(0.85f, I_TackledownCounter);
        if (AI_TackleDownBool) drain(0.85f, AI_TackleStrength);
        // Here the damage comes with the tick rather than with a tap, so the player keeps taking
        // it until the bar is filled or the time runs out.
        if (Player2_DMG_MiniGame) {
            drain(2.5f, 1);
            if (HealthScript* player = on<HealthScript>(Player_1)) {
                Tackle* playerTackle = on<Tackle>(Player_1);
                float factor = playerTackle ? playerTackle->MultiplyDmgValue : 0.0f;
                player->LifeFloat = RegenPowerClinch_AI * 0.5f * Damage_Tick_Player1 * factor;
                player->GetLifeGround(500);
            }
        }
        if (Clich_Stay_Event) drain(0.75f, ClinchInt_Player_Clinch_Attacker);
        // A strong drain can take more than the whole fill, for example when HardTime x counter x
        // factor exceeds IntervallGet.
        if (CurrentSize < 0) CurrentSize = 0;
        timer = 0;
        // The height drops to 0 before the outcomes run. If a submission keeps the bar up, it
        // climbs again from the bottom towards CurrentSize, which is not reset here.
        if (BarHeight() > MaxSizeF) {
            setBarHeight(0);
            fullAtTick();
        }
    }

    // Moves the height towards the current fill with a smoothing time of one second. ZeroV carries
    // the speed from step to step, so it must last between calls and be cleared whenever the
    // height is set directly.
    if (engine::RectTransform* bar = barRect()) {
        engine::Vector2 size = bar->sizeDelta();
        engine::Vector2 target(size.x, CurrentSize * SizeMultiplicator);
        bar->setSizeDelta(
            engine::Vector2::SmoothDamp(size, target, ZeroV, 1.0f, engine::Mathf::Infinity, dt));
    }

    EventTimer += dt;
    // Time runs out only while the bar is below full. A bar standing at the top is left for the
    // tick to settle, and if it sinks first the timeout follows on that step.
    if (EventTimer > CompleteEventTime && BarHeight() < MaxSizeF) {
        EventTimer = 0;
        timeOut();
    }
}

// One drain of factor x HardTime x counter: the fill shrinks in proportion to itself. A
// counter at or below zero (the keep-top and defence counters have no floor) stops the drain
// instead of turning it into a fill the player never tapped.
void CornerMiniGame::drain(float factor, float counter) {
    // Guards the division below; without a positive IntervallGet the fill is left alone.
    if (!(IntervallGet > 0)) return;
    // With a fill of 10, IntervallGet 20, HardTime 1, counter 4 and factor 0.85, the change is 0.5
    // x 4 x -0.85 = -1.7, leaving 8.3. A smaller fill loses less, so the first taps are the
    // easiest to keep.
    float change = (CurrentSize / IntervallGet) * HardTime * counter * -factor;
    if (change < 0) CurrentSize += change;
}

// Called from inside the tick. Clearing Clich_Stay_Event here also makes the rest of that same
// tick skip the clinch drain.
void CornerMiniGame::endClinchByRegeneration() {
    shake(false);
    Clich_Stay_Event = false;
    Regend_Max_Life = 0;
    setBoth("SubmissionInt", 500);
    // Of the clinch's endings, this is the one that also takes 4 off the computer's
    // CriticalCounter.
    if (HealthScript* computer = on<HealthScript>(Player_2)) computer->CriticalCounter -= 4;
    if (Tackle* playerTackle = on<Tackle>(Player_1)) playerTackle->EndGroundDelay(0.35f);
    if (TutorialBool) tellTutorial("EndOf_Clinch_Event_Tutorial");
    hideBar();
}

// Outcomes of a bar found above full at a tick, which the smoothing can bring about without a new
// tap. Unlike fullAtTap it settles the clinch, and it has no branch for either submission, so
// those stay on screen and run on.
void CornerMiniGame::fullAtTick() {
    Tackle* playerTackle = on<Tackle>(Player_1);
    Tackle* computerTackle = on<Tackle>(Player_2);
    if (PlayerTackleDown) {
        if (playerTackle) playerTackle->ContinueGround();
        PlayerTackleDown = false;
    }
    if (Clich_Stay_Event) {
        shake(false);
        if (playerTackle) playerTackle->EndGroundDelay(0.35f);
        setBoth("SubmissionInt", 500);
        if (TutorialBool) tellTutorial("EndOf_Clinch_Event_Tutorial");
        Clich_Stay_Event = false;
    }
    // This way of winning the defence makes the computer's next takedown easier: a strength of 3
    // falls to 1, and the next start raises it to 2. There is no floor, and drain copes with
    // values at or below zero.
    if (AI_TackleDownBool) {
        groundCameraOff();
        if (computerTackle) computerTackle->EndGroundDelay(1.25f);
        AI_TackleDownBool = false;
        AI_TackleStrength -= 2;
    }
    if (PlayerGetTackledContinue) {
        if (playerTackle) playerTackle->ContinueGroundDelay();
        PlayerGetTackledContinue = false;
        setBoth("SubmissionInt", 501);
    }
    if (PlayerPlayer_On_Ground) {
        if (playerTackle) playerTackle->EndGround();
        setBoth("SubmissionInt", 500);
        PlayerPlayer_On_Ground = false;
        if (TutorialBool) tellTutorial("END_Ground");
    }
    hideBarUnlessHeld();
}

// The time limit decides against a player who had to fill the bar: the player's takedown is
// rejected, the computer's goes through, the top position is lost and the bottom position
// continues. All seven kind flags are down afterwards, so the bar can be hidden without asking
// hideBarUnlessHeld.
void CornerMiniGame::timeOut() {
    Tackle* playerTackle = on<Tackle>(Player_1);
    Tackle* computerTackle = on<Tackle>(Player_2);
    if (PlayerTackleDown) {
        groundCameraOff();
        if (playerTackle) playerTackle->EndGroundDelay(1.4f);
        faceAgain();
        setBothBool("RejectTacle", true);
        PlayerTackleDown = false;
        // Eases the next attempt after a failure: 3 becomes 1, while 1 becomes 0 rather than -1.
        I_TackledownCounter = std::max(I_TackledownCounter - 2, 0);
    }
    if (Clich_Stay_Event) {
        setBoth("SubmissionInt", 500);
        if (playerTackle) playerTackle->EndGroundDelay(0.35f);
        shake(false);
        Clich_Stay_Event = false;
        if (TutorialBool) tellTutorial("EndOf_Clinch_Event_Tutorial");
    }
    // The computer's takedown succeeds: the ground fight continues first, and its position is
    // corrected after that.
    if (AI_TackleDownBool) {
        groundCameraOff();
        if (computerTackle) {
            computerTackle->ContinueGround();
            computerTackle->Correcty_MY_POSITION();
        }
        AI_TackleDownBool = false;
    }
    if (PlayerGetTackledContinue) {
        setBoth("SubmissionInt", 500);
        groundCameraOff();
        if (playerTackle) playerTackle->EndGroundDelay(1.75f);
        PlayerGetTackledContinue = false;
        PlayerGetTackledContinue_Counter -= 2;
    }
    if (PlayerPlayer_On_Ground) {
        setBoth("SubmissionInt", 501);
        if (playerTackle) playerTackle->ContinueGround();
        PlayerPlayer_On_Ground = false;
    }
    // Both submissions end alike on time, whoever applied the hold. SubmissionEventInt picks the
    // delay and the side: codes 1, 4 and 5 go through the player's Tackle, code 0 through the
    // computer's.
    for (bool* running : {&Player1_DMG_MiniGame, &Player2_DMG_MiniGame}) {
        if (!*running) continue;
        groundCameraOff();
        setBoth("SubmissionInt", 500);
        if (SubmissionEventInt == 1) {
            if (playerTackle) playerTackle->EndGroundDelay(1.95f);
        } else if (SubmissionEventInt == 4 || SubmissionEventInt == 5) {
            if (playerTackle) playerTackle->EndGroundDelay(0.75f);
        } else if (SubmissionEventInt == 0) {
            if (computerTackle) computerTackle->EndGroundDelay(0.75f);
        }
        *running = false;
    }
    Player1DmgMiniGame_Counter = 1;
    hideBar();
}

// --- helpers --------------------------------------------------------------------------------

void CornerMiniGame::setBoth(const char* parameter, int value) {
    // Both animators must get the same value to stay in step. In this class SubmissionInt 500 goes
    // with ending the ground or clinch phase, and 501 with continuing it.
    for (auto* fighter : {&Player_1, &Player_2})
        if (auto* a = on<engine::Animator>(*fighter)) a->SetInteger(parameter, value);
}

void CornerMiniGame::setBothBool(const char* parameter, bool value) {
    for (auto* fighter : {&Player_1, &Player_2})
        if (auto* a = on<engine::Animator>(*fighter)) a->SetBool(parameter, value);
}

void CornerMiniGame::faceAgain() {
    // Restarts the facing timer of both fighters at 2, used after a rejected takedown.
    for (auto* fighter : {&Player_1, &Player_2})
        if (auto* facing = on<LookAtScript>(*fighter)) facing->TimerFloat = 2;
}

void CornerMiniGame::groundCameraOff() {
    if (fight::FightCamera* cam = MainCamScript.get()) cam->GroundBool = false;
}

void CornerMiniGame::shake(bool on) {
    // The clinch starter switches the shaking on, so every path that ends a clinch has to switch
    // it off again, or it would stay on after the contest.
    if (fight::FightCamera* cam = MainCamScript.get()) cam->CamShakingBool = on;
}

// The tutorial's receivers are called by name on the component of TutorialGO that has them.
void CornerMiniGame::tellTutorial(const char* method) {
    engine::GameObject* tutorial = TutorialGO.get();
    if (!tutorial) return;
    engine::Engine& engine = engine::Engine::current();
    // A component named TutorialScript takes the call whatever callMethod returns. Only without
    // one are the components tried in order, stopping at the first that accepts the method.
    if (engine::Component* lessons = tutorial->getComponent("TutorialScript")) {
        engine.callMethod(*lessons, method, {});
        return;
    }
    for (const auto& c : tutorial->components())
        if (c && engine.callMethod(*c, method, {})) return;
}

void CornerMiniGame::Reflect(engine::ClassBuilder<CornerMiniGame>& c) {
    // The strings are the names by which these methods can be called, so renaming a C++ method
    // does not change them, while editing a string breaks callers that use the old name.
    c.method("ButtonPushEnergy", &CornerMiniGame::ButtonPushEnergy)
        .method("StartMiniGameTackleDown", &CornerMiniGame::StartMiniGameTackleDown)
        .method("AI_TackleDown", &CornerMiniGame::AI_TackleDown)
        .method("StartStay_Clinch_Attacker", &CornerMiniGame::StartStay_Clinch_Attacker)
        .method("StartMiniGameDMG_Player1", &CornerMiniGame::StartMiniGameDMG_Player1)
        .method("StartMiniGameDMG_Player2", &CornerMiniGame::StartMiniGameDMG_Player2)
        .method("StartContinueMiniGame", &CornerMiniGame::StartContinueMiniGame)
        .method("StartContinueMiniGame_Player_On_Ground",
                &CornerMiniGame::StartContinueMiniGame_Player_On_Ground)
        .method("ResetMiniBar", &CornerMiniGame::ResetMiniBar)
        .method("ResetMiniBarAll", &CornerMiniGame::ResetMiniBarAll);
    // Every public data member is registered, running state included. The private guards
    // livesTaken_ and showingForStart_ are not, so they start false on each new object.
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
        .field("ClinchInt_Player_Clinch_Attacker",
               &CornerMiniGame::ClinchInt_Player_Clinch_Attacker)
        .field("Player1_Started_Clinch", &CornerMiniGame::Player1_Started_Clinch)
        .field("AI_TackleDownBool", &CornerMiniGame::AI_TackleDownBool)
        .field("PlayerTackleDown", &CornerMiniGame::PlayerTackleDown)
        .field("PlayerGetTackledContinue", &CornerMiniGame::PlayerGetTackledContinue)
        .field("PlayerGetTackledContinue_Counter",
               &CornerMiniGame::PlayerGetTackledContinue_Counter)
        .field("PlayerPlayer_On_Ground", &CornerMiniGame::PlayerPlayer_On_Ground)
        .field("Player_On_Ground_Counter", &CornerMiniGame::Player_On_Ground_Counter)
        .field("AI_TackleStrength", &CornerMiniGame::AI_TackleStrength)
        .field("SubmissionEventInt", &CornerMiniGame::SubmissionEventInt);
}

ENGINE_REGISTER(CornerMiniGame);

}  // namespace fight
