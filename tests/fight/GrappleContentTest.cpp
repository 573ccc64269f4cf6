// The grappling content: the fighter controller's grapple and ground states with their
// transitions and clip events, and the grapple rig's objects and references.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fight/AICombat.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/GrappleRig.h"
#include "fight/HealthScript.h"
#include "fight/InputScript.h"
#include "fight/LookAtScript.h"
#include "fight/RandomGround.h"
#include "fight/RandomRage.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/ClassInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Resources.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight_test::FightScene;

namespace {

// Index of the layer that holds the grapple states, counted from zero. It serves both as an index
// into the controller asset and as the layer number given to a running animator, so the two must
// agree.
constexpr int kSpecials = 4;

// Throws when the asset cannot be loaded, so a test stops with a readable message instead of
// reading through null. Callers keep references into the returned controller, not copies.
const AnimatorController& fighterController() {
    auto* c = Resources::Load<AnimatorController>(fight::kFighterController);
    if (!c) throw std::runtime_error("no fighter controller");
    return *c;
}

const AnimatorControllerLayer& specials() {
    return fighterController().layers().at(static_cast<size_t>(kSpecials));
}

const AnimatorState& stateNamed(const AnimatorControllerLayer& layer, const std::string& name) {
    int i = layer.findState(name);
    // A failed search gives a negative index; without this check the cast would turn it into a
    // huge number and at() would fail without saying which state was absent.
    if (i < 0) throw std::runtime_error("no state " + name);
    return layer.states.at(static_cast<size_t>(i));
}

// A transition of `from` (or of the layer's any-state list) to `to` whose conditions test
// `parameter` (with `threshold` when it is not NaN); an empty parameter means a plain exit.
bool reaches(const AnimatorControllerLayer& layer, const std::string& from,
             const std::string& parameter, float threshold, const std::string& to) {
    // One matching condition is enough, even if the transition has others beside it, so a pass
    // does not prove that the parameter alone causes the change. With an empty parameter the
    // threshold plays no part.
    auto fits = [&](const AnimatorStateTransition& t) {
        if (t.destination != to) return false;
        if (parameter.empty()) return t.conditions.empty() && t.hasExitTime;
        return std::any_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) {
            return c.parameter == parameter && (std::isnan(threshold) || c.threshold == threshold);
        });
    };
    // stateNamed() throws for an unknown `from`, so a misspelt source is caught even where an
    // any-state transition would fit.
    const auto& own = stateNamed(layer, from).transitions;
    // The state's own transitions come first. The any-state list counts as well because it applies
    // whatever state is current, so an entry there satisfies a case regardless of its `from`.
    if (std::any_of(own.begin(), own.end(), fits)) return true;
    return std::any_of(layer.anyStateTransitions.begin(), layer.anyStateTransitions.end(), fits);
}

constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

// Names stay in the order the clip stores its events, and the tests compare positions in this list
// as the order of events. A state without a clip gives an empty list.
std::vector<std::string> eventNames(const AnimatorState& s) {
    std::vector<std::string> names;
    if (s.clip)
        for (const AnimationEvent& e : s.clip->events()) names.push_back(e.functionName);
    return names;
}

// Index of the first event named `name`, or -1.
int indexOf(const std::vector<std::string>& names, const std::string& name) {
    // When a clip sends the same event more than once, the first position counts. The -1 for an
    // absent name is smaller than any position, so a plain less-than with it on the left would
    // pass; check for presence first.
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

const AnimationEvent* firstEvent(const AnimatorState& s, const std::string& name) {
    // Null means no clip or no such event. Otherwise the pointer leads into the clip's own event
    // list, so it must not outlive the clip.
    if (!s.clip) return nullptr;
    for (const AnimationEvent& e : s.clip->events())
        if (e.functionName == name) return &e;
    return nullptr;
}

// The transition test requires each of these states to have a way to stand up and a way into the
// knockout, so a new top state belongs here too. Spelling must match the controller, spaces
// included.
const std::vector<std::string> kTopGround = {
    "IdleAttacker",      "GroundLeftJab",       "Ground_RightJab",      "GroundHammerLeft",
    "GroundHammerRight", "ElbowLeft",           "ElbowRight",           "ClinchIdleA",
    "ArmBarLooped",      "KneeBarAttackerIdle", "Guitine Attacker Idle"};
const std::vector<std::string> kBottomGround = {
    "IdleDefender",       "LeftPunchDefender",   "RightPunchDefender",
    "PassivGroundLeft",   "PassivGroundRight",   "ClinchIdleP",
    "ArmBarLoppedPassiv", "KneeBarDefenderIdle", "GuitineDefenderIdle"};

}  // namespace

class GrappleContent : public testing_support::EngineTest {};

// Every layer-4 state the fight code tests by name exists, letter for letter.
TEST_F(GrappleContent, EveryStateTheFightTestsExists) {
    const auto& layer = specials();
    for (const char* name : {"New State",           "IdleAttacker",        "IdleDefender",
                             "ClinchIdleA",         "ClinchIdleP",         "ClinchIdleDefnder",
                             "LeftPunchDefender",   "RightPunchDefender",  "GroundLeftJab",
                             "Ground_RightJab",     "GroundHammerLeft",    "GroundHammerRight",
                             "ElbowLeft",           "ElbowRight",          "PassivGroundLeft",
                             "PassivGroundRight",   "ArmBarLooped",        "ArmBarLoppedPassiv",
                             "KneeBarAttackerIdle", "KneeBarDefenderIdle", "Guitine Attacker Idle",
                             "GuitineDefenderIdle"})
        EXPECT_GE(layer.findState(name), 0) << name;
    EXPECT_EQ(layer.states.at(static_cast<size_t>(layer.defaultState)).name, "New State");
    // Layer 7 has to begin with weight 0, so that its states do not affect the pose until
    // something raises it.
    const auto& overlay = fighterController().layers().at(7);
    EXPECT_EQ(overlay.states.at(static_cast<size_t>(overlay.defaultState)).name, "New State");
    EXPECT_FLOAT_EQ(overlay.defaultWeight, 0.0f);
}

// Each trigger and GrappleCode leads where the fight code expects, from the states it is set in.
TEST_F(GrappleContent, TriggersAndCodesReachTheirStates) {
    const auto& l = specials();
    // One expected arrow. The source matters because the same code leads to different places:
    // SubmissionInt 501 goes from ClinchIdleDefnder to ClinchKnockedOut, but from ArmBarLooped to
    // IdleAttacker.
    struct Case {
        std::string from, parameter;
        float threshold;
        std::string to;
    };
    // Rows with an empty parameter expect the state to leave by itself at its exit time. Rows with
    // a name and kAny are for triggers, which carry no number to compare.
    std::vector<Case> cases = {
        // Takedowns end in the ground idles.
        {"SlamAttacker", "", kAny, "IdleAttacker"},
        {"SlamDefender", "", kAny, "IdleDefender"},
        {"TripTakeDownAttacker", "", kAny, "IdleAttacker"},
        {"SlamAttacker", "RejectTacle", kAny, "TakedownRejected"},
        {"ThrowDownDefender", "RejectTacle", kAny, "TakedownRejected"},
        {"TakedownRejected", "", kAny, "New State"},
        // Clinches and the special sequence.
        {"New State", "SubmissionInt", 200, "ClinchAttacker"},
        {"New State", "SubmissionInt", 201, "ClinchDefender"},
        {"New State", "SubmissionInt", 202, "ClinchKneeAttacker"},
        {"New State", "SubmissionInt", 203, "ClinchIdleDefnder"},
        {"ClinchAttacker", "SubmissionInt", 500, "ClinchRelease"},
        {"ClinchIdleDefnder", "SubmissionInt", 500, "ClinchRelease"},
        {"ClinchIdleDefnder", "SubmissionInt", 501, "ClinchKnockedOut"},
        {"ClinchRelease", "", kAny, "New State"},
        {"New State", "SubmissionInt", 5, "SpecialSequenceAttacker"},
        {"New State", "SubmissionInt", 6, "SpecialSequenceDefender"},
        {"SpecialSequenceAttacker", "", kAny, "Guitine Attacker Idle"},
        {"SpecialSequenceDefender", "", kAny, "GuitineDefenderIdle"},
        // Top strikes; one press from the idle sets both jab triggers and chains them.
        {"IdleAttacker", "GroundJabLeft", kAny, "GroundLeftJab"},
        {"IdleAttacker", "GroundJabRight", kAny, "Ground_RightJab"},
        {"GroundLeftJab", "GroundJabRight", kAny, "Ground_RightJab"},
        {"Ground_RightJab", "GroundJabLeft", kAny, "GroundLeftJab"},
        {"IdleAttacker", "GRHammerLeft", kAny, "GroundHammerLeft"},
        {"IdleAttacker", "GRHammerRight", kAny, "GroundHammerRight"},
        {"IdleAttacker", "GRElbowLeft", kAny, "ElbowLeft"},
        {"IdleAttacker", "GRElbowRight", kAny, "ElbowRight"},
        {"GroundHammerRight", "", kAny, "IdleAttacker"},
        {"ElbowLeft", "", kAny, "IdleAttacker"},
        // Bottom punches alternate; the ground reactions.
        {"IdleDefender", "GroundJabLDefender", kAny, "LeftPunchDefender"},
        {"IdleDefender", "GroundJabRDefender", kAny, "RightPunchDefender"},
        {"LeftPunchDefender", "GroundJabRDefender", kAny, "RightPunchDefender"},
        {"RightPunchDefender", "GroundJabLDefender", kAny, "LeftPunchDefender"},
        {"IdleDefender", "Passiv", 130, "PassivGroundLeft"},
        {"IdleDefender", "Passiv", 131, "PassivGroundRight"},
        {"IdleDefender", "Passiv", 132, "PassivGroundRight"},
        {"IdleAttacker", "Passiv", 130, "GroundHitTop"},
        {"PassivGroundLeft", "", kAny, "IdleDefender"},
        {"New State", "GroundInt", 202, "IdleAttacker"},
        {"New State", "GroundInt", 201, "IdleDefender"},
        // Holds: after their entry, the looped idle.
        {"ArmbarAttacker", "", kAny, "ArmBarLooped"},
        {"ArmbarDefender", "", kAny, "ArmBarLoppedPassiv"},
        {"KneebarAttacker", "", kAny, "KneeBarAttackerIdle"},
        {"KneebarDefender", "", kAny, "KneeBarDefenderIdle"},
        {"GuitineAttacker", "", kAny, "Guitine Attacker Idle"},
        {"GuitineDefender", "", kAny, "GuitineDefenderIdle"},
        {"ArmBarLooped", "SubmissionInt", 501, "IdleAttacker"},
        {"KneeBarDefenderIdle", "SubmissionInt", 501, "IdleDefender"},
        // Escape and reversal scrambles.
        {"IdleAttacker", "GroundClinchBottom", kAny, "GroundClinchBottom"},
        {"IdleDefender", "GroundClinchTop", kAny, "GroundClinchTop"},
        {"New State", "GroundClinchBottom", kAny, "GroundClinchBottom"},
        {"GroundClinchBottom", "", kAny, "ClinchIdleP"},
        {"GroundClinchTop", "", kAny, "ClinchIdleA"},
        {"ClinchIdleP", "SubmissionInt", 501, "IdleDefender"},
        {"ClinchIdleA", "SubmissionInt", 501, "GroundClinchBackTop"},
        // The reset's instant stand-ups, from every state it tests.
        {"ElbowRight", "InstantTransitionClinchTop", kAny, "InstantTransitionClinchTop"},
        {"PassivGroundRight", "InstantTransitionClinchBottom", kAny,
         "InstantTransitionClinchBottom"},
        {"InstantTransitionClinchTop", "", kAny, "New State"},
        {"GroundStandUpTop", "", kAny, "New State"},
        {"GroundStandUpBottom", "", kAny, "New State"},
        {"GroundKOBottom", "", kAny, "GroundKOBottomIdle"},
        {"GroundKOTop", "", kAny, "New State"},
    };
    // Takedowns and holds start after a re-initialisation, on a trigger named after the state.
    for (const char* entry :
         {"SlamAttacker", "SlamDefender", "ThrowDownAttacker", "ThrowDownDefender",
          "TripTakeDownAttacker", "TripTakeDownDefender", "ArmbarAttacker", "ArmbarDefender",
          "KneebarAttacker", "GuitineAttacker"})
        cases.push_back({"New State", entry, kAny, entry});
    // Both sides answer 500 with their own stand-up, so the state a fighter is in decides which
    // one plays. The knockout codes differ, 603 for the top and 602 for the bottom. The eleven top
    // states add 22 rows here and the nine bottom states add 18 below.
    for (const std::string& s : kTopGround) {
        cases.push_back({s, "SubmissionInt", 500, "GroundStandUpTop"});
        cases.push_back({s, "SubmissionInt", 603, "GroundKOTop"});
    }
    for (const std::string& s : kBottomGround) {
        cases.push_back({s, "SubmissionInt", 500, "GroundStandUpBottom"});
        cases.push_back({s, "SubmissionInt", 602, "GroundKOBottom"});
    }
    for (const Case& c : cases)
        EXPECT_TRUE(reaches(l, c.from, c.parameter, c.threshold, c.to))
            << c.from << " --" << c.parameter << "--> " << c.to;
}

// Clips call only registered methods of the fight classes, in an order that reads well.
TEST_F(GrappleContent, TakedownClipsSendTheirEventsInOrder) {
    const auto& l = specials();
    const struct {
        const char* attacker;
        // The number the clip's damage event must carry. The event name is the same in the three
        // clips, so this number tells the takedowns apart.
        int index;
    } takedowns[] = {{"SlamAttacker", 0}, {"ThrowDownAttacker", 1}, {"TripTakeDownAttacker", 2}};
    for (const auto& t : takedowns) {
        SCOPED_TRACE(t.attacker);
        const AnimatorState& s = stateNamed(l, t.attacker);
        auto names = eventNames(s);
        // A missing event is -1, and each comparison below asks for a position above one already
        // checked, so asserting the grab is enough: with freeze at -1, grab < freeze fails. Impact
        // and damage are not ordered against each other; both just have to fall between freeze and
        // ground.
        int grab = indexOf(names, "PlayGrapSound"), freeze = indexOf(names, "RejectTacle"),
            impact = indexOf(names, "PlayGroundSound"), damage = indexOf(names, "TakeDownDamage"),
            ground = indexOf(names, "ActivateGroundLogic");
        ASSERT_GE(grab, 0);
        EXPECT_LT(grab, freeze);
        EXPECT_LT(freeze, impact);
        EXPECT_LT(impact, ground);
        EXPECT_LT(freeze, damage);
        EXPECT_LT(damage, ground);
        EXPECT_EQ(firstEvent(s, "TakeDownDamage")->intParameter, t.index);
        // Early freeze: the clip is slowed to 0.05 there while the contest runs 2.5 s.
        EXPECT_LT(firstEvent(s, "RejectTacle")->time, 0.5f);
        // 2.5 s at a speed of 0.05 uses up 0.125 s of the clip, and 0.2 s is margin, so the gap
        // must exceed 0.325 s. With a freeze at 0.4 s the damage has to come after 0.725 s; too
        // small a gap could let it land while the contest still runs.
        EXPECT_GT(firstEvent(s, "TakeDownDamage")->time - firstEvent(s, "RejectTacle")->time,
                  2.5f * 0.05f + 0.2f);
    }
}

TEST_F(GrappleContent, StrikeHoldAndStandUpClipsSendTheirEvents) {
    const auto& l = specials();
    // Each strike is paired with the event that closes it, which depends on the kind of strike:
    // left punches end with EndGroundPunch, right ones with EndRegularAttack, hammers and elbows
    // with EndOFGroundSpecial.
    const struct {
        const char* state;
        const char* end;
    } strikes[] = {
        {"GroundLeftJab", "EndGroundPunch"},        {"Ground_RightJab", "EndRegularAttack"},
        {"GroundHammerLeft", "EndOFGroundSpecial"}, {"GroundHammerRight", "EndOFGroundSpecial"},
        {"ElbowLeft", "EndOFGroundSpecial"},        {"ElbowRight", "EndOFGroundSpecial"},
        {"LeftPunchDefender", "EndGroundPunch"},    {"RightPunchDefender", "EndRegularAttack"}};
    for (const auto& k : strikes) {
        SCOPED_TRACE(k.state);
        const AnimatorState& s = stateNamed(l, k.state);
        auto names = eventNames(s);
        int hit = indexOf(names, "Player1GroundAttack");
        // Without this, an absent hit would pass as -1 in the next comparison. An absent end event
        // needs no check of its own, since no hit position is below -1.
        ASSERT_GE(hit, 0);
        EXPECT_LT(hit, indexOf(names, k.end));
        // These ground strikes pass a kind from 1 to 4; the clinch knee below uses the same event
        // with 700, so the argument separates them.
        int kind = firstEvent(s, "Player1GroundAttack")->intParameter;
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 4);
    }
    const AnimatorState& knee = stateNamed(l, "ClinchKneeAttacker");
    ASSERT_NE(firstEvent(knee, "Player1GroundAttack"), nullptr);
    EXPECT_EQ(firstEvent(knee, "Player1GroundAttack")->intParameter, 700);
    EXPECT_TRUE(knee.loop);

    for (const char* up : {"GroundStandUpTop", "GroundStandUpBottom", "ClinchRelease"}) {
        SCOPED_TRACE(up);
        auto names = eventNames(stateNamed(l, up));
        // The code is cleared once standing, after the rest.
        EXPECT_EQ(indexOf(names, "SubmissionEndOF"), static_cast<int>(names.size()) - 1);
        // The rest must begin before the colliders come back, and the check for rest >= 0 keeps an
        // absent event from passing as -1.
        int rest = indexOf(names, "ActivateRest"), colliders = indexOf(names, "ActivateColliders");
        EXPECT_GE(rest, 0);
        EXPECT_LT(rest, colliders);
        EXPECT_GE(indexOf(names, "StartFirstCorrectioN"), 0);
    }
    EXPECT_GE(indexOf(eventNames(stateNamed(l, "GroundStandUpTop")), "ExtraDelayEndGround"), 0);
    // The reset also runs at a round's end: its stand-ups leave the hitboxes off.
    for (const char* up : {"InstantTransitionClinchTop", "InstantTransitionClinchBottom"})
        EXPECT_EQ(indexOf(eventNames(stateNamed(l, up)), "ActivateColliders"), -1) << up;
    // These poses last until a code or trigger ends them, for an unknown time, so their clips must
    // loop rather than stop on the last frame.
    for (const char* loop :
         {"ArmBarLooped", "ArmBarLoppedPassiv", "KneeBarAttackerIdle", "KneeBarDefenderIdle",
          "Guitine Attacker Idle", "GuitineDefenderIdle", "IdleAttacker", "IdleDefender"})
        EXPECT_TRUE(stateNamed(l, loop).loop) << loop;
    EXPECT_GE(indexOf(eventNames(stateNamed(l, "ArmbarDefender")), "MoreIntensityBlock"), 0);
    EXPECT_GE(indexOf(eventNames(stateNamed(l, "GroundStandUpBottom")), "LessIntensityBlock"), 0);

    // Every event of the layer is a method the fighter's components register.
    const ClassInfo* tackle = ClassInfo::find("Tackle");
    ASSERT_NE(tackle, nullptr);
    // Events name their method as text, so the compiler cannot catch a spelling slip; this looks
    // each name up among what Tackle registers.
    for (const AnimatorState& s : l.states)
        for (const std::string& e : eventNames(s))
            EXPECT_NE(tackle->findMethod(e), nullptr) << s.name << ": " << e;
}

// --- the grapple rig --------------------------------------------------------------------------

class GrappleRigWiring : public FightScene {
  protected:
    // True when one stored call matches target, method and argument together; other calls on the
    // same button do not matter. The target is compared by identity, so a button wired to the
    // other fighter's Tackle fails even with the right method. Leaving `arg` out asks for a call
    // stored without an argument.
    static bool calls(const Button* b, const Object* target, const std::string& method,
                      const MethodArg& arg = {}) {
        for (const PersistentCall& c : b->onClick.persistentCalls())
            if (c.target.get() == target && c.method == method && c.argument == arg) return true;
        return false;
    }
};

TEST_F(GrappleRigWiring, EveryReferenceTheGrapplingReadsIsSet) {
    // The default options include the match, which matters here: the camera comparisons below need
    // a real CameraScript.
    build();
    const fight::GrappleRig& g = grapple;
    ASSERT_NE(g.contest, nullptr);
    EXPECT_EQ(g.miniGame->name(), "MiniGame");
    fight::CornerMiniGame* c = g.contest;
    EXPECT_EQ(c->ProgressBarImg.get(), g.bar);
    EXPECT_EQ(c->Player_1.get(), p1.fighter);
    EXPECT_EQ(c->Player_2.get(), p2.fighter);
    EXPECT_EQ(c->MainCamScript.get(), camera);
    EXPECT_NE(c->GroundButtons, nullptr);
    EXPECT_GT(c->IntervallGet, 0.0f);
    EXPECT_GT(c->Interval, 0.0f);
    EXPECT_GT(c->HardTime, 0.0f);
    // build() overwrites only the _P1 damages, so these three have to be positive without its
    // help.
    EXPECT_GT(c->ArmbarDmg_P2, 0.0f);
    EXPECT_GT(c->KneeBarDmg_P2, 0.0f);
    EXPECT_GT(c->GuitineDmg_P2, 0.0f);
    // A vertical bar anchored at its bottom: its height is the fill.
    EXPECT_FLOAT_EQ(g.bar->rectTransform()->pivot().y, 0.0f);
    EXPECT_TRUE(calls(g.tapButton, c, "ButtonPushEnergy"));

    for (fight::FighterRig* r : {&p1, &p2}) {
        SCOPED_TRACE(r->fighter->name());
        fight::FighterRig* other = r == &p1 ? &p2 : &p1;
        fight::Tackle* t = r->tackle;
        // The two animator fields are relative: for p2, Player1AnimC is p2's own animator and
        // Player2AnimC is p1's. The two object fields that follow are absolute, with Player1GO
        // being p1's fighter on both sides. Mixing these up would pass for p1 and break p2.
        EXPECT_EQ(t->Player1AnimC.get(), r->animator);
        EXPECT_EQ(t->Player2AnimC.get(), other->animator);
        EXPECT_EQ(t->Player1GO.get(), p1.fighter);
        EXPECT_EQ(t->Player2GO.get(), p2.fighter);
        EXPECT_EQ(t->CornerMiniGame.get(), g.miniGame);
        EXPECT_EQ(t->Activ_Ground_Bar.get(), controls.groundButtonsTop);
        EXPECT_EQ(t->Passiv_Ground_Bar.get(), controls.groundButtonsBottom);
        EXPECT_EQ(t->AllButtonsGO.get(), controls.attackButtons);
        EXPECT_EQ(t->GroundBarGO.get(), controls.groundMeter->gameObject());
        EXPECT_EQ(t->CamScript.get(), camera);
        EXPECT_EQ(t->ControllerScript.get(), controls.controller);
        EXPECT_EQ(t->touchscript.get(), controls.touch);
        EXPECT_EQ(t->JoyStickGO.get(), controls.joystick);
        for (const Handle<GameObject>* h :
             {&t->SuperBunchBtn1, &t->SuperBunchBtn2, &t->SuperBunchBtn3, &t->SuperPassivBtn1,
              &t->SuperPassivBtn2, &t->SuperPassivBtn3})
            EXPECT_NE(*h, nullptr);
        for (const Handle<Transform>* h :
             {&t->TackleFinalPos, &t->EndGroundPosIdleGround, &t->GroundArmbarPos,
              &t->KneeBar_Start_Pos, &t->GuitineStartPos})
            EXPECT_NE(*h, nullptr);
        EXPECT_NE(t->Player1AudioSource, nullptr);
        EXPECT_NE(t->Player2AudioSource, nullptr);
        EXPECT_NE(t->GroundSound, nullptr);
        EXPECT_NE(t->GrapSound, nullptr);
        EXPECT_EQ(r->health->MiniGameBarBorderGO.get(), g.border);
        EXPECT_EQ(r->health->SubmissionImage.size(), 3u);
    }
    // Each side lands on its own spot, on the ground, facing the other.
    EXPECT_NE(p1.tackle->TackleFinalPos.get(), p2.tackle->TackleFinalPos.get());
    // Fighters are built standing at y = 1.01, so a spot below 1.0 is lower than a standing
    // fighter.
    EXPECT_LT(p1.tackle->TackleFinalPos->position().y, 1.0f);

    // The player's controller and the computer's combat script must share one contest and one
    // clinch spot; with separate ones the two sides could run different contests or meet in
    // different places.
    EXPECT_EQ(controls.controller->MiniGameBorderScript.get(), c);
    EXPECT_EQ(controls.controller->ClinchStayPos.get(), g.clinchSpot);
    EXPECT_EQ(controls.controller->CamScript.get(), camera);
    fight::AICombat* ai = p2.combat;
    EXPECT_EQ(ai->MiniGameBorderScript.get(), c);
    EXPECT_EQ(ai->ClinchStayPos.get(), g.clinchSpot);
    EXPECT_EQ(ai->CamScript.get(), camera);
    EXPECT_EQ(ai->AI_LoockAtScript.get(), p2.lookAt);
    EXPECT_EQ(ai->playerLookAtScript.get(), p1.lookAt);
    EXPECT_EQ(ai->TackleScript.get(), p2.tackle);
    EXPECT_EQ(ai->AI_Inputscript.get(), p2.input);

    EXPECT_TRUE(g.playerRage && g.computerRage);
    EXPECT_FALSE(g.playerRage->AIBool);
    EXPECT_TRUE(g.computerRage->AIBool);
    for (fight::RandomRage* rage : {g.playerRage, g.computerRage}) {
        EXPECT_GT(rage->Interval, 0.0f);
        EXPECT_GT(rage->RandomRangePercentage, 1.0f) << "1 or less never rages";
        EXPECT_NE(rage->RageImgPlayer, nullptr);
        EXPECT_NE(rage->RageBGImage, nullptr);
        EXPECT_NE(rage->RageBGImage->getComponent<Animator>(), nullptr);
        EXPECT_NE(rage->SoundsGO->getComponent<AudioSource>(), nullptr);
        EXPECT_NE(rage->RageSound, nullptr);
        EXPECT_EQ(rage->Player1.get(), p1.fighter);
        EXPECT_EQ(rage->Player2.get(), p2.fighter);
        EXPECT_EQ(rage->MainCamGO.get(), camera->gameObject());
    }
    EXPECT_NE(g.playerRage->RageImgPlayer.get(), g.computerRage->RageImgPlayer.get());
    EXPECT_EQ(g.randomGround->GroundBtnGO.get(), g.randomGroundButton);
}

TEST_F(GrappleRigWiring, ButtonsCallTheirMethodsOnThePlayersComponents) {
    build();
    const fight::GrappleRig& g = grapple;
    EXPECT_TRUE(calls(g.topButtons[0], p1.tackle, "ElbowGround"));
    EXPECT_TRUE(calls(g.topButtons[1], p1.tackle, "HammerSlamGroundF"));
    EXPECT_TRUE(calls(g.topButtons[2], p1.tackle, "RandomSubmission"));
    // The argument counts from 1: button 0 passes 1 and button 2 passes 3, the same numbers as in
    // the SubmissionList that build() writes for p1. The third top button calls RandomSubmission
    // instead and passes none.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(calls(g.bottomButtons.at(static_cast<size_t>(i)), p1.tackle, "Submission2",
                          MethodArg(i + 1)))
            << i;
    EXPECT_TRUE(calls(g.topPunch, p1.tackle, "RegularAttacks"));
    EXPECT_TRUE(calls(g.bottomPunch, p1.tackle, "RegularAttacks"));
    // As a child of its bar, the punch button is active on screen only while that bar is.
    EXPECT_EQ(g.topPunch->transform()->parent(), controls.groundButtonsTop->transform());
    EXPECT_EQ(g.bottomPunch->transform()->parent(), controls.groundButtonsBottom->transform());
    const char* super[] = {"SuperBtn1", "SuperBtn2", "SuperBtn3"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(calls(g.specialButtons.at(i), p1.input, super[i])) << i;
    // The random ground button offers a takedown from the stand-up buttons and hides again.
    auto* offer = g.randomGroundButton->getComponent<Button>();
    EXPECT_TRUE(calls(offer, controls.controller, "GroundTakeDowns"));
    // The argument is stored as the integer 0, and calls() compares it too, so this confirms that
    // the click hides the button and does not show it.
    EXPECT_TRUE(calls(offer, g.randomGroundButton, "SetActive", MethodArg(0)));
    EXPECT_EQ(g.randomGroundButton->transform()->parent(), controls.attackButtons->transform());
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
}

// A click on the ground punch button, with the player on top, starts the player's left jab.
TEST_F(GrappleRigWiring, ThePunchButtonOnTheGroundStartsTheJab) {
    build();
    // With its combat script off, the computer does not start attacks from there while the ground
    // position is being prepared.
    p2.combat->setEnabled(false);
    // Ground mode is entered by calling the methods by name, as clip events do, instead of playing
    // a takedown. ActivateGroundLogic comes last, as it follows the other checked events in the
    // takedown clips.
    ASSERT_TRUE(engine().callMethod(*p1.tackle, "ContinueGround", {}));
    ASSERT_TRUE(engine().callMethod(*p1.tackle, "ActivateGroundLogic", {}));
    ASSERT_TRUE(controls.groundButtonsTop->activeInHierarchy());
    // No takedown clip has run to lead into the ground idle, so the animator is put there
    // directly. The three steps let the change take effect, and the assertion after them confirms
    // the starting state, because the left jab is reached from it.
    p1.animator->Play("IdleAttacker", kSpecials, 0);
    step(3);
    ASSERT_TRUE(inState(p1, kSpecials, "IdleAttacker"));
    tap(grapple.topPunch->rectTransform()->screenCenter(), 3);
    // The jab may start some frames after the click, so the state is polled for up to 30 frames,
    // half a second at 60 a second.
    EXPECT_TRUE(engine().runUntil([&] { return inState(p1, kSpecials, "GroundLeftJab"); }, 30));
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
}
