// The fighters' clips pose the body visual's bones: the figure stands in a guard, not in the
// bind pose, strikes with the hand the strike names and lies on the floor after a knockout.
#ifdef MMA_HAVE_WINDOW
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/SpawnScript.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/CaseNames.h"
#include "window/SceneView.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Ends in a slash so that a child bone's name can be appended directly.
const char* kNeck = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/";

// A fighter as the spawn script makes it: the animator on the fighter, the body visual's copy
// parented under it, facing +z.
class FigurePose : public testing_support::EngineTest {
  protected:
    // Each test calls this before its first step(); the bone helpers below read through the visual
    // it sets.
    void make(const std::string& prefab) {
        fighter = GameObject::Create("Player1");
        animator = fighter->addComponent<engine::Animator>();
        animator->setRuntimeAnimatorController(
            engine::Resources::Load<engine::AnimatorController>("NewBoxerAC 1"));
        auto* source = engine::Resources::Load<GameObject>("PrefabMeshes/" + prefab);
        ASSERT_NE(source, nullptr) << prefab;
        visual = engine::Engine::current().instantiate(*source, nullptr);
        visual->transform()->setParent(fighter->transform());
        visual->setName(match::kBodyVisualName);
        // Rebind comes after the visual is parented and named: the animator sits on the fighter,
        // and the bones its clips pose lie under the visual, which was not there yet when the
        // controller was set.
        animator->Rebind();
        // Gives collectScene(), which gloveReach() calls, an active camera.
        GameObject* cam = GameObject::Create("Cam");
        cam->transform()->setPosition({2.5f, 1.3f, 0.5f});
        cam->transform()->lookAt({0, 1.1f, 0.3f});
        cam->addComponent<engine::Camera>();
    }
    Vector3 bone(const std::string& path) const {
        Transform* t = visual->transform()->find(path);
        // A wrong path ends the test with the path in the message instead of a null dereference.
        if (!t) throw std::runtime_error("no bone " + path);
        return t->position();
    }
    Vector3 hand(char side) const {
        std::string s(1, side);
        return bone(std::string(kNeck) + "Bip001 " + s + " Clavicle/Bip001 " + s +
                    " UpperArm/Bip001 " + s + " Forearm/Bip001 " + s + " Hand");
    }
    // Takes the lower of the two toes, so one raised foot does not change the result while the
    // other stands.
    float lowestToe() const {
        float y = 1e9f;
        for (const char* s : {"L", "R"})
            y = std::min(
                y, bone(std::string("Bip001/Bip001 Pelvis/Bip001 ") + s + " Thigh/Bip001 " + s +
                        " Calf/Bip001 " + s + " Foot/Bip001 " + s + " Toe0")
                       .y);
        return y;
    }
    // The frontmost glove the window draws.
    float gloveReach() const {
        float z = -1e9f;
        // rfind with position 0 matches only at the start of the name, so "glove L" and "glove R"
        // both count. With no glove drawn, the result stays at -1e9.
        for (const window::ScenePrimitive& p : window::collectScene().primitives)
            if (p.part.rfind("glove", 0) == 0) z = std::max(z, p.model.GetPosition().z);
        return z;
    }

    GameObject* fighter = nullptr;
    GameObject* visual = nullptr;
    engine::Animator* animator = nullptr;
};

// Only tests written against this class repeat for each prefab; those on FigurePose itself run
// once, with Base.
class EveryBody : public FigurePose, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryBody, StandsInAGuardOnItsFeet) {
    make(GetParam());
    step(20);
    for (char side : {'L', 'R'}) {
        Vector3 h = hand(side);
        // The bind pose holds the hands 0.7 m out to the sides at shoulder height.
        EXPECT_LT(std::abs(h.x), 0.35f) << side;
        EXPECT_GT(h.z, 0.12f) << side;
        EXPECT_GT(h.y, 1.2f) << side;
        EXPECT_LT(h.y, 1.65f) << side;
    }
    // The lowest toe may lie between -0.04 and 0.08, so a figure that floats or sinks into the
    // floor fails.
    EXPECT_NEAR(lowestToe(), 0.02f, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, EveryBody, ::testing::Values("Base", "BasePants", "Ironclad"),
                         testing_support::PrintedCaseName());

TEST_F(FigurePose, AJabReachesForwardWithItsHandAndComesBack) {
    make("Base");
    step(20);
    // The guard reached after 20 frames is the baseline: reach, drift and the return at the end
    // are all measured against these positions.
    const Vector3 left = hand('L'), right = hand('R');
    const float glove = gloveReach();
    animator->SetInteger("Attack", 1);  // the left jab
    float reach = 0, gloveMost = -1e9f, rightMoved = 0;
    for (int i = 0; i < 24; ++i) {
        step();
        // The right hand's shift is taken at the frame where the left hand has reached furthest so
        // far. The check below therefore compares both hands at the same moment, not their
        // separate maxima.
        if (hand('L').z - left.z > reach) {
            reach = hand('L').z - left.z;
            rightMoved = (hand('R') - right).magnitude();
        }
        gloveMost = std::max(gloveMost, gloveReach());
        // Attack is set for the first two frames and then cleared; the other 22 frames of the loop
        // run with it at 0.
        if (i == 1) animator->SetInteger("Attack", 0);
    }
    EXPECT_GT(reach, 0.2f);
    EXPECT_LT(rightMoved, 0.12f) << "the rear hand stays on guard while the lead one hits";
    EXPECT_GT(gloveMost - glove, 0.2f) << "the window draws the glove where the hand goes";
    step(40);
    EXPECT_LT((hand('L') - left).magnitude(), 0.05f) << "back in the guard";
}

TEST_F(FigurePose, AKnockoutLaysTheBodyOnTheFloor) {
    make("Base");
    step(20);
    const float standing = bone("Bip001/Bip001 Pelvis").y;
    animator->SetInteger("KO", 2);
    step(100);
    EXPECT_GT(standing, 0.9f);
    // The pelvis has to fall from above 0.9 to below 0.35. The head is checked as well, so a
    // figure that merely sits down fails.
    EXPECT_LT(bone("Bip001/Bip001 Pelvis").y, 0.35f);
    EXPECT_LT(bone(std::string(kNeck) + "Bip001 Head").y, 0.45f);
}

TEST_F(FigurePose, AKickLiftsTheKickingLeg) {
    make("Base");
    step(20);
    auto foot = [&](const char* s) {
        return bone(std::string("Bip001/Bip001 Pelvis/Bip001 ") + s + " Thigh/Bip001 " + s +
                    " Calf/Bip001 " + s + " Foot");
    };
    animator->SetInteger("Attack", 14);  // the (right) mid kick
    float highest = 0, other = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        // Each foot keeps its own peak over the 30 frames: the right one must pass 0.7 at some
        // frame, while the left one must stay under 0.3 at all of them.
        highest = std::max(highest, foot("R").y);
        other = std::max(other, foot("L").y);
        if (i == 1) animator->SetInteger("Attack", 0);
    }
    EXPECT_GT(highest, 0.7f);
    EXPECT_LT(other, 0.3f) << "the standing leg stays down";
}

}  // namespace
#endif
