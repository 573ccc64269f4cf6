// The arena's small components: fire trigger, light cycle, highlight flash, fans, camera
// near clip and shake, cage sound.
#include <gtest/gtest.h>

#include <set>

#include "match/CageHitSound.h"
#include "match/CamInside.h"
#include "match/CamShake.h"
#include "match/ColorScript.h"
#include "match/FansRandomAnim.h"
#include "match/HighLightIt.h"
#include "match/StartFireHim.h"
#include "match/SunScript.h"
#include "fighters/PlaySingleAudio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"
#include "tests/support/EngineFixture.h"

namespace match_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Builds a small scene inside load(), then steps frames and reads what each component has done to
// the objects around it. Pointers are captured in the load callback and stay in use after it,
// because the scene lives on through the test. Trigger tests move an object by setting its
// position and then allow a few frames for the contact to be noticed. The timed tests assume sixty
// steps to a second, so 150 steps make 2.5 s.
class AmbienceTest : public testing_support::EngineTest {};

// Serves two tests: the fire trigger sets KO, and the fans choose among the three states after
// Idle. The integer parameters have no value given, and the fire test relies on KO being 0 until
// it is set.
std::shared_ptr<engine::AnimatorController> fighterController() {
    return engine::AnimatorController::FromJsonText(R"({"type": "AnimatorController",
        "parameters": [{"name": "KO", "type": "int"}, {"name": "Attack", "type": "int"},
                       {"name": "Passiv", "type": "int"}],
        "layers": [{"states": [{"name": "Idle"}, {"name": "ArmWave"}, {"name": "Yelling"},
                               {"name": "HandsUp"}]}]})");
}

TEST_F(AmbienceTest, FireTriggerKnocksOutTheFirstFighterOnce) {
    auto controller = fighterController();
    GameObject *fighter = nullptr, *other = nullptr, *fx = nullptr;
    match::StartFireHim* fire = nullptr;
    load([&] {
        GameObject* tpl = GameObject::Create("Fire", nullptr);
        tpl->addComponent<engine::ParticleSystem>();
        // The template is inactive; the effect expected on the fighter is a new child, not this
        // object.
        tpl->setActive(false);
        GameObject* trigger = GameObject::Create("FireTrigger");
        auto* box = trigger->addComponent<engine::BoxCollider>();
        box->isTrigger = true;
        // Reaches one unit from the centre on each side, so the fighters placed at x = 10 start
        // well outside it.
        box->size = Vector3(2, 2, 2);
        fire = trigger->addComponent<match::StartFireHim>();
        fire->ToFireGO = tpl;
        fx = GameObject::Create("Pyro", trigger->transform());
        fx->addComponent<engine::ParticleSystem>();
        // Starts inactive so that the later activeSelf() check proves the trigger switched it on.
        fx->setActive(false);
        fire->FireGO.push_back(fx);
        // Iterates over the addresses of the outer pointers, so that both objects are built alike
        // and remain reachable after loading.
        for (auto** f : {&fighter, &other}) {
            *f = GameObject::Create(f == &fighter ? "Fighter" : "Other");
            (*f)->setTag("PlayerTriggerCollider");
            (*f)->transform()->setPosition({10, 0, 0});
            (*f)->addComponent<engine::SphereCollider>()->isTrigger = true;
            // Trigger contacts need a rigidbody on one side. Being kinematic, it is not pulled
            // away by gravity, and the fighter stays where the test puts it.
            auto* rb = (*f)->addComponent<engine::Rigidbody>();
            rb->isKinematic = true;
            (*f)->addComponent<engine::Animator>()->setRuntimeAnimatorController(controller);
        }
    });
    step(2);
    // The test never sets this offset, so the value comes from the component.
    EXPECT_EQ(fire->LocalFirePos, Vector3(-0.045f, 0.797f, 0.027f));
    fighter->transform()->setPosition({0, 0, 0});
    step(3);
    auto* anim = fighter->getComponent<engine::Animator>();
    EXPECT_EQ(anim->GetInteger("KO"), 10);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(fx->getComponent<engine::ParticleSystem>()->isPlaying());
    // Has to hold before getChild(0) is used on the next line.
    ASSERT_EQ(fighter->transform()->childCount(), 1);
    EXPECT_EQ(fighter->transform()->getChild(0)->localPosition(), fire->LocalFirePos);
    // The disabled collider is what makes the trigger work once: the second fighter enters the
    // same spot below and keeps KO at 0.
    EXPECT_FALSE(fire->getComponent<engine::BoxCollider>()->enabled());
    other->transform()->setPosition({0, 0, 0});
    step(3);
    EXPECT_EQ(other->getComponent<engine::Animator>()->GetInteger("KO"), 0);
}

// The sun's light follows its yaw: N - 0.45 + D * (yaw - y0) / (50 * y0), with N the light's
// intensity at the start, D = 1.43 - N and y0 the sun's height.
TEST_F(AmbienceTest, SunlightFollowsTheSunsYaw) {
    engine::Light* light = nullptr;
    load([&] {
        auto* sun = engine::GameObject::Create("Sun");
        sun->transform()->setPosition({0, 10, 0});
        light = sun->addComponent<engine::Light>();
        light->intensity = 0.5f;
        sun->addComponent<match::SunScript>();
    });
    step();
    // With N = 0.5, D = 0.93 and y0 = 10, a yaw of 0 gives 0.05 - 0.0186 = 0.0314.
    EXPECT_NEAR(light->intensity, 0.05f - 0.93f * 10 / 500, 1e-5f);
    engine::Transform* sun = light->transform();
    // Yaw 60 gives 0.143 and yaw 110 gives 0.236. Repeating 110 shows that the value depends on
    // the angle alone and does not build up from frame to frame; going back to 10 gives 0.05
    // again.
    for (float yaw : {60.0f, 110.0f, 110.0f, 10.0f}) {
        sun->setEulerAngles({0, yaw, 0});
        step();
        EXPECT_NEAR(light->intensity, 0.05f + 0.93f * (yaw - 10) / 500, 1e-4f) << yaw;
    }
}

TEST_F(AmbienceTest, LaserColoursCycleRedBlueWhite) {
    auto laser = std::make_shared<engine::Material>();
    load([&] {
        // The component gets a plain pointer, so the shared pointer in the test has to outlive the
        // stepping.
        GameObject::Create("Lasers")->addComponent<match::ColorScript>()->LightMaterial =
            laser.get();
    });
    step(2);
    EXPECT_EQ(laser->GetColor("_TintColor"), engine::Color(1, 0, 0, 1));
    // The readings fall at steps 2, 153, 303 and 453, each a few frames past a multiple of 150,
    // which keeps them clear of the switch itself.
    step(151);  // 2.5 s
    EXPECT_EQ(laser->GetColor("_TintColor"), engine::Color(0, 0, 1, 1));
    step(150);
    EXPECT_EQ(laser->GetColor("_TintColor"), engine::Color(1, 1, 1, 1));
    step(150);
    EXPECT_EQ(laser->GetColor("_TintColor"), engine::Color(1, 0, 0, 1));
}

TEST_F(AmbienceTest, HighlightFlashesAndFades) {
    engine::Image* image = nullptr;
    match::HighLightIt* flash = nullptr;
    load([&] {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->addComponent<engine::Canvas>();
        GameObject* go = GameObject::Create("Flash", canvas->transform());
        go->addComponent<engine::RectTransform>();
        image = go->addComponent<engine::Image>();
        flash = go->addComponent<match::HighLightIt>();
    });
    flash->HighLigtIt();
    // The colour is set inside the call, before any frame has run.
    EXPECT_EQ(image->color(), engine::Color(0, 1, 44.0f / 255, 60.0f / 255));
    // Still on after 44 steps and off after 46, which brackets a duration of about 0.75 s.
    step(44);
    EXPECT_TRUE(flash->StartBool);
    step(2);
    EXPECT_FALSE(flash->StartBool);
    // Only the alpha has gone to 0; the other channels keep their values.
    EXPECT_EQ(image->color(), engine::Color(0, 1, 44.0f / 255, 0));
}

TEST_F(AmbienceTest, FansPlayARandomCheerEveryInterval) {
    auto controller = fighterController();
    engine::Animator* anim = nullptr;
    load([&] {
        GameObject* fan = GameObject::Create("Fan");
        anim = fan->addComponent<engine::Animator>();
        anim->setRuntimeAnimatorController(controller);
        auto* fans = fan->addComponent<match::FansRandomAnim>();
        fans->FanAnimC = anim;
        fans->IntervallTime = 1;
    });
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // One step more than the one-second interval, so a new choice falls between two samples.
        step(61);
        seen.insert(anim->GetCurrentAnimatorStateInfo(0).stateName);
    }
    // The sets must be equal, so each state has to turn up and Idle must never be sampled. If the
    // three are drawn evenly, the chance of missing one in 40 draws is below one in a million.
    EXPECT_EQ(seen, (std::set<std::string>{"ArmWave", "Yelling", "HandsUp"}));
}

TEST_F(AmbienceTest, CameraNearClipInsideTheVolume) {
    engine::Camera* cam = nullptr;
    GameObject* camGO = nullptr;
    load([&] {
        GameObject* volume = GameObject::Create("Volume");
        auto* box = volume->addComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(4, 4, 4);
        volume->addComponent<match::CamInside>();
        camGO = GameObject::Create("Cam");
        camGO->setTag("Cam");
        camGO->transform()->setPosition({10, 0, 0});
        cam = camGO->addComponent<engine::Camera>();
        camGO->addComponent<engine::SphereCollider>()->radius = 0.1f;
        // The moving side carries the rigidbody that trigger contacts need, and being kinematic it
        // does not fall.
        camGO->addComponent<engine::Rigidbody>()->isKinematic = true;
    });
    step(2);
    camGO->transform()->setPosition({0, 0, 0});
    step(3);
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.01f);
    camGO->transform()->setPosition({10, 0, 0});
    step(3);
    // Leaving the volume sets 0.8. The test does not read the value the camera had before
    // entering.
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.8f);
}

TEST_F(AmbienceTest, CameraShakeRunsOutAndReturns) {
    match::CamShake* shake = nullptr;
    load([&] {
        GameObject* cam = GameObject::Create("Cam");
        // A resting place away from the origin, so that returning to it cannot be mistaken for a
        // reset to zero.
        cam->transform()->setLocalPosition({1, 2, 3});
        shake = cam->addComponent<match::CamShake>();
        shake->shakeDuration = 0.5f;
    });
    step(3);
    EXPECT_NE(shake->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_LE(Vector3::Distance(shake->transform()->localPosition(), Vector3(1, 2, 3)), 0.7f);
    // Half a second is 30 steps. Three steps in the shake is still running, and after 43 it has
    // run out: the remaining time is exactly 0 and the position is exactly the starting one.
    step(40);
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.0f);
    EXPECT_EQ(shake->transform()->localPosition(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace match_test
