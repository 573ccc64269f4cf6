// The small parts around the fight: the head-look controller, the combo bar, the unfinished
// controls-layout screen, the submission placement tool and the strike lunge.
#include <gtest/gtest.h>

#include <cmath>

#include "fight/AICombat.h"
#include "fight/AIMovement.h"
#include "fight/ComboBarsScript.h"
#include "fight/FighterMotion.h"
#include "fight/HeadLookController.h"
#include "fight/LookAtScript.h"
#include "fight/SubmissionAnimTScript.h"
#include "fight/TouchScript.h"
#include "fight/TouchScriptCustomization.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "tests/fight/FightScene.h"

using namespace engine;
using fight_test::FightScene;
using fight_test::SceneOptions;

namespace {

// A two-joint neck under a body, looking along +z, and a target up and to the right.
struct Neck {
    GameObject* body;
    GameObject* neck;
    GameObject* head;
    GameObject* nose;
    GameObject* target;
    fight::HeadLookController* look;
};

// The head sits at 1.5 + 0.2 = 1.7, the same height as the target at (3, 1.7, 3). The turn is
// therefore pure yaw: atan2(3, 3) is 45 degrees, the angle the tests below measure against. Moving
// either height would mix pitch into the result.
Neck makeNeck() {
    Neck n;
    n.body = GameObject::Create("Body");
    n.neck = GameObject::Create("Neck", n.body->transform());
    n.neck->transform()->setLocalPosition({0, 1.5f, 0});
    n.head = GameObject::Create("Head", n.neck->transform());
    n.head->transform()->setLocalPosition({0, 0.2f, 0});
    n.nose = GameObject::Create("Nose", n.head->transform());
    n.nose->transform()->setLocalPosition({0, 0, 0.1f});
    n.target = GameObject::Create("Target");
    n.target->transform()->setPosition({3, 1.7f, 3});
    n.look = n.body->addComponent<fight::HeadLookController>();
    fight::BendingSegment s;
    s.firstTransform = n.neck->transform();
    s.lastTransform = n.head->transform();
    s.bendingMultiplier = 1;
    s.maxAngleDifference = 90;
    s.maxBendingAngle = 80;
    s.responsiveness = 100;  // settles within a frame or two
    n.look->segments = {s};
    n.look->targetGO = n.target;
    n.look->overrideAnimation = true;
    return n;
}

// Yaw in degrees from +z, positive towards +x, so an unturned head gives 0 and the default target
// gives 45.
float headYaw(const Neck& n) {
    Vector3 f = n.head->transform()->forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

}  // namespace

class HeadLook : public FightScene {};

TEST_F(HeadLook, TurnsTheChainTowardsTheTargetWithinItsLimits) {
    Neck n;
    load([&] { n = makeNeck(); });
    step(10);
    // The chain length counts both ends, so a neck and the head directly under it make 2.
    EXPECT_EQ(n.look->segments[0].chainLength, 2);
    EXPECT_NEAR(headYaw(n), 45.0f, 3.0f) << "the whole turn, shared by the two joints";
    // Beyond the bending limit the turn stops at it.
    n.target->transform()->setPosition({3, 1.7f, -0.5f});
    step(10);
    // The target now lies at atan2(3, -0.5), about 99.5 degrees, which is past the segment's
    // maxBendingAngle of 80.
    EXPECT_NEAR(headYaw(n), 80.0f, 3.0f);
    // The effect scales the turn.
    n.look->effect = 0.5f;
    n.target->transform()->setPosition({3, 1.7f, 3});
    step(10);
    // The target is back at 45 degrees, and an effect of 0.5 leaves half of that, 22.5.
    EXPECT_NEAR(headYaw(n), 22.5f, 3.0f);
}

TEST_F(HeadLook, ShootBoolAndAStoppedClockSuspendIt) {
    Neck n;
    load([&] {
        n = makeNeck();
        // This fighter is built for its Animator, which carries the ShootBool the controller reads
        // through PlayerAnim. The neck being measured belongs to the separate test body.
        fight::FighterRigOptions o;
        o.position = {5, 1.01f, 5};
        fight::FighterRig r = fight::BuildFighterObject(o);
        n.look->PlayerAnim = r.fighter;
    });
    auto* animator = n.look->PlayerAnim->getComponent<Animator>();
    animator->SetBool("ShootBool", true);
    step(5);
    EXPECT_NEAR(headYaw(n), 0.0f, 1e-3f);
    animator->SetBool("ShootBool", false);
    // The clock stops before another frame runs with ShootBool cleared. The head gets no chance to
    // turn in between, so the zero yaw below is owed to the time scale.
    Time::setTimeScale(0);
    step(5);
    EXPECT_NEAR(headYaw(n), 0.0f, 1e-3f);
    Time::setTimeScale(1);
    step(5);
    // A loose bound: it proves that turning resumed, while the full turn would be 45.
    EXPECT_GT(headYaw(n), 30.0f);
}

TEST_F(HeadLook, NonAffectedJointsTurnBackByTheirEffect) {
    Neck n;
    load([&] {
        n = makeNeck();
        fight::NonAffectedJoints j;
        j.joint = n.head->transform();
        j.effect = 0;  // undo the bend at the head
        n.look->nonAffectedJoints = {j};
    });
    step(10);
    // The nose sits 0.1 straight ahead of the head, so this vector is the head's facing. A z near
    // 1 means it still looks along +z although the target is 45 degrees to the side.
    Vector3 toNose = n.nose->transform()->position() - n.head->transform()->position();
    EXPECT_NEAR(toNose.normalized().z, 1.0f, 1e-3f);
}

class ScreenParts : public FightScene {};

TEST_F(ScreenParts, ComboBarShowsAndHides) {
    build();
    EXPECT_FALSE(controls.comboBar->activeSelf());
    controls.comboBars->ShowComboBtns();
    EXPECT_TRUE(controls.comboBar->activeSelf());
    controls.comboBars->HideComboBtns();
    EXPECT_FALSE(controls.comboBar->activeSelf());
}

TEST_F(ScreenParts, LayoutScreenTracksTouchesAndIssuesNothing) {
    build();
    auto* layout = controls.gameLogic->addComponent<fight::TouchScriptCustomization>();
    // BaseLayer has to be set before the first step, because that step fills UI_Rect from its
    // screen rectangle.
    layout->BaseLayer = controls.player.energyBar;
    step();
    EXPECT_FLOAT_EQ(layout->minDistanceY, 1080 / 20.0f);
    Rect area = controls.player.energyBar->getComponent<RectTransform>()->screenRect();
    EXPECT_EQ(layout->UI_Rect, area);
    EXPECT_TRUE(log.contains(LogLevel::Info, "UI_Rect"));
    Vector2 inside = area.center();
    InputQueue& q = Input::queue();
    q.touchDown(3, inside.x, inside.y);
    step();
    // Press, move and release are stepped separately so that each is seen in its own frame. The
    // offset (30, 40) is a 3-4-5 triangle, giving the distance of 50 expected below.
    q.touchMove(3, inside.x + 30, inside.y + 40);
    step();
    EXPECT_FLOAT_EQ(layout->DistanceF, 50.0f);
    // Dragging already holds at 50, although minDistanceY is 1080 / 20 = 54.
    EXPECT_TRUE(layout->Dragging());
    q.touchUp(3);
    step();
    // EndVector2 is the offset from where the touch began, not the screen point where it ended.
    EXPECT_EQ(layout->EndVector2, Vector2(30, 40));
    EXPECT_EQ(attack(p1), 0);
}

TEST_F(ScreenParts, SubmissionToolPlacesTheFightersWithDevOnly) {
    // The scene is rebuilt for both values, so the second pass starts with fresh fighters and a
    // fresh tool.
    for (bool dev : {false, true}) {
        build(SceneOptions{.dev = dev});
        auto* tool = controls.gameLogic->addComponent<fight::SubmissionAnimTScript>();
        auto* startMark = GameObject::Create("StartMark");
        startMark->transform()->setPosition({1, 1.01f, 1});
        auto* endMark = GameObject::Create("EndMark");
        endMark->transform()->setPosition({-2, 1.01f, 0});
        tool->Player1GO = p1.fighter;
        tool->Player2GO = p2.fighter;
        tool->START_SubmissionPOS = startMark->transform();
        tool->EndSubmissionTransformPOS = endMark->transform();
        Input::queue().keyDown("p");
        step();
        EXPECT_EQ(p1.animator->GetInteger("SubmissionInt"), dev ? 5 : 0);
        EXPECT_EQ(p2.animator->GetInteger("SubmissionInt"), dev ? 6 : 0);
        if (!dev) continue;
        EXPECT_NEAR(p1.fighter->transform()->position().x, 1.0f, 0.05f);
        // The two calls bracket a movement: the first records StartPos, the second EndPos, and
        // DifPos is start minus end. Here x goes from about 1 to 2, so DifPos.x is about -1 and
        // the start mark moves to the end mark's -2 plus -1, about -3.
        tool->TimeFreeze1();
        p1.fighter->transform()->setPosition({2, 1.01f, 3});
        tool->TimeFreeze2();
        EXPECT_NEAR(tool->DifPos.x, tool->StartPos.x - 2, 1e-4f);
        Vector3 expected = endMark->transform()->position() + tool->DifPos;
        EXPECT_LT(Vector3::Distance(startMark->transform()->position(), expected), 1e-4f);
        // Only the first calls measure.
        p1.fighter->transform()->setPosition({7, 1.01f, 7});
        tool->TimeFreeze1();
        tool->TimeFreeze2();
        // The fighter stood at x = 7 for the repeated calls, yet EndPos keeps the 2 from the first
        // measurement.
        EXPECT_NEAR(tool->EndPos.x, 2, 1e-4f);
    }
}

// A strike thrown from range steps in; one thrown up close does not.
TEST_F(ScreenParts, StrikesLungeOnlyFromRange) {
    for (float d : {0.9f, 1.6f}) {
        build(SceneOptions{.distance = d});
        // Touch input and the opponent's combat and footwork are off, so the measured movement
        // comes from the strike.
        controls.touch->setEnabled(false);
        p2.combat->setEnabled(false);
        p2.footwork->setEnabled(false);
        step(4);
        float z = p1.fighter->transform()->position().z;
        p1.animator->SetInteger("Attack", 1);
        step(12);
        // The animator's "distance" is 0 up close and 1 from range. The 1.15 merely separates the
        // two test distances, 0.9 and 1.6.
        EXPECT_FLOAT_EQ(p1.animator->GetFloat("distance"), d < 1.15f ? 0.0f : 1.0f);
        float moved = p1.fighter->transform()->position().z - z;
        if (d < 1.15f) {
            EXPECT_LT(moved, 0.05f) << d;
        } else {
            EXPECT_GT(moved, 0.2f) << d;
        }
    }
}
