// Cost of one physics step of a stand-up fight: two kinematic fighters, each with its body
// capsule, four hitbox trigger capsules (one armed and switched on, three off) and a body
// collider child; the ring-centre trigger box and two cage boxes. The armed fist swings in
// and out of the opponent's body collider, so the step delivers enter, stay and exit calls.
// Budget: under 167 microseconds (a hundredth of a 60 fps frame).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {

// Stand-ins for the game's receivers: a hitbox that scores on the other body, and the
// ring-centre count.
class BenchHit : public Behaviour {
  public:
    int hits = 0;
    void OnTriggerEnter(Collider* other) override {
        // The root capsules carry the tags Player1 and Player2, so they pass this test by; an
        // overlap that lasts many steps adds one, at its start.
        if (other->compareTag("BodyP1") || other->compareTag("BodyP2")) ++hits;
    }
};

class BenchRing : public Behaviour {
  public:
    int inside = 0;
    void OnTriggerEnter(Collider* other) override {
        if (other->compareTag("Player1") || other->compareTag("Player2")) ++inside;
    }
    void OnTriggerExit(Collider* other) override {
        // Tests the same tags as the enter handler, so each departure undoes one arrival; changing
        // one list of tags without the other would make the count drift.
        if (other->compareTag("Player1") || other->compareTag("Player2")) --inside;
    }
};

struct Fighter {
    GameObject* root = nullptr;
    // Borrowed pointers, in the order of the names in makeFighter: index 0 is the right hand,
    // which runSteps moves. They must not be used after the engine that holds the scene is gone.
    std::array<CapsuleCollider*, 4> hitboxes{};
};

Fighter makeFighter(const char* name, const char* tag, const char* bodyTag, float x, float facing,
                    int armedHitboxes) {
    Fighter f;
    f.root = GameObject::Create(name);
    f.root->setTag(tag);
    f.root->transform()->setPosition({x, 0, 0});
    f.root->transform()->setEulerAngles({0, facing, 0});
    auto* rb = f.root->addComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->constraints = RigidbodyConstraints::FreezeRotation;
    auto* capsule = f.root->addComponent<CapsuleCollider>();
    // Half of the height of 1.8, so the capsule runs from y = 0 to y = 1.8 above the root.
    capsule->center = {0, 0.9f, 0};
    capsule->radius = 0.3f;
    capsule->height = 1.8f;

    const char* names[4] = {"RightHand", "LeftHand", "RightLegLow", "LeftLegLow"};
    const Vector3 places[4] = {
        {0.2f, 1.4f, 0.3f}, {-0.2f, 1.4f, 0.3f}, {0.15f, 0.4f, 0.2f}, {-0.15f, 0.4f, 0.2f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* hb = GameObject::Create(names[i], f.root->transform());
        hb->transform()->setLocalPosition(places[i]);
        auto* c = hb->addComponent<CapsuleCollider>();
        c->isTrigger = true;
        c->radius = 0.08f;
        c->height = 0.35f;
        c->direction = 2;
        // Switches on the first armedHitboxes entries: 1 leaves just the right hand on, 4 turns on
        // all. The others are still created, so both benchmarks build the same objects.
        c->setEnabled(i < armedHitboxes);
        hb->addComponent<BenchHit>();
        f.hitboxes[static_cast<size_t>(i)] = c;
    }
    GameObject* bodyCollider = GameObject::Create(std::string("Body") + tag, f.root->transform());
    bodyCollider->setTag(bodyTag);
    bodyCollider->transform()->setLocalPosition({0, 1.1f, 0});
    auto* bc = bodyCollider->addComponent<CapsuleCollider>();
    bc->radius = 0.25f;
    bc->height = 0.8f;
    return f;
}

struct FightScene {
    std::unique_ptr<Engine> engine;
    Fighter p1, p2;
    PhysicsWorld* world = nullptr;
    int colliders = 0;

    explicit FightScene(int armedHitboxes) {
        engine = std::make_unique<Engine>();
        // The builder captures by reference and fills p1 and p2, so it has to run within this
        // call, before the constructor goes on to count colliders.
        engine->loadSceneNow("Fight", [&] {
            GameObject* ring = GameObject::Create("MidPosition");
            auto* box = ring->addComponent<BoxCollider>();
            box->isTrigger = true;
            // Centred at y = 1, it spans x from -1.5 to 1.5, so both fighters, at -0.45 and 0.45,
            // start inside it.
            box->size = {3, 2, 3};
            box->center = {0, 1, 0};
            ring->addComponent<BenchRing>();
            for (float x : {-4.0f, 4.0f}) {
                GameObject* cage = GameObject::Create("Cage");
                cage->transform()->setPosition({x, 1.5f, 0});
                // At x = -4 and 4 with a width of 0.2, the inner faces are 3.9 from the centre,
                // well clear of the fighters.
                cage->addComponent<BoxCollider>()->size = {0.2f, 3, 8};
            }
            // The yaws of 90 and -90 turn the fighters' local z axes towards each other, which is
            // why a larger local z moves a fist closer to the opponent.
            p1 = makeFighter("Player1", "Player1", "BodyP1", -0.45f, 90, armedHitboxes);
            p2 = makeFighter("Player2", "Player2", "BodyP2", 0.45f, -90, armedHitboxes);
        });
        world = &engine->system<PhysicsWorld>();
        // The builder adds 15 colliders: six for each fighter, the ring trigger and two cage
        // boxes.
        for (GameObject* go : engine->allObjects(true))
            colliders += static_cast<int>(go->getComponents<Collider>().size());
    }
};

void runSteps(benchmark::State& state, int armedHitboxes) {
    FightScene fight(armedHitboxes);
    Transform* fist = fight.p1.hitboxes[0]->transform();
    const Vector3 home = fist->localPosition();
    // Home is (0.2, 1.4, 0.3), so this is (0.2, 1.1, 0.9). Turned by 90 degrees from x = -0.45, it
    // lands at world (0.45, 1.1, -0.2), which is 0.2 from the axis of the opponent's body collider
    // and so within its radius of 0.25.
    const Vector3 reach = home + Vector3(0, -0.3f, 0.6f);  // into the opponent's body
    long long step = 0;
    for (auto _ : state) {
        // Changes place every three steps: 0 to 2 at home, 3 to 5 at reach, 6 to 8 at home again.
        // Holding each place for several steps lets a contact persist between its start and its
        // end.
        fist->setLocalPosition((step / 3) % 2 == 0 ? home : reach);
        // Steps the physics world directly instead of calling engine->step(), so the rest of a
        // frame stays out of the timing; moving the fist is still in it.
        fight.world->physicsStep(0.02f);
        ++step;
    }
    state.counters["colliders"] = fight.colliders;
    state.counters["live"] = static_cast<double>(fight.world->colliders().size());
    state.counters["contacts"] = fight.world->contactCount();
    // Reads the right hand of the first fighter alone, even when all hitboxes are on.
    state.counters["hits"] = fight.p1.hitboxes[0]->getComponent<BenchHit>()->hits;
}

void BM_FightStepOneHitboxOn(benchmark::State& state) { runSteps(state, 1); }
void BM_FightStepAllHitboxesOn(benchmark::State& state) { runSteps(state, 4); }
BENCHMARK(BM_FightStepOneHitboxOn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FightStepAllHitboxesOn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
