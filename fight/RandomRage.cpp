/*
 * Runs a timed state change on two fighters. Start records both animation speeds; Update then
 * draws at intervals until one draw succeeds, which applies the effects through MoreDamage and
 * sets RageBool. From then on Update counts RageTimer and undoes the effects through ReduceDamage
 * when the time is up. RageBoolOnce closes the drawing phase and no method here clears it, while
 * RageBool marks the running spell. Reset ends a spell early through the same undo step.
 */
#include "fight/RandomRage.h"

#include "fight/AICombat.h"
#include "fight/HealthScript.h"
#include "fight/FightCamera.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomFacade.h"

namespace fight {

namespace {

constexpr float kRageSeconds = 8.75f;

// Gives null both for an empty handle and for an object without the component, so one test at the
// call covers both.
template <class T>
T* on(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* go = object.get();
    return go ? go->getComponent<T>() : nullptr;
}

float speedOf(engine::Animator* a) { return a ? a->GetFloat("Speed") : 0.0f; }

void setSpeed(engine::Animator* a, float speed) {
    if (a) a->SetFloat("Speed", speed);
}

void show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->setActive(on);
}

// A draw from 1000 to 99999 in thousandths, below the chance setting: about
// (setting - 1) / 99 per draw, never at 1 or less, always above 99.999.
bool rageDraw(float percentage) {
    int r = engine::Random::Range(1000, 100000);
    return static_cast<float>(r) / 1000.0f < percentage;
}

}  // namespace

void RandomRage::Start() {
    if (auto* health = on<fight::HealthScript>(Player1)) StartEnergyRegen = health->energyRegen2;
    // ReduceDamage restores these speeds, so they must be read before a rage changes them.
    BaseSpeedP1 = speedOf(on<engine::Animator>(Player1));
    BaseSpeedP2 = speedOf(on<engine::Animator>(Player2));
}

void RandomRage::Update() {
    const float dt = engine::Time::deltaTime();
    if (!RageBoolOnce) {
        RandomTimer += dt;
        if (RandomTimer > Interval) {
            if (rageDraw(RandomRangePercentage)) {
                MoreDamage();
                RageBool = true;
                RageBoolOnce = true;
            }
            // A failed draw also restarts the wait, so successive draws stay more than one
            // Interval apart.
            RandomTimer = 0;
        }
    }
    // Not an else branch: the frame that starts the rage already counts towards its duration.
    if (RageBool) {
        RageTimer += dt;
        // The background animation speeds up as the rage runs, from 1 to about 2.7 at the end (1 +
        // 8.75 / 5.1).
        if (auto* background = on<engine::Animator>(RageBGImage))
            background->setSpeed(1 + RageTimer / 5.1f);
        if (RageTimer > kRageSeconds) {
            ReduceDamage();
            RageBool = false;
            RageTimer = 0;
        }
    }
}

// Applies the effects only; Update sets the flags that later end them. The new speeds are products
// of the current ones: with both at 1.0, the raging side gets 1.15 and the other 0.9.
void RandomRage::MoreDamage() {
    engine::Animator* p1 = on<engine::Animator>(Player1);
    engine::Animator* p2 = on<engine::Animator>(Player2);
    show(RageImgPlayer, true);
    if (!AIBool) {
        show(RageBGImage, true);
        RageSoundFunc();
        if (auto* health = on<fight::HealthScript>(Player1)) health->GetEnergy(200);
        GetSpeedFP1 = speedOf(p1) * 1.15f;
        GetSpeedFP2 = speedOf(p2) * 0.9f;
        if (auto* cam = on<fight::FightCamera>(MainCamGO)) cam->CamRotatePlayer1 = true;
    } else {
        if (auto* combat = on<fight::AICombat>(Player2)) combat->MoreAgressivF = 0.5f;
        if (auto* health = on<fight::HealthScript>(Player2)) health->GetEnergy(200);
        GetSpeedFP1 = speedOf(p1) * 0.9f;
        GetSpeedFP2 = speedOf(p2) * 1.15f;
    }
    setSpeed(p1, GetSpeedFP1);
    setSpeed(p2, GetSpeedFP2);
}

// Writes back the recorded base speeds instead of dividing the factors out, so calling it twice,
// or with no rage running, gives the same speeds.
void RandomRage::ReduceDamage() {
    // The time scale is global, so a slow motion set elsewhere ends here too.
    engine::Time::setTimeScale(1.0f);
    show(RageImgPlayer, false);
    if (!AIBool) {
        if (auto* cam = on<fight::FightCamera>(MainCamGO)) cam->CamRotatePlayer1 = false;
        show(RageBGImage, false);
        if (auto* background = on<engine::Animator>(RageBGImage)) background->setSpeed(1);
    } else {
        if (auto* cam = on<fight::FightCamera>(MainCamGO)) cam->CamRotatePlayer2 = false;
        if (auto* combat = on<fight::AICombat>(Player2)) combat->MoreAgressivF = 0;
    }
    setSpeed(on<engine::Animator>(Player1), BaseSpeedP1);
    setSpeed(on<engine::Animator>(Player2), BaseSpeedP2);
    if (!AIBool && TutorialBool) {
        if (engine::GameObject* tutorial = TutorialGO.get()) {
            engine::Engine& e = engine::Engine::current();
            // Tries the components in turn by method name and stops at the first call that returns
            // true, so this class needs no tutorial type.
            for (const auto& component : tutorial->components())
                if (component && e.callMethod(*component, "Reset_Rage_Event", {})) break;
        }
    }
}

void RandomRage::RageSoundFunc() {
    auto* source = on<engine::AudioSource>(SoundsGO);
    if (!source) return;
    source->setClip(RageSound.get());
    source->Play();
}

// Clearing RageBool keeps Update from ending the same rage a second time. RageBoolOnce stays as it
// is, so a rage already spent is not drawn again.
void RandomRage::Reset() {
    StartAgain();
    ReduceDamage();
}

// Clears the state only; speeds, images and camera stay as they are until ReduceDamage runs.
void RandomRage::StartAgain() {
    RageBool = false;
    RageTimer = 0;
    RandomTimer = 0;
}

void RandomRage::Reflect(engine::ClassBuilder<RandomRage>& c) {
    c.method("MoreDamage", &RandomRage::MoreDamage)
        .method("ReduceDamage", &RandomRage::ReduceDamage)
        .method("RageSoundFunc", &RandomRage::RageSoundFunc)
        .method("Reset", &RandomRage::Reset)
        .method("StartAgain", &RandomRage::StartAgain);
    c.field("RandomRangePercentage", &RandomRage::RandomRangePercentage)
        .field("Interval", &RandomRage::Interval)
        .field("AddDamageValue", &RandomRage::AddDamageValue)
        .field("SoundsGO", &RandomRage::SoundsGO)
        .field("RandomTimer", &RandomRage::RandomTimer)
        .field("RageBool", &RandomRage::RageBool)
        .field("RageImgPlayer", &RandomRage::RageImgPlayer)
        .field("RageBGImage", &RandomRage::RageBGImage)
        .field("RageTimer", &RandomRage::RageTimer)
        .field("RageBoolOnce", &RandomRage::RageBoolOnce)
        .field("StartEnergyRegen", &RandomRage::StartEnergyRegen)
        .field("RageSound", &RandomRage::RageSound)
        .field("AIBool", &RandomRage::AIBool)
        .field("TutorialBool", &RandomRage::TutorialBool)
        .field("TutorialGO", &RandomRage::TutorialGO)
        .field("Player1", &RandomRage::Player1)
        .field("Player2", &RandomRage::Player2)
        .field("MainCamGO", &RandomRage::MainCamGO)
        .field("SubCamGO", &RandomRage::SubCamGO)
        .field("GetSpeedFP1", &RandomRage::GetSpeedFP1)
        .field("BaseSpeedP1", &RandomRage::BaseSpeedP1)
        .field("GetSpeedFP2", &RandomRage::GetSpeedFP2)
        .field("BaseSpeedP2", &RandomRage::BaseSpeedP2);
}

ENGINE_REGISTER(RandomRage);

}  // namespace fight
