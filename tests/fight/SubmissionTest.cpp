// Submissions and the reversal: the holds' set-up and their delayed contests, the submission
// button's cycling, the reversal from the bottom, and the computer's choice of a hold.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fight/AICombat.h"
#include "fight/Controller.h"
#include "fight/CornerMiniGame.h"
#include "fight/HealthScript.h"
#include "fight/Tackle.h"
#include "fight/TouchScript.h"
#include "match/CameraScript.h"
#include "match/StartScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/physics/Rigidbody.h"
#include "tests/fight/GroundScene.h"

using namespace engine;
using fight_test::GroundScene;

namespace {

// Sends each hold or reversal to a fighter by method name on a ground scene, then reads the result
// back from the animators, the contest, the camera and the buttons. onTheGround comes first in
// each test and rebuilds the scene, so triggers and counters start fresh from one case to the
// next. holdOf turns the animator's attacker trigger into a name and clears it, which lets several
// set-ups run in one scene without an earlier one being mistaken for a later one.
class Submissions : public GroundScene {
  protected:
    // The player on top in the ground phase.
    void onTheGround(bool playerOnTop = true) {
        buildGround();
        // The computer's own updates stay off so that it starts no move between the set-up and the
        // checks; its methods can still be called directly.
        p2.combat->setEnabled(false);
        fight::FighterRig& top = playerOnTop ? p1 : p2;
        send(top, "ContinueGround");
        send(top, "ActivateGroundLogic");
        step();
    }
    // Which hold the last set-up began, by its attacker trigger on the player's animator.
    std::string holdOf(fight::FighterRig& r) {
        // Tried in this order and only the first match is returned, so a trigger left over from an
        // earlier hold can hide a later one.
        for (const char* t : {"ArmbarAttacker", "KneebarAttacker", "GuitineAttacker"})
            if (r.animator->GetBool(t)) {
                // Cleared by the read. With two guillotines in a row, the second check would
                // otherwise pass even if nothing had started.
                r.animator->ResetTrigger(t);
                return t;
            }
        return "";
    }
};

}  // namespace

// Each hold: camera flag, contest event and flag, triggers, spot (kneebar without its turn),
// physics, bars hidden, stance and speed put back; the contest comes after its delay.
TEST_F(Submissions, HoldsSetUpAndStartTheirContestLater) {
    // A null cam or flag matches none of the members compared below, so for that case all the
    // camera and contest flags must be false.
    struct Case {
        const char* method;
        bool match::CameraScript::*cam;
        // Submission3 expects 77, the marker written before the call: it leaves the contest's
        // event number alone.
        int eventInt;
        const char* attacker;
        const char* defender;
        int spot;  // 0 armbar, 1 kneebar, 2 guillotine spot
        bool turns;
        bool fight::CornerMiniGame::*flag;
        float delay;
    };
    const Case cases[] = {
        {"Submission1", &match::CameraScript::Armbar_Cam_Bool, 1, "ArmbarAttacker",
         "ArmbarDefender", 0, true, &fight::CornerMiniGame::ArmBarBool, 3},
        {"Submission5", &match::CameraScript::Knee_Bar_Cam_Bool, 5, "KneebarAttacker",
         "KneebarDefender", 1, false, &fight::CornerMiniGame::KneeBarBool, 3},
        {"Submission4", &match::CameraScript::Guitine_Cam_Bool, 4, "GuitineAttacker",
         "GuitineDefender", 2, true, &fight::CornerMiniGame::GuitineBool, 3},
        {"Submission3", nullptr, 77, nullptr, nullptr, 2, true, nullptr, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        onTheGround();
        // A marker outside the holds' own values 1, 4 and 5, so an untouched number can be told
        // from a written one.
        contest->SubmissionEventInt = 77;
        controls.groundTop.at(2)->setActive(true);
        // Start values that differ from the expected ones (0.9 against 0.25, 3 against 1.3, 4
        // against 0), so the later checks fail unless the set-up writes them.
        p1.animator->SetFloat("IdleFloat", 0.9f);
        p2.animator->SetFloat("Speed", 3);
        p1.animator->SetInteger("GroundInt", 4);
        // Must be read before the hold moves the fighter: the kneebar case compares with it to
        // show that the position changes but the heading does not.
        float yawBefore = yawOf(p1.fighter);
        send(p1, c.method);
        EXPECT_EQ(contest->SubmissionEventInt, c.eventInt);
        for (auto flag :
             {&match::CameraScript::Armbar_Cam_Bool, &match::CameraScript::Knee_Bar_Cam_Bool,
              &match::CameraScript::Guitine_Cam_Bool})
            EXPECT_EQ(camera->*flag, flag == c.cam);
        for (auto flag : {&fight::CornerMiniGame::ArmBarBool, &fight::CornerMiniGame::KneeBarBool,
                          &fight::CornerMiniGame::GuitineBool})
            EXPECT_EQ(contest->*flag, flag == c.flag);
        EXPECT_FALSE(shown(groundBar));
        EXPECT_FALSE(shown(controls.groundTop.at(2)));
        // Submission3 has no trigger pair; it marks the two roles by number, 5 for the attacker
        // and 6 for the defender.
        if (c.attacker) {
            EXPECT_TRUE(p1.animator->GetBool(c.attacker));
            EXPECT_TRUE(p2.animator->GetBool(c.defender));
        } else {
            EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), 5);
            EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), 6);
        }
        EXPECT_FLOAT_EQ(p1.animator->GetFloat("IdleFloat"), 0.25f);
        EXPECT_FLOAT_EQ(p2.animator->GetFloat("IdleFloat"), 0.75f);
        EXPECT_FLOAT_EQ(p1.animator->GetFloat("Speed"), 1.2f);
        EXPECT_FLOAT_EQ(p2.animator->GetFloat("Speed"), 1.3f);
        EXPECT_EQ(p1.animator->GetInteger("GroundInt"), 0);
        for (fight::FighterRig* r : {&p1, &p2}) {
            EXPECT_EQ(r->body->constraints, RigidbodyConstraints::FreezeRotation);
            EXPECT_TRUE(r->body->isKinematic);  // as the ground left it
            EXPECT_FALSE(r->body->useGravity);
        }
        const fight::GroundSpots& spots = spotsOf(p1);
        // All three spots are read from the attacker's rig, and the case's index picks the one the
        // attacker must stand on.
        Transform* spot = std::array{spots.armbar, spots.kneeBar, spots.guillotine}.at(c.spot);
        EXPECT_NEAR(distance(p1.fighter, spot), 0, 1e-4f);
        // DeltaAngle takes the short way round, so headings of 359 and 1 degrees differ by 2 and
        // not by 358.
        EXPECT_NEAR(Mathf::DeltaAngle(yawOf(p1.fighter), c.turns ? yawOf(spot) : yawBefore), 0,
                    1e-3f);
        // Brackets the delay from both sides: for 3 s the contest must be closed at 2.9 s and open
        // at 3.1 s.
        stepSeconds(c.delay - 0.1f);
        EXPECT_FALSE(contest->Player1_DMG_MiniGame);
        stepSeconds(0.2f);
        EXPECT_TRUE(contest->Player1_DMG_MiniGame);
    }
}

// The computer's hold starts the computer's contest; between rounds none starts.
TEST_F(Submissions, ContestStartsBySideAndNotBetweenRounds) {
    onTheGround(false);
    send(p2, "Submission1");
    stepSeconds(3.1f);
    EXPECT_TRUE(contest->Player2_DMG_MiniGame);
    EXPECT_FALSE(contest->Player1_DMG_MiniGame);

    onTheGround();
    send(p1, "Submission5");
    // The flag goes up at 2.0 s, while the 3 s delay is still running, and the check comes at 3.2
    // s. This shows that the flag is honoured when the contest falls due and not just when the
    // hold begins.
    stepSeconds(2.0f);
    match::StartScript::BetweenTheRoundBool = true;
    stepSeconds(1.2f);
    EXPECT_FALSE(contest->Player1_DMG_MiniGame);
    EXPECT_FALSE(contest->Player2_DMG_MiniGame);
}

// The button cycles through the fighter's submissions in list order and wraps; in the
// tutorial it is always the guillotine; an empty list starts nothing and leaves it shown.
TEST_F(Submissions, ButtonCyclesThroughTheList) {
    struct Case {
        std::vector<int> list;
        bool tutorial;
        std::vector<std::string> holds;
    };
    // The list {1, 9, 2} shows that an entry without a hold still uses up a press: the second
    // press starts nothing, the third gives the kneebar and the fourth wraps to the armbar. The
    // list {2} in the tutorial would be a kneebar by its number, yet gives the guillotine.
    const Case cases[] = {
        {{1, 3}, false, {"ArmbarAttacker", "GuitineAttacker", "ArmbarAttacker", "GuitineAttacker"}},
        {{1, 2, 3},
         false,
         {"ArmbarAttacker", "KneebarAttacker", "GuitineAttacker", "ArmbarAttacker"}},
        {{2}, true, {"GuitineAttacker", "GuitineAttacker"}},
        {{}, true, {"GuitineAttacker"}},
        {{}, false, {"", ""}},
        {{1, 9, 2}, false, {"ArmbarAttacker", "", "KneebarAttacker", "ArmbarAttacker"}},
    };
    for (const Case& c : cases) {
        onTheGround();
        p1.tackle->SubmissionList = c.list;
        p1.tackle->TutorialBool = c.tutorial;
        for (size_t i = 0; i < c.holds.size(); ++i) {
            SCOPED_TRACE(i);
            // Shown again before each press, since a hold that started has hidden it and the last
            // check needs to see it change.
            controls.groundTop.at(2)->setActive(true);
            send(p1, "RandomSubmission");
            EXPECT_EQ(holdOf(p1), c.holds.at(i));
            EXPECT_EQ(shown(controls.groundTop.at(2)), c.holds.at(i).empty());
        }
    }
}

// The counter carries over ground phases.
TEST_F(Submissions, CounterKeepsCountingAcrossGroundPhases) {
    onTheGround();
    p1.tackle->SubmissionList = {1, 2, 3};
    send(p1, "RandomSubmission");
    send(p1, "DeactivateGround");
    send(p1, "ContinueGround");
    send(p1, "ActivateGroundLogic");
    // Called only to clear the armbar trigger of the first press; holdOf tests that one first and
    // would return it again below.
    holdOf(p1);
    send(p1, "RandomSubmission");
    EXPECT_EQ(holdOf(p1), "KneebarAttacker");
    // Two presses from a fresh scene leave 2, the index of the entry that a third press would use.
    EXPECT_EQ(p1.tackle->SubmissionCounter, 2);
}

// The reversal from the bottom: its button hidden (none for 0), the clinch triggers, the other
// fighter on the idle spot, the contest by side.
TEST_F(Submissions, ReversalFromTheBottom) {
    struct Case {
        bool computer;
        int btn;
    };
    for (Case c : {Case{false, 1}, Case{false, 2}, Case{false, 3}, Case{false, 0}, Case{true, 0}}) {
        SCOPED_TRACE(std::to_string(c.btn) + (c.computer ? " computer" : " player"));
        // The argument says whether the player is on top, so a computer reversal needs true here:
        // the computer is then the bottom fighter.
        onTheGround(c.computer);
        fight::FighterRig& bottom = c.computer ? p2 : p1;
        fight::FighterRig& top = c.computer ? p1 : p2;
        for (auto* b : controls.groundBottom) b->setActive(true);
        controls.attackButtons->setActive(true);
        bottom.animator->SetFloat("Speed", 5);
        send(bottom, "Submission2", c.btn);
        // Buttons count from 1 and the list from 0: button 2 hides index 1, while 0 matches no
        // index and leaves all three shown.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shown(controls.groundBottom.at(static_cast<size_t>(i))), i + 1 != c.btn);
        EXPECT_FALSE(shown(controls.attackButtons));
        EXPECT_FALSE(shown(groundBar));
        EXPECT_TRUE(bottom.animator->GetBool("GroundClinchBottom"));
        EXPECT_TRUE(top.animator->GetBool("GroundClinchTop"));
        // The speeds belong to the fighter and not to the role: p1 gets 1.2 and p2 gets 1.3
        // whichever of them is at the bottom.
        EXPECT_FLOAT_EQ(p1.animator->GetFloat("Speed"), 1.2f);
        EXPECT_FLOAT_EQ(p2.animator->GetFloat("Speed"), 1.3f);
        Transform* idle = spotsOf(bottom).endGroundIdle;
        EXPECT_NEAR(distance(top.fighter, idle), 0, 1e-4f);
        EXPECT_NEAR(Mathf::DeltaAngle(yawOf(top.fighter), yawOf(idle)), 0, 1e-3f);
        EXPECT_TRUE(shown(bar));
        // Both contests are the player's: holding the top when the computer reverses, getting up
        // when the player does.
        EXPECT_EQ(contest->PlayerGetTackledContinue, c.computer);
        EXPECT_EQ(contest->PlayerPlayer_On_Ground, !c.computer);
        EXPECT_EQ(bottom.body->constraints, RigidbodyConstraints::FreezeAll);
    }
}

// The computer's choice: armbar 999, kneebar 1000, guillotine 49 of 2048 (seeded draws).
TEST_F(Submissions, ComputerChoiceShares) {
    onTheGround(false);
    std::map<std::string, int> count;
    // Ten times 2048, so the expected counts are 9990, 10000 and 490. The tolerances below allow
    // about 307 draws for the first two and 102 for the guillotine, over four standard deviations
    // each.
    const int n = 20480;
    for (int i = 0; i < n; ++i) {
        p2.combat->RandomSubmissionEvent();
        // The read also clears the trigger, so each draw is counted once and a draw that started
        // nothing would land under the empty name.
        ++count[holdOf(p2)];
    }
    EXPECT_EQ(count[""], 0);
    EXPECT_NEAR(count["ArmbarAttacker"] / double(n), 999 / 2048.0, 0.015);
    EXPECT_NEAR(count["KneebarAttacker"] / double(n), 1000 / 2048.0, 0.015);
    EXPECT_NEAR(count["GuitineAttacker"] / double(n), 49 / 2048.0, 0.005);
    EXPECT_GT(count["GuitineAttacker"], 0);
}
