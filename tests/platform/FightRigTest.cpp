// Animator, clip events and physics together, as a fighter's strike uses them: a clip
// event arms a hitbox, the clip's keyframed offset carries it into the other body.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

const char* kController = R"({
  "type": "AnimatorController",
  "parameters": [{"name": "Attack", "type": "int", "default": 0}],
  "layers": [{"defaultState": "Idle", "states": [
    {"name": "Idle", "clip": {"length": 1.0, "loop": true},
     "transitions": [{"to": "Jab", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 1}]}]},
    {"name": "Jab", "clip": {"length": 0.5, "events": [
        {"time": 0.05, "function": "ArmHitbox", "int": 1},
        {"time": 0.40, "function": "DisarmHitbox"}],
      "curves": [{"path": "Hand", "property": "position",
                  "keys": [[0, 0, 0, 0], [0.25, 0, 0, 0.6], [0.5, 0, 0, 0]]}]},
     "transitions": [{"to": "Idle", "exitTime": 1.0}]}]}]})";

class Striker : public Behaviour {
public:
    // Must be set before the clip's first event fires, since both handlers use it directly; SetUp
    // does so.
    Collider* hitbox = nullptr;
    int armed = 0;
    void ArmHitbox(int hand) {
        armed = hand;
        hitbox->setEnabled(true);
    }
    void DisarmHitbox() { hitbox->setEnabled(false); }
    // Clip events find their handler by these strings, so they must match the `function` names in
    // the controller; the event's `int` arrives as the argument.
    static void Reflect(ClassBuilder<Striker>& c) {
        c.method("ArmHitbox", &Striker::ArmHitbox).method("DisarmHitbox", &Striker::DisarmHitbox);
    }
};

class BodyProbe : public Behaviour {
public:
    std::vector<std::string> contacts;
    void OnTriggerEnter(Collider* other) override { contacts.push_back("enter " + other->objectName()); }
    void OnTriggerExit(Collider* other) override { contacts.push_back("exit " + other->objectName()); }
};

}  // namespace

class FightRig : public testing_support::EngineTest {
protected:
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
    Striker* striker = nullptr;
    BodyProbe* probe = nullptr;
    Transform* hand = nullptr;
    CapsuleCollider* handCollider = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        controller = AnimatorController::FromJsonText(kController);
        ASSERT_TRUE(controller);
        load([this] {
            auto* a = GameObject::Create("FighterA");
            a->addComponent<Rigidbody>()->isKinematic = true;
            auto* aBody = a->addComponent<CapsuleCollider>();
            aBody->radius = 0.3f;
            aBody->height = 1.8f;
            aBody->center = Vector3(0, 0.9f, 0);
            animator = a->addComponent<Animator>();
            animator->setRuntimeAnimatorController(controller);
            striker = a->addComponent<Striker>();
            auto* h = GameObject::Create("Hand", a->transform());
            h->transform()->setLocalPosition(Vector3(0, 1.5f, 0.3f));
            handCollider = h->addComponent<CapsuleCollider>();
            handCollider->isTrigger = true;
            handCollider->radius = 0.08f;
            handCollider->height = 0.3f;
            handCollider->direction = 2;
            // Starts off, so touching the body counts only after the clip's event arms the hand.
            handCollider->setEnabled(false);
            striker->hitbox = handCollider;
            hand = h->transform();

            auto* b = GameObject::Create("FighterB");
            // The body's near face lies at z = 1.0 - 0.3 = 0.7. The resting hand at 0.3 is short
            // of it; the curve's peak offset of 0.6 brings the hand's centre to 0.9, inside the
            // body.
            b->transform()->setPosition(Vector3(0, 0, 1.0f));
            b->addComponent<Rigidbody>()->isKinematic = true;
            auto* body = GameObject::Create("BodyP2", b->transform());
            body->setTag("BodyP2");
            auto* capsule = body->addComponent<CapsuleCollider>();
            capsule->radius = 0.3f;
            capsule->height = 1.8f;
            capsule->center = Vector3(0, 0.9f, 0);
            probe = body->addComponent<BodyProbe>();
            probe->setEnabled(false);  // contacts reach disabled behaviours too
        });
    }
};

TEST_F(FightRig, ClipEventArmsHitboxAndItsOffsetCarriesItIntoTheBody) {
    step(5);
    EXPECT_EQ(striker->armed, 0);
    animator->SetInteger("Attack", 1);
    step();
    // Set back at once, or Idle would start a second Jab after the first one ends.
    animator->SetInteger("Attack", 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jab"));
    step(6);
    EXPECT_EQ(striker->armed, 1) << "the event fired";
    EXPECT_TRUE(handCollider->enabled());
    EXPECT_TRUE(probe->contacts.empty()) << "not yet at the body";

    step(10);  // the hand travels forward to z = 0.9
    EXPECT_GT(hand->position().z, 0.6f);
    ASSERT_EQ(probe->contacts, (std::vector<std::string>{"enter Hand"}));

    // Re-enabling the hitbox inside the body reports enter again; switching it off gives no exit.
    handCollider->setEnabled(false);
    step();
    handCollider->setEnabled(true);
    // By now Jab has run for about 19 frames of 1/60 s, some 0.32 s, so the clip's own disarm at
    // 0.40 s has not yet interfered.
    step();
    EXPECT_EQ(probe->contacts, (std::vector<std::string>{"enter Hand", "enter Hand"}));

    // Twenty more frames, a third of a second, pass both the disarm and the clip's end, so the
    // offset is gone and the hand is back at its resting 0.3.
    step(20);  // the clip disarms and pulls the hand back
    EXPECT_FALSE(handCollider->enabled());
    EXPECT_NEAR(hand->localPosition().z, 0.3f, 1e-4f);
    EXPECT_EQ(probe->contacts.size(), 2u) << "a disarmed hitbox leaves without an exit call";
}
