// The fighter controller's clips key the body visual's bones (one skeleton for every body),
// leave the resting states of the upper layers alone and keep the fight's hitbox curves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "match/SpawnScript.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;

// Loads the fighter controller and inspects the curves stored in its clips; no clip is played on a
// body. Each test begins with clips(), which maps clip names to clips, then looks at curve paths,
// at the rotation or position flags, or at rotations sampled at two times. Which body part a curve
// moves is judged by its path alone, so a renamed bone or hitbox object shows up here as a missing
// curve.
class FighterPoses : public testing_support::EngineTest {
  protected:
    // The map holds raw pointers and owns no clip. If two clips share a name, the later one
    // replaces the earlier. A missing controller throws, which fails the calling test before it
    // can look up anything.
    std::map<std::string, const AnimationClip*> clips() {
        auto* c = engine::Resources::Load<AnimatorController>("NewBoxerAC 1");
        if (!c) throw std::runtime_error("no fighter controller");
        std::map<std::string, const AnimationClip*> out;
        for (const AnimationClip* clip : c->animationClips()) out[clip->name()] = clip;
        return out;
    }
    static int boneCurves(const AnimationClip& clip) {
        int n = 0;
        // rfind with position 0 can match only at the start of the path, so this is a prefix test.
        // The closing slash leaves out a curve on Bip001 itself and counts the bones below it.
        for (const auto& c : clip.curves())
            if (c.path.rfind(std::string(match::kBodyVisualName) + "/Bip001/", 0) == 0 &&
                c.hasRotation)
                ++n;
        return n;
    }
};

TEST_F(FighterPoses, KeyClipsPoseTheBodyBones) {
    auto all = clips();
    const char* key[] = {"Idle",
                         "StepForward",
                         "WalkLeft",
                         "WalkIn",
                         "LeftJab",
                         "RightHook",
                         "LeftUppercut",
                         "RightJabBody",
                         "LowKick",
                         "MidKick",
                         "HighKick",
                         "KneeKick",
                         "FrontKick",
                         "SpinKick_L",
                         "JumpKick",
                         "Block",
                         "HeadJabHit",
                         "BodyHookHit",
                         "KOFront",
                         "KOStomach 1",
                         "StandUp",
                         "WarmingUp1",
                         "Celebration100",
                         "LoserEnding",
                         "Grapple ClinchIdleA",
                         "Grapple IdleDefender",
                         "Grapple GroundLeftJab",
                         "Grapple ArmBarLooped",
                         "Grapple Guitine Attacker Idle"};
    for (const char* name : key) {
        auto it = all.find(name);
        // A missing clip ends the test here, because the next line would dereference end(). A clip
        // with too few curves is reported and the loop goes on.
        ASSERT_NE(it, all.end()) << name;
        EXPECT_GE(boneCurves(*it->second), 2) << name;
    }
}

TEST_F(FighterPoses, RestingStatesOfUpperLayersLeaveTheBodyToTheLayersBelow) {
    auto all = clips();
    for (const char* name : {"NoAttack", "NoPassiv", "ExitAnim"}) {
        auto it = all.find(name);
        ASSERT_NE(it, all.end()) << name;
        EXPECT_EQ(boneCurves(*it->second), 0) << name;
    }
    // A punch moves arms, spine and head only, so the legs keep walking underneath.
    for (const auto& c : all.at("LeftJab")->curves())
        EXPECT_EQ(c.path.find("Thigh"), std::string::npos) << c.path;
}

TEST_F(FighterPoses, StrikesKeepTheirHitboxCurves) {
    auto all = clips();
    struct Case {
        const char* clip;
        const char* hitbox;
    } cases[] = {{"LeftJab", "LeftHand"},
                 {"RightHook", "RightHand"},
                 {"LowKick", "RightLegLow"},
                 {"Left_Mid_Kick", "LeftLegLow"}};
    for (const Case& c : cases) {
        const AnimationClip& clip = *all.at(c.clip);
        bool found = false;
        // The hitbox path must match in full and the curve must carry position; a rotation curve
        // on the same object does not count.
        for (const auto& curve : clip.curves())
            found = found || (curve.path == c.hitbox && curve.hasPosition);
        EXPECT_TRUE(found) << c.clip;
    }
}

TEST_F(FighterPoses, LoopingClipsEndInThePoseTheyStartIn) {
    for (const auto& [name, clip] : clips()) {
        if (!clip->isLooping()) continue;
        for (const auto& c : clip->curves()) {
            if (!c.hasRotation || c.path.find("Bip001") == std::string::npos) continue;
            // Compares the sampled rotation at time 0 with the one at the clip's full length. A
            // larger gap would show as a jump whenever the loop wraps round.
            float angle = engine::Quaternion::Angle(c.rotationAt(0), c.rotationAt(clip->length()));
            EXPECT_LT(angle, 1.0f) << name << " " << c.path;
        }
    }
}

}  // namespace
