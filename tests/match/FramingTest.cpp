// What the fight's cameras show, measured through the cameras themselves: in seeded fights
// played by the scripted player, both fighters' heads (and, standing, their feet and fists)
// project inside the view; every shot of the ending frames both heads; a cage post between the
// camera and a fighter fades.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Autoplay.h"
#include "fighters/TransformDeepChildExtension.h"
#include "match/CageSeeThrough.h"
#include "match/CameraScript.h"
#include "match/Ending.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/TempDir.h"

namespace match_test {
namespace {

using engine::Vector3;

engine::Transform* bone(const char* fighter, const char* name) {
    engine::GameObject* f = engine::GameObject::Find(fighter);
    return f ? fighters::TransformDeepChildExtension::FindDeepChild(f->transform(), name)
             : nullptr;
}

// Inside the picture, `margin` (a share of it) from each edge, and beyond the near plane.
bool inView(const engine::Camera& cam, const engine::Transform* t, float margin) {
    if (!t) return false;
    Vector3 v = cam.WorldToViewportPoint(t->position());
    return v.z > cam.nearClipPlane && v.x > margin && v.x < 1 - margin && v.y > margin &&
           v.y < 1 - margin;
}

// The samples of one shot, and how many missed each check.
struct Tally {
    int samples = 0, heads = 0, limbs = 0;
};

// Plays the scripted player's fight of `seed` (from a fresh data folder) on a 1280 x 720
// screen and samples every 6th frame, leaving out the first second after each cut between
// cameras or between the fight camera's views (it glides to its new spot then). The fight
// camera's views: standing, on the ground, and after the fight is decided (its end roll).
std::map<std::string, Tally> playAndSample(uint32_t seed) {
    testing_support::TempDir data("mma-framing");
    engine::EngineConfig config;
    config.seed = seed;
    config.dataDir = data.path();
    engine::Engine engine(config);
    engine::Screen::setSize(1280, 720);
    app::PrepareAutoplayFight(seed);
    engine.loadSceneNow(app::AutoplayFightScene());
    engine::GameObject::Create("Autoplay")->addComponent<app::Autoplay>()->configure(nullptr, seed);
    auto* fightCam = engine::GameObject::Find("Cameras")
                         ->transform()
                         ->find("MainCamera")
                         ->gameObject()
                         ->getComponent<match::CameraScript>();
    auto* ending = engine::GameObject::Find("GameLogic")->getComponent<match::Ending>();
    std::map<std::string, Tally> out;
    std::string shot;
    double cutAt = 0;
    for (long long frame = 0; !engine.quitRequested() && engine.time() < 900; ++frame) {
        engine.step();
        const engine::Camera* cam = engine::Camera::active();
        if (!cam) continue;
        std::string now = cam->gameObject()->name();
        const bool decided = ending->KO_Bool || ending->TKO_Bool || ending->WinnerBySubmission ||
                             ending->WinnerByDecissionBool;
        if (now == "MainCamera")
            now += decided ? " ending" : fightCam->GroundBool ? " ground" : " standing";
        if (now != shot) {
            shot = now;
            cutAt = engine.time();
        }
        if (frame % 6 || engine.time() - cutAt < 1.0) continue;
        Tally& t = out[shot];
        ++t.samples;
        if (!inView(*cam, bone("Player1", "Bip001 Head"), 0.03f) ||
            !inView(*cam, bone("Player2", "Bip001 Head"), 0.03f))
            ++t.heads;
        bool limbs = true;
        for (const char* f : {"Player1", "Player2"})
            for (const char* b :
                 {"Bip001 L Foot", "Bip001 R Foot", "Bip001 L Hand", "Bip001 R Hand"})
                limbs = limbs && inView(*cam, bone(f, b), 0.0f);
        if (!limbs) ++t.limbs;
    }
    return out;
}

std::string describe(const std::map<std::string, Tally>& tallies) {
    std::string s;
    for (const auto& [shot, t] : tallies)
        s += shot + ": " + std::to_string(t.samples) + " samples, heads out " +
             std::to_string(t.heads) + ", feet or fists out " + std::to_string(t.limbs) + "\n";
    return s;
}

// Seed 4 ends by a knockout in the first round, with the whole ending and its replay; seed 7
// goes to the ground again and again before its knockout.
TEST(Framing, BothFightersStayInViewAndTheEndingFramesBothHeads) {
    for (uint32_t seed : {4u, 7u}) {
        const std::map<std::string, Tally> tallies = playAndSample(seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + describe(tallies));
        const Tally& standing = tallies.at("MainCamera standing");
        EXPECT_GT(standing.samples, 100);
        // Standing, the whole of both fighters, strikes included: only while the camera swings
        // round behind a fighter that turned at once (a grapple's start) may one leave it.
        EXPECT_LE(standing.heads * 100, standing.samples);
        EXPECT_LE(standing.limbs * 100, standing.samples);
        if (seed == 7) {
            ASSERT_TRUE(tallies.count("MainCamera ground"));
            EXPECT_EQ(tallies.at("MainCamera ground").heads, 0);
        }
        // Every shot of the ending (the corner views of a round break show a fighter each).
        for (const char* shot : {"MainCamera ending", "EndingCam1", "ReplayCam1", "ReplayCam2",
                                 "ReplayCam3", "Cam_End_Big", "LastCam", "Last_Cam_Big_Arena"}) {
            ASSERT_TRUE(tallies.count(shot)) << shot;
            EXPECT_EQ(tallies.at(shot).heads, 0) << shot;
        }
    }
}

// The cage's post stands between the camera and the user's fighter: it shows a see-through
// copy of its material while it does, and its own again once the view is clear.
class CageSeeThroughTest : public MatchTest {};

TEST_F(CageSeeThroughTest, APostBetweenTheCameraAndAFighterFades) {
    handOver("QuickFight", "Dakko", "Harl");
    engine::Screen::setSize(1280, 720);
    loadFight();
    step(2);
    auto& cage = *child("Arenas", "Cage").getComponent<match::CageSeeThrough>();
    engine::Renderer* post = child("Arenas", "Cage/CagePost0").getComponent<engine::Renderer>();
    engine::Material* own = post->sharedMaterial();
    ASSERT_NE(own, nullptr);
    const engine::Color authored = own->color();
    // A camera over every other, outside the corner post at (4.2, 4.2), looking in at the
    // user's fighter on the diagonal.
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* cam = eye->addComponent<engine::Camera>();
    cam->depth = 100;
    object("Player1").transform()->setPosition({3.2f, 1.01f, 3.2f});
    eye->transform()->setPosition({5.5f, 1.2f, 5.5f});
    eye->transform()->lookAt({3.2f, 1.0f, 3.2f});
    step();
    ASSERT_EQ(engine::Camera::active(), cam);
    EXPECT_TRUE(cage.Blocks(*post, eye->transform()->position()));
    EXPECT_TRUE(cage.IsFaded(0));
    EXPECT_NE(post->sharedMaterial(), own);
    EXPECT_FLOAT_EQ(post->sharedMaterial()->color().a, cage.FadedAlpha);
    EXPECT_EQ(own->color(), authored) << "the post's own material, shared, is left alone";
    // Moved to the side, the camera sees past the post: its own material is back.
    eye->transform()->setPosition({3.2f, 1.2f, 6.5f});
    step();
    EXPECT_FALSE(cage.Blocks(*post, eye->transform()->position()));
    EXPECT_FALSE(cage.IsFaded(0));
    EXPECT_EQ(post->sharedMaterial(), own);
    // The post moved into the new sight line fades again: its bounds follow it.
    post->transform()->setPosition({3.2f, 1.5f, 5.0f});
    step();
    EXPECT_TRUE(cage.IsFaded(0));
    // So does its parent, the cage, carrying it back out of the way.
    post->transform()->parent()->setPosition({-3, 0, 0});
    step();
    EXPECT_FALSE(cage.IsFaded(0));
}

}  // namespace
}  // namespace match_test
