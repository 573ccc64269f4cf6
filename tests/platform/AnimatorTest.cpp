// The animator: controller data, parameters, transitions, Play, layers, clip events,
// keyframed child offsets, activation and the frame order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Json.h"
#include "platform/core/Resources.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {

// Frames of 1/8 s keep every time in these tests exact.
constexpr float kFrame = 0.125f;

// A fighter-like controller: strikes on the base layer, a block overlay that starts off, an
// overlay with a looping ticker and a range layer driven by a float and a bool.
constexpr const char* kFighterJson = R"json({
  "name": "TestFighter",
  "parameters": [
    {"name": "Attack", "type": "int", "default": 0},
    {"name": "Speed", "type": "float", "default": 1.0},
    {"name": "Distance", "type": "float", "default": 2.5},
    {"name": "BlockUp", "type": "bool"},
    {"name": "Injured", "type": "bool", "default": true},
    {"name": "Hit", "type": "trigger"},
    {"name": "Taunt", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true},
    {"name": "Punch", "length": 0.5,
     "events": [{"time": 0.125, "function": "ArmHitbox", "int": 1},
                {"time": 0.375, "function": "ArmHitbox", "int": 0}],
     "curves": [{"path": "Hitbox", "property": "position",
                 "keys": [[0, 0, 0, 0], [0.25, 0, 0, 0.5], [0.5, 0, 0, 0]]}]},
    {"name": "Guard", "length": 1.0, "loop": true,
     "curves": [{"path": "Hitbox", "property": "position", "keys": [[0, 0, 1, 0]]},
                {"path": "Hitbox", "property": "rotation", "keys": [[0, 0, 90, 0]]}]},
    {"name": "Ticker", "length": 0.25, "loop": true,
     "events": [{"time": 0.0, "function": "Tick", "string": "start"},
                {"time": 0.125, "function": "Tick", "string": "mid"}]}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "clip": "Idle", "speedParameter": "Speed",
        "transitions": [
          {"to": "Punch", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 1}]},
          {"to": "Taunt", "conditions": [{"parameter": "Taunt", "mode": "trigger"}],
           "duration": 0.25}]},
       {"name": "Punch", "clip": "Punch", "tag": "Strike",
        "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0.25}]},
       {"name": "Taunt",
        "clip": {"length": 0.5, "events": [{"time": 0.0, "function": "Tick", "string": "taunt"}]},
        "transitions": [{"to": "Idle", "exitTime": 1.0}]},
       {"name": "Hurt", "transitions": [{"to": "Idle", "exitTime": 0.5}]}
     ],
     "anyState": [{"to": "Hurt", "conditions": [{"parameter": "Hit"}],
                   "canTransitionToSelf": false}]},
    {"name": "Block", "weight": 0,
     "states": [
       {"name": "NoBlock",
        "transitions": [{"to": "Block", "conditions": [{"parameter": "BlockUp", "mode": "true"}]}]},
       {"name": "Block", "clip": "Guard",
        "transitions": [{"to": "NoBlock",
                         "conditions": [{"parameter": "BlockUp", "mode": "false"}]}]}
     ]},
    {"name": "Overlay", "weight": 0.5, "ikPass": true,
     "states": [{"name": "New State"}, {"name": "Ticker", "clip": "Ticker"}]},
    {"name": "Range", "defaultState": "Far",
     "states": [
       {"name": "Near",
        "transitions": [{"to": "Far", "conditions": [
          {"parameter": "Distance", "mode": "greater", "threshold": 1.5}]}]},
       {"name": "Far",
        "transitions": [{"to": "Near", "conditions": [
          {"parameter": "Distance", "mode": "less", "threshold": 1.5},
          {"parameter": "Injured", "mode": "false"}]}]},
       {"name": "Ticker", "clip": "Ticker"}
     ]}
  ]
})json";

// The fighter's event receiver: arms its hitbox child and records every call.
class FighterProbe : public Behaviour {
  public:
    // Calls in the order they arrived, one line each with the argument as text. Tests compare the
    // whole list and usually empty it with take() between steps.
    std::vector<std::string> got;
    // The event's int is the switch: 1 arms, 0 disarms. The child is looked up on each call and
    // has to be found while inactive, since that is its state when the first event arrives. The
    // call is logged even if there is no such child.
    void ArmHitbox(int on) {
        got.push_back("ArmHitbox " + std::to_string(on));
        if (Transform* h = transform()->find("Hitbox")) h->gameObject()->setActive(on != 0);
    }
    void Tick(const std::string& what) { got.push_back("Tick " + what); }
    void Begin() { got.push_back("Begin"); }
    void IntEvent(int v) { got.push_back("int " + std::to_string(v)); }
    void FloatEvent(float v) { got.push_back("float " + std::to_string(v)); }
    void StringEvent(const std::string& v) { got.push_back("string " + v); }
    void BoolEvent(bool v) { got.push_back(v ? "bool true" : "bool false"); }
    // Events name their function as text, so a method is reachable from a clip only through its
    // entry here. The parameter type matters too: it decides which field of the event the method
    // is given.
    static void Reflect(ClassBuilder<FighterProbe>& c) {
        c.method("ArmHitbox", &FighterProbe::ArmHitbox)
            .method("Tick", &FighterProbe::Tick)
            .method("Begin", &FighterProbe::Begin)
            .method("IntEvent", &FighterProbe::IntEvent)
            .method("FloatEvent", &FighterProbe::FloatEvent)
            .method("StringEvent", &FighterProbe::StringEvent)
            .method("BoolEvent", &FighterProbe::BoolEvent);
    }
};

// A second receiver on the same object: events reach every component with the method.
class SecondReceiver : public Behaviour {
  public:
    // Holds only the int events, which shows that a receiver is called for the functions it has
    // and is passed over for the others.
    std::vector<int> got;
    void IntEvent(int v) { got.push_back(v); }
    static void Reflect(ClassBuilder<SecondReceiver>& c) {
        c.method("IntEvent", &SecondReceiver::IntEvent);
    }
};

// Hands over what was collected and empties the source, so the next comparison sees only calls
// made after this one.
std::vector<std::string> take(std::vector<std::string>& v) {
    auto out = v;
    v.clear();
    return out;
}

using Lines = std::vector<std::string>;

class AnimatorTest : public testing_support::EngineTest {
  protected:
    // The base set-up comes first because the frame time is set on its engine. The controller is
    // parsed anew for each test, and warnings from that parse land in the log the test reads.
    void SetUp() override {
        EngineTest::SetUp();
        engine().setFrameTime(kFrame);
        controller = AnimatorController::FromJsonText(kFighterJson);
    }

    // "Fighter" with an inactive child "Hitbox" at its rest pose, an Animator and a probe.
    void buildFighter(std::shared_ptr<const AnimatorController> c = nullptr) {
        // The hitbox is moved to its rest pose before the animator can evaluate, because curve
        // values are offsets from the pose found when the animator binds. It starts inactive so
        // that only an ArmHitbox event can switch it on. A null controller argument selects the
        // fighter's own.
        load([&] {
            fighter = GameObject::Create("Fighter");
            auto* hb = GameObject::Create("Hitbox", fighter->transform());
            hb->transform()->setLocalPosition(kRest);
            hb->setActive(false);
            animator = fighter->addComponent<Animator>();
            animator->setRuntimeAnimatorController(c ? c : controller);
            probe = fighter->addComponent<FighterProbe>();
            hitbox = hb->transform();
        });
    }

    // During a cross-fade this is still the state being left; the one being entered is in next().
    std::string state(int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).stateName;
    }
    // Empty while the layer is not in a transition.
    std::string next(int layer = 0) const {
        return animator->GetNextAnimatorStateInfo(layer).stateName;
    }
    // Subtracting the rest position leaves the clip's own offset, so the tests can compare with
    // key values such as 0.5 directly.
    float hitboxZ() const { return hitbox->localPosition().z - kRest.z; }

    // Away from zero on every axis, so a curve that replaced the position instead of adding to it
    // would be noticed.
    static constexpr Vector3 kRest{0.3f, 1.2f, 0.1f};
    std::shared_ptr<AnimatorController> controller;
    GameObject* fighter = nullptr;
    Animator* animator = nullptr;
    FighterProbe* probe = nullptr;
    Transform* hitbox = nullptr;
};

std::shared_ptr<AnimatorController> controllerFrom(const std::string& json) {
    return AnimatorController::FromJsonText(json);
}

}  // namespace

ENGINE_REGISTER(FighterProbe);
ENGINE_REGISTER(SecondReceiver);

// --- controller data -----------------------------------------------------------------

TEST_F(AnimatorTest, ControllerReadsParametersLayersStatesAndClips) {
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0u) << errors();
    const AnimatorController& c = *controller;
    EXPECT_EQ(c.name(), "TestFighter");
    // Parameters keep their order in the data, and the numbers below are positions in it: Attack
    // 0, Speed 1, Distance 2, BlockUp 3, Injured 4, Hit 5, Taunt 6.
    ASSERT_EQ(c.parameters().size(), 7u);
    EXPECT_EQ(c.parameters().at(2).type, AnimatorControllerParameterType::Float);
    EXPECT_FLOAT_EQ(c.parameters().at(2).defaultFloat, 2.5f);
    EXPECT_TRUE(c.parameters().at(4).defaultBool);
    EXPECT_EQ(c.parameters().at(5).type, AnimatorControllerParameterType::Trigger);
    EXPECT_EQ(c.findParameter("Taunt"), 6);
    EXPECT_EQ(c.findParameter("Nope"), -1);

    ASSERT_EQ(c.layerCount(), 4);
    const auto& base = c.layers().at(0);
    // defaultState is an index into the layer's states, not a name. The range layer shows the
    // difference: "Far" is its second state and still the one it starts in.
    EXPECT_EQ(base.states.at(static_cast<size_t>(base.defaultState)).name, "Idle");
    EXPECT_FLOAT_EQ(c.layers().at(1).defaultWeight, 0.0f);
    EXPECT_FLOAT_EQ(c.layers().at(2).defaultWeight, 0.5f);
    EXPECT_FLOAT_EQ(c.layers().at(3).defaultWeight, 1.0f) << "weight defaults to 1";
    EXPECT_EQ(c.layers().at(3).states.at(static_cast<size_t>(c.layers().at(3).defaultState)).name,
              "Far");

    const AnimatorState& idle = base.states.at(0);
    EXPECT_TRUE(idle.loop) << "the clip's loop flag";
    // The state's speedParameter is resolved to the position of "Speed", which is 1.
    EXPECT_EQ(idle.speedParameterIndex, 1);
    const AnimatorState& punch = base.states.at(1);
    ASSERT_NE(punch.clip, nullptr);
    EXPECT_FLOAT_EQ(punch.clip->length(), 0.5f);
    EXPECT_EQ(punch.clip->events().size(), 2u);
    EXPECT_EQ(punch.transitions.at(0).hasExitTime, true) << "an exit time implies hasExitTime";
    EXPECT_EQ(base.states.at(3).clip, nullptr);
    EXPECT_FLOAT_EQ(base.states.at(3).length(), 1.0f) << "a state without clip lasts 1 s";
    EXPECT_EQ(base.states.at(2).clip->name(), "Taunt") << "inline clip named after its state";
    EXPECT_FALSE(base.anyStateTransitions.at(0).canTransitionToSelf);

    // Punch and Guard both animate the hitbox, yet its path is listed once.
    EXPECT_EQ(c.bindingPaths(), (std::vector<std::string>{"Hitbox"}));
    // Four clips from the "clips" list and the one written inside the Taunt state.
    EXPECT_EQ(c.animationClips().size(), 5u);
}

TEST_F(AnimatorTest, ClipCurvesInterpolateLinearlyWithTangentsOrInSteps) {
    auto clip = AnimationClip::FromJson(JsonValue::parse(R"({
      "name": "Curves", "length": 2,
      "curves": [
        {"path": "A", "property": "position", "keys": [[0, 0, 0, 0], [1, 2, 0, -4]]},
        {"path": "B", "property": "position", "interpolation": "constant",
         "keys": [[0, 1, 1, 1], [1, 3, 3, 3]]},
        {"path": "C", "property": "position", "interpolation": "tangents",
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}]},
        {"path": "A", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}
      ]})"));
    ASSERT_EQ(clip->curves().size(), 3u) << "position and rotation of A share one entry";
    const TransformCurves& a = clip->curves().at(0);
    EXPECT_TRUE(a.hasPosition && a.hasRotation);
    // A quarter of the way from (0, 0, 0) to (2, 0, -4) on a straight line: x is 0.5 and z is -1.
    EXPECT_EQ(a.positionAt(0.25f), Vector3(0.5f, 0.0f, -1.0f));
    EXPECT_EQ(a.positionAt(1.5f), Vector3(2.0f, 0.0f, -4.0f)) << "holds after the last key";
    EXPECT_LT(Quaternion::Angle(a.rotationAt(0.5f), Quaternion::Euler(0, 45, 0)), 0.01f);
    // With constant interpolation the first key's value holds right up to the second key, even at
    // 0.99.
    EXPECT_EQ(clip->curves().at(1).positionAt(0.99f), Vector3(1, 1, 1));
    // Flat tangents ease in and out: a quarter of the way in, less than a quarter done.
    const float eased = clip->curves().at(2).positionAt(0.25f).x;
    EXPECT_GT(eased, 0.0f);
    EXPECT_LT(eased, 0.2f);
    EXPECT_NEAR(clip->curves().at(2).positionAt(0.5f).x, 0.5f, 1e-5f);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, ClipRotationIsTheEulerTurnOfItsAnglesWhateverWasAskedBefore) {
    // x swings 0 -> 90 -> 0, y holds 30, z steps from 0 to 45 halfway.
    auto clip = AnimationClip::FromJson(JsonValue::parse(R"({
      "name": "Swing", "length": 2,
      "curves": [
        {"path": "Arm", "property": "rotation", "keys": [[0, 0, 30, 0], [1, 90, 30, 0], [2, 0, 30, 0]]},
        {"path": "Arm", "property": "position", "keys": [[0, 0, 0, 0]]}
      ]})"));
    const TransformCurves& arm = clip->curves().at(0);
    // The same swing written as a formula, as an expectation that does not depend on the curve
    // code: 45 degrees at 0.5 and again at 1.5.
    auto angles = [](float t) {
        const float x = t <= 1 ? 90 * t : 90 * (2 - t);
        return Vector3(x, 30, 0);
    };
    // Two fighters playing the clip at different times ask in turns; repeats and jumps too.
    for (float t : {0.0f, 1.5f, 0.25f, 1.25f, 0.25f, 0.25f, 2.0f, 0.5f, 1.0f, 0.0f}) {
        SCOPED_TRACE("at " + std::to_string(t));
        const Quaternion got = arm.rotationAt(t);
        EXPECT_LT(Quaternion::Angle(got, Quaternion::Euler(angles(t))), 0.01f);
        // Evaluating the three axes one by one is the reference. The angle check above allows a
        // hundredth of a degree; the byte comparison allows no difference at all between the two
        // ways.
        const Quaternion fresh = Quaternion::Euler(
            arm.rotation[0].Evaluate(t), arm.rotation[1].Evaluate(t), arm.rotation[2].Evaluate(t));
        EXPECT_EQ(std::memcmp(&got, &fresh, sizeof got), 0)
            << "bit for bit the turn of the curves' angles";
    }
}

TEST_F(AnimatorTest, EditedCopiesOfClipCurvesFollowTheirNewKeys) {
    // The axes of a clip's curves share their key times and are evaluated together; a copy
    // whose axes are then keyed apart reads each axis from its own keys.
    auto clip = AnimationClip::FromJson(JsonValue::parse(R"({
      "name": "Swing", "length": 2,
      "curves": [
        {"path": "Arm", "property": "rotation", "keys": [[0, 0, 30, 0], [1, 90, 30, 0], [2, 0, 30, 0]]},
        {"path": "Arm", "property": "position", "keys": [[0, 0, 0, 0], [2, 4, 2, 0]]}
      ]})"));
    // A copy by value, so the edits below must not reach the clip; the last check of the test
    // reads the clip again to prove it.
    TransformCurves arm = clip->curves().at(0);
    // Halfway between the keys at 0 and 2 the offset is half of (4, 2, 0).
    EXPECT_EQ(arm.positionAt(1.0f), Vector3(2, 1, 0));
    EXPECT_LT(Quaternion::Angle(arm.rotationAt(0.5f), Quaternion::Euler(45, 30, 0)), 0.01f);

    // The y axis now has keys at 0 and 0.5, while x and z keep theirs at 0, 1 and 2. The tangents
    // of 120 make it a straight rise from 0 to 60 in half a second, so at 0.5 the turn is x 45 and
    // y 60.
    arm.rotation[1] = AnimationCurve{Keyframe(0, 0, 0, 120), Keyframe(0.5f, 60, 120, 0)};
    // Only x gets a key at 1: it reads 10 there, while y still lies halfway to 2 and reads 1.
    arm.position[0].AddKey(1.0f, 10.0f);
    const Quaternion got = arm.rotationAt(0.5f);
    EXPECT_LT(Quaternion::Angle(got, Quaternion::Euler(45, 60, 0)), 0.01f);
    const Quaternion fresh = Quaternion::Euler(arm.rotation[0].Evaluate(0.5f),
                                               arm.rotation[1].Evaluate(0.5f), 0);
    EXPECT_EQ(std::memcmp(&got, &fresh, sizeof got), 0);
    EXPECT_EQ(arm.positionAt(1.0f), Vector3(10, 1, 0));
    EXPECT_EQ(clip->curves().at(0).positionAt(1.0f), Vector3(2, 1, 0)) << "the clip keeps its own";
}

TEST_F(AnimatorTest, BadContentIsReportedAndSkipped) {
    // Each row is a small controller with one mistake, and a piece of the message that must be
    // logged for it.
    struct Case {
        const char* what;
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown parameter",
         R"({"layers": [{"states": [{"name": "A", "transitions": [
              {"to": "A", "conditions": [{"parameter": "Nope"}]}]}]}]})",
         "tests parameter 'Nope'"},
        {"unknown destination",
         R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
         "goes to a state the layer does not have"},
        {"mode that does not fit the type",
         R"({"parameters": [{"name": "On", "type": "bool"}],
             "layers": [{"states": [{"name": "A", "transitions": [
              {"to": "A", "conditions": [{"parameter": "On", "mode": "greater"}]}]}]}]})",
         "with mode \"greater\""},
        {"never taken",
         R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "never taken"},
        {"parameter type", R"({"parameters": [{"name": "X", "type": "double"}], "layers": []})",
         "expected int, float, bool or trigger"},
        {"clip reference without the cache",
         R"({"layers": [{"states": [{"name": "A", "clip": {"$ref": "Anim/Punch"}}]}]})",
         "needs the resource cache"},
        {"unknown clip name", R"({"layers": [{"states": [{"name": "A", "clip": "Nope"}]}]})",
         "which is not in \"clips\""},
        {"event without function",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 0.5}]}],
             "layers": [{"states": [{"name": "A", "clip": "C"}]}]})",
         "needs \"time\""},
        {"event after the end",
         R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}],
             "layers": [{"states": [{"name": "A", "clip": "C"}]}]})",
         "never fires"},
        {"curve on the animator's own transform",
         R"({"clips": [{"name": "C", "length": 1, "curves": [
              {"property": "position", "keys": [[0, 1, 1, 1]]}]}],
             "layers": [{"states": [{"name": "A", "clip": "C"}]}]})",
         "has no \"path\""},
        {"speed parameter of another type",
         R"({"parameters": [{"name": "S", "type": "int"}],
             "layers": [{"states": [{"name": "A", "speedParameter": "S"}]}]})",
         "not a float parameter"},
        {"unknown default state",
         R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "default state 'Z'"},
        {"syntax error", R"({"layers": [)", "JSON syntax error"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so a message left by an earlier row cannot satisfy this one.
        log.clear();
        auto ctrl = AnimatorController::FromJsonText(c.json);
        // Bad content, even text that is not valid JSON, still gives a controller and not null.
        ASSERT_NE(ctrl, nullptr) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what << ": got\n" << errors();
    }
    // What is left still plays.
    log.clear();
    // The first row again: the transition that tests an unknown parameter is dropped, while its
    // state and layer stay.
    auto ctrl = AnimatorController::FromJsonText(cases[0].json);
    ASSERT_EQ(ctrl->layerCount(), 1);
    EXPECT_TRUE(ctrl->layers().at(0).states.at(0).transitions.empty());
}

// --- parameters ----------------------------------------------------------------------

TEST_F(AnimatorTest, ParametersStartAtDefaultsAndWarnOnUnknownNames) {
    buildFighter();
    EXPECT_EQ(animator->parameterCount(), 7);
    EXPECT_EQ(animator->GetInteger("Attack"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("Distance"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Injured"));
    // A trigger without a default starts unset.
    EXPECT_FALSE(animator->GetBool("Hit"));

    animator->SetInteger("Attack", 7);
    animator->SetFloat("Speed", 0.05f);
    animator->SetBool("BlockUp", true);
    animator->SetTrigger("Hit");
    // No frame has run since the writes. Values can be read back at once; only the transitions
    // that depend on them wait for an evaluation.
    EXPECT_EQ(animator->GetInteger("Attack"), 7);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.05f);
    EXPECT_TRUE(animator->GetBool("BlockUp"));
    EXPECT_TRUE(animator->GetBool("Hit")) << "a set trigger reads true";
    animator->ResetTrigger("Hit");
    EXPECT_FALSE(animator->GetBool("Hit"));
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);

    animator->SetInteger("Nope", 3);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Parameter 'Nope' does not exist."));
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    log.clear();
    // The value is not converted: the write is refused with a warning, and the 7 written before
    // stays.
    animator->SetFloat("Attack", 2.0f);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Parameter 'Attack' is an int, not a float."));
    EXPECT_EQ(animator->GetInteger("Attack"), 7) << "a write of the wrong type does nothing";
}

TEST_F(AnimatorTest, ANameBufferReusedForAnotherNameReachesThatParameter) {
    // Names are remembered by where they lie; a buffer rewritten in place with another name of
    // the same length, or an unknown one, still reaches the parameter it now names.
    buildFighter();
    // All the names used here have seven letters, so each replace() rewrites the characters in
    // place and the data pointer stays the same, as the assertion below confirms. Looking only at
    // the address would send the second write to BlockUp again.
    std::string name = "BlockUp";
    const char* where = name.data();
    animator->SetBool(name, true);
    name.replace(0, 7, "Injured");
    ASSERT_EQ(name.data(), where);
    animator->SetBool(name, false);
    EXPECT_TRUE(animator->GetBool("BlockUp"));
    EXPECT_FALSE(animator->GetBool("Injured"));
    name.replace(0, 7, "Nothing");
    animator->SetBool(name, true);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Parameter 'Nothing' does not exist."));
    // Back to the first name after an unknown one: it must find BlockUp again, still true from the
    // first write.
    name.replace(0, 7, "BlockUp");
    EXPECT_TRUE(animator->GetBool(name));

    // A new controller with the same names in another order.
    animator->setRuntimeAnimatorController(controllerFrom(R"({
      "parameters": [{"name": "Injured", "type": "float"}, {"name": "BlockUp", "type": "int"}],
      "layers": [{"states": [{"name": "Idle"}]}]})"));
    // The new controller has BlockUp as an int in second place where it was a bool in fourth. The
    // log is emptied so that a lookup left from the old controller would show up as a fresh
    // warning.
    log.clear();
    animator->SetInteger(name, 4);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
    EXPECT_EQ(animator->GetInteger("BlockUp"), 4);
    EXPECT_FLOAT_EQ(animator->GetFloat("Injured"), 0.0f);
    animator->SetBool(name, true);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Parameter 'BlockUp' is an int, not a bool."));
}

TEST_F(AnimatorTest, ABufferRewrittenWithANameDifferingInOneLetterReachesThatOne) {
    // Names of every length up to 20, differing from the one before in their first, a middle
    // or their last letter, written in turn into one buffer.
    buildFighter();
    for (size_t length = 1; length <= 20; ++length) {
        // First, middle and last letter. For a length of 1 all three are position 0 and the same
        // case simply runs three times; for a length of 2 they are 0, 1 and 1.
        for (size_t at : {size_t{0}, length / 2, length - 1}) {
            std::string a(length, 'x');
            std::string b = a;
            b[at] = 'y';
            // A controller of exactly two int parameters whose names differ in one letter, so
            // mixing them up overwrites the other's value.
            animator->setRuntimeAnimatorController(controllerFrom(
                R"({"parameters": [{"name": ")" + a + R"(", "type": "int"}, {"name": ")" + b +
                R"(", "type": "int"}], "layers": [{"states": [{"name": "Idle"}]}]})"));
            // One buffer is used as a, then b, then a again. If the second write had gone to a,
            // the first read would give 2 instead of 1.
            std::string name = a;
            animator->SetInteger(name, 1);
            name[at] = 'y';
            animator->SetInteger(name, 2);
            name[at] = 'x';
            EXPECT_EQ(animator->GetInteger(name), 1) << length << " at " << at;
            // Here b is read through its own string, which checks the stored value without the
            // reused buffer.
            EXPECT_EQ(animator->GetInteger(b), 2) << length << " at " << at;
        }
    }
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, ManyNamesInTurnEachReachTheirOwnParameter) {
    // More names than the animator remembers: each is found again after others pushed it out.
    buildFighter();
    std::string json = R"({"parameters": [)";
    for (int i = 0; i < 300; ++i)
        json += (i ? "," : "") + std::string(R"({"name": "P)") + std::to_string(i) +
                R"(", "type": "int"})";
    json += R"(], "layers": [{"states": [{"name": "Idle"}]}]})";
    animator->setRuntimeAnimatorController(controllerFrom(json));
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("P" + std::to_string(i));
    // Values change with each round (parameter 7 holds 7, 14, then 21), so a value left from an
    // earlier round is noticed. Writing forwards, reading backwards and then reading every seventh
    // name gives three different access patterns over the 300 names.
    for (int round = 1; round <= 3; ++round) {
        for (int i = 0; i < 300; ++i) animator->SetInteger(names[i], i * round);
        for (int i = 299; i >= 0; --i) ASSERT_EQ(animator->GetInteger(names[i]), i * round) << i;
        for (int i = 0; i < 300; i += 7) ASSERT_EQ(animator->GetInteger(names[i]), i * round) << i;
    }
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, ParameterIdsReachTheParametersTheirNamesDo) {
    // A name's id is the same for every animator; the id forms read and write what the name
    // forms do, and warn as they do.
    buildFighter();
    const int attack = Animator::StringToHash("Attack");
    // The text is put together at run time, so it lies in another place than the literal; an equal
    // id proves that the characters decide.
    EXPECT_EQ(Animator::StringToHash(std::string("Att") + "ack"), attack) << "by text, not place";
    EXPECT_NE(Animator::StringToHash("Attack2"), attack);
    const int speed = Animator::StringToHash("Speed"), distance = Animator::StringToHash("Distance");
    const int blockUp = Animator::StringToHash("BlockUp"), hit = Animator::StringToHash("Hit");
    const int injured = Animator::StringToHash("Injured");
    EXPECT_EQ(animator->GetInteger(attack), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat(distance), 2.5f);
    EXPECT_TRUE(animator->GetBool(injured));
    EXPECT_FALSE(animator->GetBool(hit));

    // Written by id and read by name here, and the other way round further down: both forms must
    // reach the same stored value.
    animator->SetInteger(attack, 7);
    animator->SetFloat(speed, 0.05f);
    animator->SetBool(blockUp, true);
    animator->SetBool(injured, false);
    animator->SetTrigger(hit);
    EXPECT_EQ(animator->GetInteger("Attack"), 7);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.05f);
    EXPECT_TRUE(animator->GetBool("BlockUp"));
    EXPECT_FALSE(animator->GetBool("Injured"));
    EXPECT_TRUE(animator->GetBool(hit)) << "a set trigger reads true";
    animator->ResetTrigger(hit);
    EXPECT_FALSE(animator->GetBool("Hit"));
    // A trigger accepts SetBool as well as SetTrigger; with true it is set just the same.
    animator->SetBool(hit, true);
    EXPECT_TRUE(animator->GetBool("Hit")) << "SetBool sets a trigger by id too";
    animator->SetInteger("Attack", 3);
    EXPECT_EQ(animator->GetInteger(attack), 3);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u) << errors();

    // Each misuse warns as by name (the same text) and changes nothing, on every call.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // animator as its argument.
        void (*call)(Animator&);
        const char* warning;
    };
    const Case cases[] = {
        {"unknown int", [](Animator& a) { a.SetInteger(Animator::StringToHash("Nope"), 3); },
         "Parameter 'Nope' does not exist."},
        {"unknown bool read",
         [](Animator& a) { EXPECT_FALSE(a.GetBool(Animator::StringToHash("Nope"))); },
         "Parameter 'Nope' does not exist."},
        {"float on an int", [](Animator& a) { a.SetFloat(Animator::StringToHash("Attack"), 2); },
         "Parameter 'Attack' is an int, not a float."},
        {"int read of a float",
         [](Animator& a) { EXPECT_EQ(a.GetInteger(Animator::StringToHash("Speed")), 0); },
         "Parameter 'Speed' is a float, not an int."},
        {"trigger on a bool", [](Animator& a) { a.SetTrigger(Animator::StringToHash("BlockUp")); },
         "Parameter 'BlockUp' is a bool, not a trigger."},
        {"id never given", [](Animator& a) { a.SetBool(1 << 30, true); },
         "Parameter id 1073741824 does not exist."},
        {"negative id", [](Animator& a) { EXPECT_FLOAT_EQ(a.GetFloat(-1), 0.0f); },
         "Parameter id -1 does not exist."},
    };
    for (const Case& c : cases) {
        // Each misuse runs twice with the log emptied in between, and must warn exactly once each
        // time. A warning given only on the first call would fail the second round.
        for (int round = 0; round < 2; ++round) {
            log.clear();
            c.call(*animator);
            EXPECT_TRUE(log.contains(LogLevel::Warning, c.warning)) << c.what << " " << errors();
            EXPECT_EQ(log.count(LogLevel::Warning), 1u) << c.what;
        }
    }
    // The values set before the table of misuses are all still in place.
    EXPECT_EQ(animator->GetInteger("Attack"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.05f);
    EXPECT_TRUE(animator->GetBool("BlockUp"));
}

TEST_F(AnimatorTest, ParameterIdsFollowTheControllerPlaying) {
    // An id found in one controller is looked up again in the next one (another index, another
    // type or none), and after Rebind reads the defaults.
    buildFighter();
    const int blockUp = Animator::StringToHash("BlockUp");
    const int injured = Animator::StringToHash("Injured");
    animator->SetBool(blockUp, true);
    ASSERT_TRUE(animator->GetBool(blockUp));
    animator->setRuntimeAnimatorController(controllerFrom(R"({
      "parameters": [{"name": "Injured", "type": "float"}, {"name": "BlockUp", "type": "int"}],
      "layers": [{"states": [{"name": "Idle"}]}]})"));
    // The id was used on the fighter's controller, where BlockUp is a bool at position 3. Here it
    // has to reach an int at position 1, so a position remembered with the id must not outlive the
    // controller.
    animator->SetInteger(blockUp, 4);
    EXPECT_EQ(animator->GetInteger("BlockUp"), 4);
    EXPECT_FLOAT_EQ(animator->GetFloat(injured), 0.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 0u) << errors();
    animator->SetBool(blockUp, true);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Parameter 'BlockUp' is an int, not a bool."));
    EXPECT_EQ(animator->GetInteger(blockUp), 4);

    animator->setRuntimeAnimatorController(controllerFrom(R"({
      "parameters": [{"name": "Mood", "type": "int", "default": 4}],
      "layers": [{"states": [{"name": "Idle"}]}]})"));
    log.clear();
    animator->SetInteger(blockUp, 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Parameter 'BlockUp' does not exist."));

    animator->setRuntimeAnimatorController(controller);
    // BlockUp was set to true on this same controller earlier in the test, but assigning a
    // controller starts it from its defaults.
    EXPECT_FALSE(animator->GetBool(blockUp)) << "the fighter's controller starts at its defaults";
    animator->SetBool(injured, false);
    animator->SetBool(blockUp, true);
    // Both values differ from their defaults at this point, so Rebind has something to undo in
    // each direction: BlockUp returns to false and Injured to true.
    animator->Rebind();
    EXPECT_FALSE(animator->GetBool(blockUp));
    EXPECT_TRUE(animator->GetBool(injured));

    animator->setRuntimeAnimatorController(std::shared_ptr<const AnimatorController>());
    log.clear();
    animator->SetBool(blockUp, true);
    EXPECT_FALSE(animator->GetBool(blockUp));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animator is not playing an AnimatorController"));
    // One warning for the write and one for the read.
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
}

TEST_F(AnimatorTest, ParameterWritesTakeEffectAtTheNextEvaluation) {
    buildFighter();
    step();
    animator->SetInteger("Attack", 1);
    // The write alone moves nothing: Idle stays current until the evaluation inside the next step.
    EXPECT_EQ(state(), "Idle");
    step();
    EXPECT_EQ(state(), "Punch");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsTag("Strike"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f)
        << "entered at the end of the evaluation";

    // Float and bool conditions together: near only once not injured.
    animator->SetFloat("Distance", 1.0f);
    step();
    EXPECT_EQ(state(3), "Far");
    animator->SetBool("Injured", false);
    step();
    EXPECT_EQ(state(3), "Near");
    // Exactly on the threshold neither "less" nor "greater" holds, so the layer keeps the state it
    // is in.
    animator->SetFloat("Distance", 1.5f);
    step();
    EXPECT_EQ(state(3), "Near") << "greater is strict";
    animator->SetFloat("Distance", 1.75f);
    step();
    EXPECT_EQ(state(3), "Far");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionTakesItOnce) {
    buildFighter();
    step();
    animator->SetTrigger("Hit");
    step();
    EXPECT_EQ(state(), "Hurt");
    EXPECT_FALSE(animator->GetBool("Hit")) << "taken by the transition";

    // Set again while in Hurt: the any-state transition may not re-enter Hurt, so the
    // trigger waits, and fires once Hurt has gone back to Idle.
    animator->SetTrigger("Hit");
    // Hurt has no clip and so lasts one second; its exit time of 0.5 comes after four frames.
    // Three frames bring it to 0.375.
    step(3);
    EXPECT_EQ(state(), "Hurt");
    EXPECT_TRUE(animator->GetBool("Hit"));
    step();  // 0.5 s into Hurt: exit time
    EXPECT_EQ(state(), "Idle");
    EXPECT_TRUE(animator->GetBool("Hit"));
    // The exit to Idle took the previous evaluation, and the waiting trigger is used in this one.
    step();
    EXPECT_EQ(state(), "Hurt");
    EXPECT_FALSE(animator->GetBool("Hit"));
    // Four more frames reach Hurt's exit time again. With the trigger used up, the following eight
    // frames must stay in Idle.
    step(4);
    EXPECT_EQ(state(), "Idle");
    step(8);
    EXPECT_EQ(state(), "Idle") << "taken once only";

    // Reset before the evaluation: nothing happens.
    animator->SetTrigger("Hit");
    animator->ResetTrigger("Hit");
    step();
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionToItselfRestartsTheState) {
    auto ctrl = controllerFrom(R"({
      "parameters": [{"name": "Again", "type": "trigger"}],
      "layers": [{"states": [{"name": "Hit", "clip": {"length": 1, "events": [
                    {"time": 0, "function": "Begin"}]}}],
                  "anyState": [{"to": "Hit", "conditions": [{"parameter": "Again"}]}]}]})");
    buildFighter(ctrl);
    step(3);
    // The start event fired in the first of the three frames. Taking it here means that the list
    // compared at the end holds only what the restart adds.
    EXPECT_EQ(take(probe->got), (Lines{"Begin"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
    animator->SetTrigger("Again");
    // The state first advances and then takes the transition, so it is back at time 0 and the
    // clip's event at time 0 has not fired yet. It fires when the next frame moves the playhead.
    step();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    step();
    EXPECT_EQ(take(probe->got), (Lines{"Begin"})) << "the restart fires the start event again";
}

TEST_F(AnimatorTest, AnyStateConditionsStillHoldingFireWheneverTheStateAllowsIt) {
    auto ctrl = controllerFrom(R"({
      "parameters": [{"name": "Down", "type": "bool"}, {"name": "Combo", "type": "int"}],
      "layers": [{"defaultState": "Stand",
                  "states": [{"name": "Stand"}, {"name": "Floor"}, {"name": "Spin"}],
                  "anyState": [
                    {"to": "Floor", "conditions": [{"parameter": "Down", "mode": "true"}],
                     "canTransitionToSelf": false},
                    {"to": "Spin", "conditions": [
                      {"parameter": "Combo", "mode": "equals", "threshold": 3}],
                     "canTransitionToSelf": false}]}]})");
    buildFighter(ctrl);
    step();
    animator->SetBool("Down", true);
    step();
    EXPECT_EQ(state(), "Floor");
    step(3);
    EXPECT_EQ(state(), "Floor") << "no transition to itself";

    // Nothing is written from here on: the condition still holds whenever the state moves on.
    animator->Play("Stand");
    step();
    EXPECT_EQ(state(), "Floor") << "played, then taken back down in the same evaluation";
    fighter->setActive(false);
    fighter->setActive(true);
    step();
    EXPECT_EQ(state(), "Floor") << "restarted at Stand on activation, then down again";

    // A value written and written back before the evaluation changes nothing; the first
    // any-state transition that holds wins.
    animator->SetBool("Down", false);
    animator->Play("Stand");
    step();
    EXPECT_EQ(state(), "Stand");
    // Only the value at evaluation time counts: Combo passed through 3, but the evaluation sees 0.
    animator->SetInteger("Combo", 3);
    animator->SetInteger("Combo", 0);
    step();
    EXPECT_EQ(state(), "Stand");
    // Both any-state conditions now hold, so the order in the list decides.
    animator->SetInteger("Combo", 3);
    animator->SetBool("Down", true);
    step();
    EXPECT_EQ(state(), "Floor") << "listed first";
    // Combo was left at 3 all along, so Spin is taken as soon as Floor's condition no longer
    // holds.
    animator->SetBool("Down", false);
    step();
    EXPECT_EQ(state(), "Spin");
    animator->Rebind();
    step();
    EXPECT_EQ(state(), "Stand") << "Rebind returns Combo to 0";
}

TEST_F(AnimatorTest, StateTransitionsFollowEveryParameterAndStateChange) {
    // Stand (an empty one-second state) leaves for Walk at half its time when Go is 1, at
    // once for Block while Guard is up or for Walk when Go is 2; Walk and Block go back.
    auto ctrl = controllerFrom(R"({
      "parameters": [{"name": "Go", "type": "int"}, {"name": "Guard", "type": "bool"}],
      "layers": [{"defaultState": "Stand", "states": [
        {"name": "Stand", "transitions": [
          {"to": "Walk", "exitTime": 0.5,
           "conditions": [{"parameter": "Go", "mode": "equals", "threshold": 1}]},
          {"to": "Block", "conditions": [{"parameter": "Guard", "mode": "true"}]},
          {"to": "Walk", "conditions": [{"parameter": "Go", "mode": "equals", "threshold": 2}]}]},
        {"name": "Walk", "transitions": [
          {"to": "Stand", "conditions": [{"parameter": "Go", "mode": "equals", "threshold": 0}]}]},
        {"name": "Block", "transitions": [
          {"to": "Stand", "conditions": [{"parameter": "Guard", "mode": "false"}]}]}]}]})");
    buildFighter(ctrl);
    step(2);
    EXPECT_EQ(state(), "Stand");
    // Go 2 satisfies the third transition, which has no exit time. The first one goes to Walk as
    // well but needs Go to be 1.
    animator->SetInteger("Go", 2);
    step();
    EXPECT_EQ(state(), "Walk");
    animator->SetInteger("Go", 0);
    step();
    EXPECT_EQ(state(), "Stand") << "back, Stand entered at time 0";

    // Go 1 holds from now on; the exit time is reached on the advance from 0.375 to 0.5,
    // the fourth evaluation, with nothing written meanwhile.
    animator->SetInteger("Go", 1);
    // Stand was entered at time 0, so three frames reach 0.375 and the exit time of 0.5 is still
    // ahead. The condition was already true at the start: neither part is enough without the
    // other.
    step(3);
    EXPECT_EQ(state(), "Stand");
    step();
    EXPECT_EQ(state(), "Walk");

    animator->SetInteger("Go", 0);
    step();
    EXPECT_EQ(state(), "Stand");
    animator->SetBool("Guard", true);
    animator->SetBool("Guard", false);
    step();
    EXPECT_EQ(state(), "Stand") << "written and written back";
    animator->SetBool("Guard", true);
    step();
    EXPECT_EQ(state(), "Block");
    // As with any-state transitions, a state brought in by Play can be left in the same evaluation
    // by one of its own transitions.
    animator->Play("Stand");
    step();
    EXPECT_EQ(state(), "Block") << "played Stand, left it again while Guard is up";
    animator->SetBool("Guard", false);
    step();
    EXPECT_EQ(state(), "Stand");
    animator->SetInteger("Go", 2);
    // Go was written but not evaluated yet. Rebind puts it back to 0, so the 2 never takes effect.
    animator->Rebind();
    step(2);
    EXPECT_EQ(state(), "Stand") << "Rebind returns Go to 0";
}

TEST_F(AnimatorTest, IsInStateAnswersAsTheCurrentStateInfo) {
    buildFighter();
    step();
    animator->SetInteger("Attack", 1);
    // One frame enters Punch and four more bring it to its exit time, where the cross-fade begins.
    // The limit of ten only stops the loop if that never happens.
    for (int i = 0; i < 10 && !animator->IsInTransition(0); ++i) step();  // Punch, then back
    ASSERT_TRUE(animator->IsInTransition(0));
    ASSERT_EQ(next(), "Idle");
    struct Case {
        int layer;
        const char* name;
    };
    // The right answer for each row is taken from the state info's IsName. The rows mix plain
    // names, names with the layer in front, a wrong layer, a missing dot and an empty text.
    const Case cases[] = {{0, "Punch"},      {0, "Base Layer.Punch"}, {0, "Idle"},
                          {0, "Base.Punch"}, {0, "Base LayerPunch"},  {0, ""},
                          {3, "Far"},        {3, "Range.Far"},        {1, "NoBlock"},
                          {2, "New State"},  {2, "Overlay.New State"}};
    for (const Case& c : cases)
        EXPECT_EQ(animator->IsInState(c.layer, c.name),
                  animator->GetCurrentAnimatorStateInfo(c.layer).IsName(c.name))
            << c.layer << " " << c.name;
    EXPECT_TRUE(animator->IsInState(0, "Punch")) << "the state being left";
    EXPECT_FALSE(animator->IsInState(0, "Idle"));
    // A layer that does not exist answers false and logs an error, unlike a name that does not
    // match, which is an ordinary false.
    EXPECT_FALSE(animator->IsInState(9, "Punch"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Invalid Layer Index '9'"));
}

TEST_F(AnimatorTest, IsInStateByIdAnswersAsByName) {
    // Layers: 0 Base Layer (Idle), 1 Block (NoBlock), 2 Overlay (New State), 3 Range (Far).
    buildFighter();
    step();
    struct Case {
        int layer;
        const char* name;
        bool before, after;  // before and after Attack = 1 takes the base layer to Punch
    };
    // Only the base layer changes state in this test, so the rows for layers 1 to 3 have the same
    // answer before and after.
    const Case cases[] = {
        {0, "Idle", true, false},        {0, "Base Layer.Idle", true, false},
        {0, "Punch", false, true},       {0, "Base Layer.Punch", false, true},
        {0, "Base.Punch", false, false}, {0, "Base LayerPunch", false, false},
        {0, "Layer.Punch", false, false}, {0, "", false, false},
        {1, "NoBlock", true, true},      {1, "Block.NoBlock", true, true},
        {1, "Block", false, false},      {2, "New State", true, true},
        {2, "Overlay.New State", true, true}, {2, "Range.New State", false, false},
        {3, "Far", true, true},          {3, "Range.Far", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(animator->IsInState(c.layer, Animator::StringToHash(c.name)), c.before)
            << c.layer << " " << c.name;
    // A name found not to name the state is not taken for the next state's answer.
    const int punch = Animator::StringToHash("Punch");
    const int fullPunch = Animator::StringToHash("Base Layer.Punch");
    // Asked while Idle is current and again after Punch has begun. The false answer belongs to
    // Idle and must not be kept for Punch.
    EXPECT_FALSE(animator->IsInState(0, fullPunch));
    animator->SetInteger("Attack", 1);
    step();
    ASSERT_EQ(state(), "Punch");
    EXPECT_TRUE(animator->IsInState(0, punch));
    EXPECT_TRUE(animator->IsInState(0, fullPunch));
    // The repeat is intended: the first answer and one given again for the same state must agree.
    EXPECT_TRUE(animator->IsInState(0, fullPunch));
    for (const Case& c : cases)
        EXPECT_EQ(animator->IsInState(c.layer, Animator::StringToHash(c.name)), c.after)
            << c.layer << " " << c.name;
    // Ids that no name was given are simply not the state's name; they log no error, as the count
    // below confirms.
    EXPECT_FALSE(animator->IsInState(0, -1));
    EXPECT_FALSE(animator->IsInState(0, 1 << 30));
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
    EXPECT_FALSE(animator->IsInState(9, Animator::StringToHash("Punch")));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Invalid Layer Index '9'"));

    // A controller whose state names hold dots, and whose layer is named like another's state.
    animator->setRuntimeAnimatorController(controllerFrom(R"({
      "layers": [{"name": "A", "states": [{"name": "B.C"}]},
                 {"name": "A.B", "states": [{"name": "C"}]}]})"));
    // Layer "A" with state "B.C" and layer "A.B" with state "C" both have the full name "A.B.C",
    // so that id is true on either layer. The short names still belong to one layer each: "C" is
    // true on layer 1 only.
    struct Dotted {
        int layer;
        const char* name;
        bool in;
    } dotted[] = {{0, "B.C", true}, {0, "A.B.C", true}, {0, "C", false}, {0, "A.B", false},
                  {1, "C", true},   {1, "A.B.C", true}, {1, "B.C", false}, {1, "A.C", false}};
    for (const Dotted& c : dotted)
        EXPECT_EQ(animator->IsInState(c.layer, Animator::StringToHash(c.name)), c.in)
            << c.layer << " " << c.name;

    // A state whose name was given no id before the state began: asked first by other ids,
    // then by the id its name gets meanwhile.
    animator->setRuntimeAnimatorController(controllerFrom(R"({
      "layers": [{"name": "Q", "states": [{"name": "Named Only Here, Late"}]}]})"));
    step();
    EXPECT_FALSE(animator->IsInState(0, -1));
    EXPECT_FALSE(animator->IsInState(0, Animator::StringToHash("C")));
    // The id comes into being while the state is already playing and after two other ids were
    // answered with false. Those answers must not stand in the way of this one.
    const int late = Animator::StringToHash("Named Only Here, Late");
    EXPECT_TRUE(animator->IsInState(0, late));
    EXPECT_TRUE(animator->IsInState(0, late));
    EXPECT_FALSE(animator->IsInState(0, -1));
    EXPECT_TRUE(animator->IsInState(0, Animator::StringToHash("Q.Named Only Here, Late")));

    // No controller: no layers, as by name.
    animator->setRuntimeAnimatorController(std::shared_ptr<const AnimatorController>());
    // With the controller gone there is no layer 0, so even the first layer counts as an invalid
    // index.
    log.clear();
    EXPECT_FALSE(animator->IsInState(0, Animator::StringToHash("B.C")));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Invalid Layer Index '0'"));
}

// --- transitions ---------------------------------------------------------------------

TEST_F(AnimatorTest, ExitTimeCrossFadeAnswersTheStateBeingLeft) {
    buildFighter();
    animator->SetInteger("Attack", 1);
    step();
    // Attack goes back to 0 so that Idle, once reached, does not start another punch.
    animator->SetInteger("Attack", 0);
    ASSERT_EQ(state(), "Punch");
    // Punch was entered at time 0, so three frames are 0.375 s of its 0.5 s, a normalized time of
    // 0.75.
    step(3);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(next(), "") << "no next state outside a transition";
    step();  // 0.5 s: normalized time 1, the exit time
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(state(), "Punch");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Punch"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Punch"));
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(next(), "Idle");
    step();
    EXPECT_TRUE(animator->IsInTransition(0)) << "0.25 s cross-fade";
    EXPECT_EQ(state(), "Punch");
    // Five frames after entry Punch is at 0.625 s, and 0.625 / 0.5 is 1.25. Idle is one frame into
    // its one-second clip, hence 0.125.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f)
        << "the state being left keeps its clock";
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);
    // The second frame of the fade completes its 0.25 s. Idle becomes current and keeps the 0.25
    // it gathered while fading in; it does not start again at 0.
    step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(state(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, ExitTimeBelowOneRecursEveryLoopAndAboveOneOnce) {
    auto ctrl = controllerFrom(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "layers": [
        {"states": [{"name": "Loop", "clip": {"length": 1, "loop": true},
                     "transitions": [{"to": "Out", "exitTime": 0.5,
                                      "conditions": [{"parameter": "Go", "mode": "true"}]}]},
                    {"name": "Out"}]},
        {"states": [{"name": "Wait", "transitions": [{"to": "Done", "exitTime": 2.5}]},
                    {"name": "Done"}]}]})");
    buildFighter(ctrl);
    step(2);
    animator->SetBool("Go", true);  // 0.25 s: before this loop's exit time
    // Two more frames reach 0.5, with Go already set: exit time and condition meet in the same
    // frame.
    step(2);
    EXPECT_EQ(state(), "Out") << "taken at 0.5";

    animator->Rebind();
    step(5);  // 0.625 s: this loop's exit time has passed
    animator->SetBool("Go", true);
    // Go comes true just after the exit time of 0.5 was passed. Six frames later the clock stands
    // at 1.375, short of the next chance at 1.5, which is one frame away.
    step(6);  // 1.375 s
    EXPECT_EQ(state(), "Loop") << "waits for the next loop's exit time";
    step();
    EXPECT_EQ(state(), "Out") << "taken at 1.5";

    // The second layer has run twelve frames since the Rebind, 1.5 s of its 2.5.
    EXPECT_EQ(state(1), "Wait");
    animator->Rebind();
    // Nineteen frames are 2.375 s; the twentieth reaches 2.5. An exit time above one counts whole
    // passes and is not reduced to its fraction of 0.5.
    step(19);
    EXPECT_EQ(state(1), "Wait");
    step();
    EXPECT_EQ(state(1), "Done") << "an exit time of 2.5 waits two and a half loops";
}

// Nearly every exit time in the game's controllers is exactly 1: the end of the clip's first
// pass, taken once. On a looping clip it does not come back at 2, 3, ...
TEST_F(AnimatorTest, AnExitTimeOfExactlyOneIsTheEndOfTheFirstPassOnly) {
    auto ctrl = controllerFrom(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "layers": [
        {"states": [{"name": "Loop", "clip": {"length": 1, "loop": true},
                     "transitions": [{"to": "Out", "exitTime": 1.0,
                                      "conditions": [{"parameter": "Go", "mode": "true"}]}]},
                    {"name": "Out"}]}]})");
    buildFighter(ctrl);
    step(2);
    animator->SetBool("Go", true);  // 0.25 s
    // Seven frames in all, 0.875 s. The condition has held since 0.25 and still waits for the exit
    // time.
    step(5);                        // 0.875 s
    EXPECT_EQ(state(), "Loop");
    step();
    EXPECT_EQ(state(), "Out") << "taken in the frame that reaches 1.0";

    animator->Rebind();
    // Nine frames after the Rebind, which also returned Go to false. The end of the first pass has
    // gone by without the condition, and the one chance with it.
    step(9);  // 1.125 s: the first pass is over
    animator->SetBool("Go", true);
    step(8);  // through 2.0
    EXPECT_EQ(state(), "Loop") << "an exit time of 1 does not recur at 2";
    step(16);  // through 4.0
    EXPECT_EQ(state(), "Loop");
}

TEST_F(AnimatorTest, CrossFadeBlendsTheHitboxOffsetByProgress) {
    auto ctrl = controllerFrom(R"({
      "parameters": [{"name": "Guard", "type": "bool"}],
      "clips": [{"name": "Forward", "length": 1, "loop": true,
                 "curves": [{"path": "Hitbox", "property": "position", "keys": [[0, 0, 0, 1]]},
                            {"path": "Hitbox", "property": "rotation", "keys": [[0, 0, 90, 0]]}]}],
      "layers": [{"states": [
        {"name": "Rest", "transitions": [{"to": "Out", "duration": 0.5,
                                          "conditions": [{"parameter": "Guard"}]}]},
        {"name": "Out", "clip": "Forward"}]}]})");
    buildFighter(ctrl);
    step();
    animator->SetBool("Guard", true);
    // The transition starts at the end of this evaluation with a progress of 0, so the hitbox is
    // still at rest.
    step();
    EXPECT_FLOAT_EQ(hitboxZ(), 0.0f);
    step(2);
    // Two frames are 0.25 s of the 0.5 s fade. The Rest state has no clip and stands for the rest
    // pose, so half the offset of 1 and half the turn of 90 degrees show.
    EXPECT_NEAR(hitboxZ(), 0.5f, 1e-5f) << "half-way through the cross-fade";
    EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), Quaternion::Euler(0, 45, 0)), 0.05f);
    step(2);
    EXPECT_NEAR(hitboxZ(), 1.0f, 1e-5f);
    // Compared exactly: the curve's x offset is 0, so blending must leave the rest value as it
    // was.
    EXPECT_EQ(hitbox->localPosition().x, kRest.x);
}

TEST_F(AnimatorTest, ALoopingClipPosesEveryPassAsItsFirst) {
    // A 0.5 s loop moving the hitbox 1 along z and turning it 90 degrees about y at a steady
    // rate; frames of 0.125 s land on the same four clip times in every pass.
    auto ctrl = controllerFrom(R"({
      "clips": [{"name": "Sway", "length": 0.5, "loop": true,
                 "curves": [{"path": "Hitbox", "property": "position",
                             "keys": [[0, 0, 0, 0], [0.5, 0, 0, 1]]},
                            {"path": "Hitbox", "property": "rotation",
                             "keys": [[0, 0, 0, 0], [0.5, 0, 90, 0]]}]}],
      "layers": [{"states": [{"name": "Sway", "clip": "Sway"}]}]})");
    buildFighter(ctrl);
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    for (int frame = 1; frame <= 16; ++frame) {
        step();
        // Clip time (frame * 0.125) mod 0.5: 0.125, 0.25, 0.375, 0, 0.125, ...
        const float share = static_cast<float>(frame % 4) / 4.0f;
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_NEAR(hitboxZ(), share, 1e-6f);
        EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), Quaternion::Euler(0, 90 * share, 0)),
                  0.01f);
        positions.push_back(hitbox->localPosition());
        rotations.push_back(hitbox->localRotation());
    }
    // Passes two to four (time past one length, two, three) pose bit for bit as the first.
    for (size_t i = 4; i < positions.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(std::memcmp(&positions[i], &positions[i % 4], sizeof(Vector3)), 0);
        EXPECT_EQ(std::memcmp(&rotations[i], &rotations[i % 4], sizeof(Quaternion)), 0);
    }
}

TEST_F(AnimatorTest, AHeldPoseIsPlacedOnTheRestPoseTakenAtTheLastBind) {
    // The clip holds the hitbox turned 90 degrees about y over its rest rotation.
    auto ctrl = controllerFrom(R"({
      "clips": [{"name": "Turn", "length": 1, "loop": true,
                 "curves": [{"path": "Hitbox", "property": "rotation", "keys": [[0, 0, 90, 0]]}]}],
      "layers": [{"states": [{"name": "Turn", "clip": "Turn"}]}]})");
    buildFighter(ctrl);
    step(2);
    EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), Quaternion::Euler(0, 90, 0)), 0.01f);

    // A new rest rotation, 90 degrees about x, is taken at the next evaluation after Rebind;
    // the pose, the same as before, now turns from there.
    animator->Rebind();
    hitbox->setLocalRotation(Quaternion::Euler(90, 0, 0));
    step(2);
    // The clip's turn is multiplied on the right of the rest rotation, so it happens in the rest
    // pose's own axes.
    const Quaternion expected = Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0);
    EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), expected), 0.01f);
    // Rules out a pose that kept turning from the old, unrotated rest.
    EXPECT_GT(Quaternion::Angle(hitbox->localRotation(), Quaternion::Euler(0, 90, 0)), 45.0f);
    animator->Rebind();
    EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), Quaternion::Euler(90, 0, 0)), 0.01f)
        << "back to the rest pose it took";
}

// --- Play ------------------------------------------------------------------------------

TEST_F(AnimatorTest, PlayWithoutLayerPlaysTheFirstLayerThatHasTheState) {
    buildFighter();
    step();
    // Both the Overlay and the Range layer have a state of this name. Without a layer argument the
    // lower index wins, here 2.
    animator->Play("Ticker");
    EXPECT_EQ(state(2), "New State") << "Play takes effect at the next evaluation";
    step();
    EXPECT_EQ(state(2), "Ticker");
    EXPECT_EQ(state(3), "Far") << "only the first layer with the state plays it";
    // One frame of 0.125 s on a clip of 0.25 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(2).normalizedTime, 0.5f)
        << "and that evaluation advances it";

    // The third argument is a normalized time. Starting at half the clip and advancing another
    // half gives 1.0, which is reported as it is: a looping clip's normalized time keeps counting
    // and does not wrap to 0.
    animator->Play("Ticker", 3, 0.5f);
    step();
    EXPECT_EQ(state(3), "Ticker");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(3).normalizedTime, 1.0f);

    animator->Play("Nowhere");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "State could not be found"));
    animator->Play("Ticker", 9);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Invalid Layer Index '9'"));
    // Neither the unknown name nor the bad layer index disturbed what was playing.
    EXPECT_EQ(state(2), "Ticker");
}

TEST_F(AnimatorTest, PlayOfTheStatePlayingKeepsItsTimeUnlessATimeIsGiven) {
    buildFighter();
    animator->Play("Punch");
    step(2);
    // Two frames are 0.25 s of the 0.5 s punch. Playing it again without a time goes on to 0.75,
    // while an explicit 0 starts over and shows 0.25 after one frame.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->Play("Punch");
    step();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    animator->Play("Punch", 0, 0.0f);
    step();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    // Play cancels a cross-fade.
    animator->Play("Idle", 0, 0.0f);
    step();
    animator->SetTrigger("Taunt");
    step();
    ASSERT_TRUE(animator->IsInTransition(0));
    animator->Play("Hurt");
    step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(state(), "Hurt");
}

// --- layers ----------------------------------------------------------------------------

TEST_F(AnimatorTest, LayerWeightsBlendOverrideLayersOverTheBase) {
    buildFighter();
    EXPECT_EQ(animator->layerCount(), 4);
    EXPECT_EQ(animator->GetLayerName(1), "Block");
    EXPECT_EQ(animator->GetLayerIndex("Range"), 3);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.5f);

    animator->SetBool("BlockUp", true);
    // Guard holds the hitbox one unit up and turned by 90 degrees. Its layer starts at weight 0,
    // so the state is playing here without being visible.
    step(2);
    ASSERT_EQ(state(1), "Block");
    EXPECT_FLOAT_EQ(hitbox->localPosition().y, kRest.y) << "a layer at weight 0 changes nothing";

    // Half the weight gives half the offset and half the turn, 0.5 and 45 degrees.
    animator->SetLayerWeight(1, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    step();
    EXPECT_NEAR(hitbox->localPosition().y, kRest.y + 0.5f, 1e-5f);
    EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), Quaternion::Euler(0, 45, 0)), 0.05f);
    animator->SetLayerWeight(1, 1.0f);
    step();
    EXPECT_NEAR(hitbox->localPosition().y, kRest.y + 1.0f, 1e-5f);
    EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), Quaternion::Euler(0, 90, 0)), 0.05f);

    // A full-weight layer above overrides the base layer's punch on the same transform.
    animator->Play("Punch");
    step(2);
    // Guard's position curve has z 0, and at weight 1 it replaces the whole position, not just the
    // y it raises.
    EXPECT_NEAR(hitboxZ(), 0.0f, 1e-5f);
    animator->SetLayerWeight(1, 0.0f);
    // Layer 0 is given weight 0 as well, yet shows in full. The punch is now at 0.375 s, halfway
    // back from 0.5 to 0, which makes 0.25.
    animator->SetLayerWeight(0, 0.0f);
    step();
    EXPECT_NEAR(hitboxZ(), 0.25f, 1e-5f) << "the base layer's punch shows again, at full weight";

    // A transform no layer animates any more goes back to its rest pose.
    animator->SetLayerWeight(1, 1.0f);
    step();
    ASSERT_NEAR(hitbox->localPosition().y, kRest.y + 1.0f, 1e-5f);
    animator->SetBool("BlockUp", false);
    // Three frames also let the base layer finish its fade from Punch to Idle, so no layer
    // animates the hitbox any more and the comparison with the rest pose can be exact.
    step(3);
    EXPECT_EQ(state(1), "NoBlock");
    EXPECT_EQ(hitbox->localPosition(), kRest);
    EXPECT_EQ(hitbox->localRotation(), Quaternion::identity);

    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.0f);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Invalid Layer Index '7'"));
}

TEST_F(AnimatorTest, OverrideLayerBlendsOverWhateverTheLayersBelowMake) {
    auto ctrl = controllerFrom(R"({
      "clips": [
        {"name": "Turn", "length": 1, "loop": true,
         "curves": [{"path": "Hitbox", "property": "rotation", "keys": [[0, 0, 90, 0]]}]},
        {"name": "Tilt", "length": 1, "loop": true,
         "curves": [{"path": "Hitbox", "property": "rotation", "keys": [[0, 90, 0, 0]]}]},
        {"name": "Flat", "length": 1, "loop": true,
         "curves": [{"path": "Hitbox", "property": "rotation", "keys": [[0, 0, 0, 0]]}]}],
      "layers": [
        {"name": "Base", "states": [{"name": "Turn", "clip": "Turn"}, {"name": "Tilt", "clip": "Tilt"}]},
        {"name": "Over", "weight": 0.5, "states": [{"name": "Flat", "clip": "Flat"}]}]})");
    buildFighter(ctrl);
    // The overlay turns halfway from the base layer's rotation back to none.
    struct Frame {
        const char* base;
        float weight;
        Quaternion expected;
    };
    // The result is the base turn times one minus the weight: 90 at 0.25 gives 67.5 and 90 at 0.75
    // gives 22.5. Rows repeat, switch clip and change weight in turns, so a blend kept from the
    // previous frame would be off in one of them.
    const Frame frames[] = {
        {"Turn", 0.5f, Quaternion::Euler(0, 45, 0)},
        {"Turn", 0.5f, Quaternion::Euler(0, 45, 0)},
        {"Tilt", 0.5f, Quaternion::Euler(45, 0, 0)},
        {"Turn", 0.5f, Quaternion::Euler(0, 45, 0)},
        {"Turn", 0.25f, Quaternion::Euler(0, 67.5f, 0)},
        {"Turn", 0.5f, Quaternion::Euler(0, 45, 0)},
        {"Tilt", 1.0f, Quaternion::identity},
        {"Tilt", 0.75f, Quaternion::Euler(22.5f, 0, 0)},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(std::string(f.base) + " under weight " + std::to_string(f.weight));
        // Rows with an unchanged clip play it again, which does not restart it, and the clips hold
        // one pose throughout, so the time within them plays no part.
        animator->Play(f.base, 0);
        animator->SetLayerWeight(1, f.weight);
        step();
        EXPECT_LT(Quaternion::Angle(hitbox->localRotation(), f.expected), 0.05f);
    }
}

TEST_F(AnimatorTest, EventsOfALayerAtWeightZeroStillFire) {
    buildFighter();
    animator->SetLayerWeight(2, 0.0f);
    animator->Play("Ticker");
    // One frame covers 0 to 0.125, so both events of the clip fall into it. Weight takes a layer
    // out of the pose but not out of the events.
    step();
    EXPECT_EQ(take(probe->got), (Lines{"Tick start", "Tick mid"}));
}

// --- time and speed ----------------------------------------------------------------------

TEST_F(AnimatorTest, SpeedScalesClipTimeAndEventTiming) {
    buildFighter();
    // At half speed a frame is worth 0.0625 s of clip. The event at 0.125 therefore needs two
    // frames, and the one at 0.375 four more.
    animator->setSpeed(0.5f);
    animator->Play("Punch");
    step();
    EXPECT_EQ(take(probe->got), Lines{});
    step();
    EXPECT_EQ(take(probe->got), (Lines{"ArmHitbox 1"})) << "0.125 s of clip in two frames";
    step(4);
    EXPECT_EQ(take(probe->got), (Lines{"ArmHitbox 0"}));

    // The state's speed parameter multiplies too: the idle at "Speed" 2 and animator speed 0.5.
    animator->setSpeed(0.5f);
    // The two factors cancel out, 0.5 times 2, so four frames are 0.5 s of the one-second idle.
    // The reported speed is the state's own 2, without the animator's factor.
    animator->SetFloat("Speed", 2.0f);
    animator->Play("Idle", 0, 0.0f);
    step(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, 2.0f);

    // Cross-fades run on the animator's clock as well.
    animator->setSpeed(0.0f);
    animator->SetTrigger("Taunt");
    // At speed 0 the condition still starts the transition, but neither its progress nor either
    // clock moves, so it stays at its first moment.
    step(3);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(state(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesUnlessTheAnimatorRunsUnscaled) {
    buildFighter();
    animator->Play("Punch");
    step();
    take(probe->got);
    // One frame into the punch: 0.125 s, halfway to the key at 0.25, so the hitbox has moved and a
    // freeze can be told from a return to rest.
    const float z = hitboxZ();
    Time::setTimeScale(0.0f);
    step(10);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(hitboxZ(), z);
    EXPECT_EQ(probe->got, Lines{});
    animator->SetTrigger("Hit");
    step();
    EXPECT_EQ(state(), "Hurt") << "condition transitions still run on a frozen clock";
    step(10);
    EXPECT_EQ(state(), "Hurt") << "an exit time never comes";

    animator->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Four frames on the unscaled clock give Hurt the 0.5 s it needs for its exit time, although
    // the time scale is still 0.
    step(4);
    EXPECT_EQ(state(), "Idle");
}

// --- events ------------------------------------------------------------------------------

TEST_F(AnimatorTest, EventsReachEveryReceiverWithItsArgumentDisabledOnesIncluded) {
    auto ctrl = controllerFrom(R"({
      "layers": [{"states": [{"name": "All", "clip": {"name": "AllKinds", "length": 1, "events": [
        {"time": 0.0, "function": "Begin"},
        {"time": 0.25, "function": "IntEvent", "int": 7},
        {"time": 0.25, "function": "FloatEvent", "float": 2.5},
        {"time": 0.5, "function": "StringEvent", "string": "KOFront"},
        {"time": 0.5, "function": "BoolEvent", "int": 1},
        {"time": 0.75, "function": "Missing"},
        {"time": 0.75, "function": "FloatEvent", "int": 3}
      ]}}]}]})");
    buildFighter(ctrl);
    auto* second = fighter->addComponent<SecondReceiver>();
    // Switched off on purpose: a disabled component still takes clip events.
    probe->setEnabled(false);
    // Six frames end exactly at 0.75, and the events lying there are included.
    step(6);
    // The bool method gets its value from the event's int. The last event also carries an int, 3,
    // but FloatEvent takes a float and the event has none, so it receives 0.
    EXPECT_EQ(probe->got, (Lines{"Begin", "int 7", "float 2.500000", "string KOFront", "bool true",
                                 "float 0.000000"}))
        << "each receiver takes the parameter of its method's type";
    EXPECT_EQ(second->got, (std::vector<int>{7}));
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "AnimationEvent 'Missing' on animation 'AllKinds' has no receiver! "
                             "Are you missing a component?"));
    // Exactly one error, so the events that SecondReceiver has no method for are not reported as
    // long as another component takes them.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST_F(AnimatorTest, EventsFireOncePerPassOfThePlayhead) {
    buildFighter();
    animator->Play("Ticker");
    step();
    EXPECT_EQ(take(probe->got), (Lines{"Tick start", "Tick mid"}))
        << "the start event fires on entry; the end of the frame is inclusive";
    // A frame covers the time after its start up to and including its end. The frames end at 0.25,
    // 0.375 and so on to 1.0, each on one event, which gives seven events with none missed or
    // doubled at the borders.
    step(7);  // three more loops of 0.25 s, less one frame
    EXPECT_EQ(take(probe->got), (Lines{"Tick start", "Tick mid", "Tick start", "Tick mid",
                                       "Tick start", "Tick mid", "Tick start"}));

    // One long frame passing two events.
    engine().setFrameTime(0.3f);
    // From 1.0 to 1.3 the playhead passes 1.125, the middle of a pass, and 1.25, the start of the
    // next. The middle at 1.375 is not reached.
    step();
    EXPECT_EQ(take(probe->got), (Lines{"Tick mid", "Tick start"}));
    engine().setFrameTime(kFrame);

    // Half a second at once: both of the punch's events, and two loops of the ticker.
    animator->Play("Punch", 0, 0.0f);
    // An update of zero applies the pending Play without moving time. What is collected up to here
    // is dropped, so the next comparison covers only the half second.
    animator->Update(0.0f);
    take(probe->got);
    // The ticker runs from 1.3 to 1.8 meanwhile and passes 1.375, 1.5, 1.625 and 1.75. The base
    // layer's events come first as a block; the two layers are not merged by time.
    animator->Update(0.5f);
    EXPECT_EQ(take(probe->got), (Lines{"ArmHitbox 1", "ArmHitbox 0", "Tick mid", "Tick start",
                                       "Tick mid", "Tick start"}))
        << "layer by layer, each in time order";
}

TEST_F(AnimatorTest, EventsStopWhenAReceiverSwitchesTheObjectOff) {
    struct Switch : Behaviour {
        int seen = 0;
        void Off() {
            ++seen;
            gameObject()->setActive(false);
        }
        static void Reflect(ClassBuilder<Switch>& c) { c.method("Off", &Switch::Off); }
    };
    // Two events at the same time: the first call switches the object off, so the second must be
    // dropped, and without a complaint about a missing receiver.
    auto ctrl = controllerFrom(R"({"layers": [{"states": [{"name": "S", "clip": {
      "length": 1, "events": [{"time": 0.0, "function": "Off"}, {"time": 0.0, "function": "Off"}]
    }}]}]})");
    buildFighter(ctrl);
    auto* sw = fighter->addComponent<Switch>();
    step();
    EXPECT_EQ(sw->seen, 1) << "an inactive object's components get no more events";
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

TEST_F(AnimatorTest, EventsFollowTheReceiversTheObjectHasAtEachEvent) {
    // Each receiver writes its number; the first one's first call adds the next receiver.
    struct Pinger : Behaviour {
        std::vector<int>* heard = nullptr;
        int number = 0;
        bool addsNext = false;
        void Ping() {
            heard->push_back(number);
            if (addsNext) {
                // Cleared before the new component is added, so the chain ends after one addition;
                // the added receiver has the flag off by default.
                addsNext = false;
                auto* next = gameObject()->addComponent<Pinger>();
                next->heard = heard;
                next->number = number + 1;
            }
        }
        static void Reflect(ClassBuilder<Pinger>& c) { c.method("Ping", &Pinger::Ping); }
    };
    auto ctrl = controllerFrom(R"({"layers": [{"states": [{"name": "S", "clip": {
      "length": 0.5, "loop": true,
      "events": [{"time": 0.0, "function": "Ping"}, {"time": 0.0, "function": "Ping"}]
    }}]}]})");
    buildFighter(ctrl);
    std::vector<int> heard;
    auto* first = fighter->addComponent<Pinger>();
    first->heard = &heard;
    first->number = 1;
    first->addsNext = true;
    step();
    // The first event reaches only receiver 1, which adds receiver 2 during the call. The second
    // event, at the same time, reaches both.
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 2}))
        << "a receiver added by an event takes the next event, not the one adding it";
    heard.clear();
    // 0.5 s at 0.125 s a frame is four frames, which cross the loop's start once.
    step(static_cast<int>(0.5f / kFrame));  // the next pass of the loop
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1, 2}));
    heard.clear();
    // Destroyed between frames, and the loop's start comes only in the third of the next four
    // frames, so the component is gone by the time the events fire.
    Object::Destroy(first);
    step(static_cast<int>(0.5f / kFrame));
    EXPECT_EQ(heard, (std::vector<int>{2, 2})) << "a destroyed receiver takes no more events";
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << errors();
}

TEST_F(AnimatorTest, CrossFadeFiresEventsOfBothClipsWhileTheSourceHasWeight) {
    auto ctrl = controllerFrom(R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "clips": [
        {"name": "From", "length": 1, "loop": true, "events": [
          {"time": 0.125, "function": "Tick", "string": "from 1"},
          {"time": 0.25, "function": "Tick", "string": "from 2"},
          {"time": 0.375, "function": "Tick", "string": "from 3"}]},
        {"name": "To", "length": 1, "events": [
          {"time": 0.0, "function": "Tick", "string": "to 0"},
          {"time": 0.125, "function": "Tick", "string": "to 1"}]}],
      "layers": [{"states": [
        {"name": "A", "clip": "From",
         "transitions": [{"to": "B", "duration": 0.25, "conditions": [{"parameter": "Go"}]}]},
        {"name": "B", "clip": "To"}]}]})");
    buildFighter(ctrl);
    animator->SetTrigger("Go");
    step();  // A advances to 0.125, then the cross-fade starts
    EXPECT_EQ(take(probe->got), (Lines{"Tick from 1"}));
    // A moves on to 0.25. B goes from 0 to 0.125 in its first frame and fires its start event as
    // well as the one at the frame's end. The state being left reports first.
    step();  // half-way: both clips fire
    EXPECT_EQ(take(probe->got), (Lines{"Tick from 2", "Tick to 0", "Tick to 1"}));
    // A would reach its event at 0.375 in this very frame, but the fade's 0.25 s are over and the
    // event stays silent.
    step();  // the cross-fade ends: A has no weight left
    EXPECT_EQ(take(probe->got), Lines{});
    EXPECT_EQ(state(), "B");
}

TEST_F(AnimatorTest, EventsRunAfterUpdateAndBeforeLateUpdateInCreationOrder) {
    struct OrderProbe : Behaviour {
        void Update() override { calls().push_back(objectName() + ".Update"); }
        void LateUpdate() override { calls().push_back(objectName() + ".LateUpdate"); }
        void Begin() { calls().push_back(objectName() + ".Begin"); }
        static void Reflect(ClassBuilder<OrderProbe>& c) { c.method("Begin", &OrderProbe::Begin); }
    };
    auto ctrl = controllerFrom(R"({"layers": [{"states": [{"name": "S", "clip": {
      "length": 1, "events": [{"time": 0, "function": "Begin"}]}}]}]})");
    load([&] {
        // B is made before A so that creation order and alphabetical order differ.
        for (const char* name : {"B", "A"}) {
            auto* g = GameObject::Create(name);
            g->addComponent<OrderProbe>();
            g->addComponent<Animator>()->setRuntimeAnimatorController(ctrl);
        }
    });
    step();
    // The phases run over all objects in turn: every Update, then the events of every animator,
    // then every LateUpdate. A LateUpdate can therefore rely on what the events did in its frame.
    EXPECT_EQ(calls(), (Lines{"B.Update", "A.Update", "B.Begin", "A.Begin", "B.LateUpdate",
                              "A.LateUpdate"}));
}

// --- transforms and the armed hitbox -------------------------------------------------------

TEST_F(AnimatorTest, PunchEventArmsTheHitboxAndTheOffsetCarriesItForwardAndBack) {
    buildFighter();
    step();
    EXPECT_FALSE(hitbox->gameObject()->activeSelf());
    animator->SetInteger("Attack", 1);
    step();
    // Back to 0 once the punch has begun; otherwise Idle would start a second one and move the
    // hitbox again.
    animator->SetInteger("Attack", 0);
    std::vector<float> z;
    std::vector<bool> armed;
    for (int i = 0; i < 7; ++i) {
        step();
        z.push_back(hitboxZ());
        armed.push_back(hitbox->gameObject()->activeSelf());
    }
    EXPECT_EQ(armed, (std::vector<bool>{true, true, false, false, false, false, false}));
    // The frames end at 0.125, 0.25, 0.375 and 0.5 s of the punch, so the offset climbs to its key
    // of 0.5 and returns. Arming starts with the event at 0.125 and ends with the one at 0.375,
    // the third frame.
    const std::vector<float> expected{0.25f, 0.5f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < z.size(); ++i) EXPECT_NEAR(z[i], expected[i], 1e-5f) << "frame " << i;
    EXPECT_EQ(hitbox->localPosition(), kRest) << "back at rest after the punch";
    EXPECT_EQ(take(probe->got), (Lines{"ArmHitbox 1", "ArmHitbox 0"}));
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, MissingChildTransformIsSkippedWithOneWarning) {
    // "Hitbox/Ghost" names a missing child of a present part: warned once. "Body/Bone" names a
    // part the object does not carry at all: skipped quietly.
    auto ctrl = controllerFrom(R"({"layers": [{"states": [{"name": "S", "clip": {
      "name": "Swing", "length": 1, "loop": true, "curves": [
        {"path": "Hitbox/Ghost", "property": "position", "keys": [[0, 1, 0, 0]]},
        {"path": "Body/Bone", "property": "position", "keys": [[0, 1, 0, 0]]},
        {"path": "Hitbox", "property": "position", "keys": [[0, 0, 0, 2]]}]}}]}]})");
    buildFighter(ctrl);
    step(3);
    // Binding again looks for the same missing child a second time, and the count below shows that
    // the warning is not repeated.
    animator->Rebind();
    step(3);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << errors();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "clip 'Swing' animates 'Hitbox/Ghost'"));
    EXPECT_NEAR(hitboxZ(), 2.0f, 1e-5f) << "the other transforms still animate";
}

// --- Rebind, controller swap, activation -----------------------------------------------------

TEST_F(AnimatorTest, RebindReturnsParametersStatesWeightsAndPoseToDefaults) {
    buildFighter();
    animator->SetInteger("Attack", 1);
    animator->SetBool("Injured", false);
    animator->SetFloat("Distance", 0.5f);
    animator->SetLayerWeight(2, 1.0f);
    // The first frame enters Punch and the next two carry it to 0.25 s, where the hitbox is
    // furthest out. The range layer needs both the distance of 0.5 and Injured off to be in Near.
    step(3);
    ASSERT_EQ(state(), "Punch");
    ASSERT_EQ(state(3), "Near");
    ASSERT_NE(hitboxZ(), 0.0f);
    // The trigger and the Play are set after the last evaluation, so both are still waiting when
    // Rebind runs and both have to be dropped.
    animator->SetTrigger("Hit");
    animator->Play("Ticker");

    animator->Rebind();
    EXPECT_EQ(animator->GetInteger("Attack"), 0);
    EXPECT_TRUE(animator->GetBool("Injured"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Distance"), 2.5f);
    EXPECT_FALSE(animator->GetBool("Hit"));
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.5f);
    // No frame has run since Rebind, so states, weights and pose are reset by the call itself and
    // not by the evaluation that follows.
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(state(3), "Far");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(hitbox->localPosition(), kRest) << "back to the rest pose at once";
    step();
    EXPECT_EQ(state(2), "New State") << "a pending Play is dropped";
    EXPECT_EQ(state(), "Idle");
}

TEST_F(AnimatorTest, RebindPicksUpAChildAddedLater) {
    auto ctrl = controllerFrom(R"({"layers": [{"states": [{"name": "S", "clip": {
      "length": 1, "loop": true, "curves": [
        {"path": "Body/Hand", "property": "position", "keys": [[0, 0, 0, 1]]}]}}]}]})");
    buildFighter(ctrl);
    step();
    auto* body = GameObject::Create("Body", fighter->transform());
    auto* hand = GameObject::Create("Hand", body->transform());
    hand->transform()->setLocalPosition({0, 0, 5});
    step();
    // The animator looked for "Body/Hand" in its first evaluation and does not look again by
    // itself when the objects appear.
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().z, 5.0f) << "bound before it existed";
    animator->Rebind();
    step();
    // Rebind finds the hand and takes its current z of 5 as the rest, so the clip's offset of 1
    // makes 6.
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().z, 6.0f);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneAtItsDefaults) {
    buildFighter();
    animator->Play("Punch");
    step(2);
    ASSERT_NE(hitboxZ(), 0.0f);
    auto other = controllerFrom(R"({
      "parameters": [{"name": "Mood", "type": "int", "default": 4}],
      "layers": [{"states": [{"name": "Pose"}]}]})");
    animator->setRuntimeAnimatorController(other);
    EXPECT_EQ(animator->runtimeAnimatorController(), other.get());
    // Checked before any frame: the swap itself returns the pose, since the new controller has no
    // curve that would ever move the hitbox back.
    EXPECT_EQ(hitbox->localPosition(), kRest) << "the old controller's transforms go back";
    EXPECT_EQ(animator->layerCount(), 1);
    EXPECT_EQ(animator->GetInteger("Mood"), 4);
    EXPECT_EQ(state(), "Pose");
    animator->SetInteger("Attack", 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Parameter 'Attack' does not exist."));
    step();
    EXPECT_EQ(hitbox->localPosition(), kRest);

    animator->setRuntimeAnimatorController(std::shared_ptr<const AnimatorController>());
    EXPECT_EQ(animator->layerCount(), 0);
    // A frame without a controller has to pass without trouble.
    step();
    animator->SetInteger("Mood", 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Animator is not playing an AnimatorController"));
}

TEST_F(AnimatorTest, ReactivationRestartsFromEntryStatesAndKeepsParameters) {
    buildFighter();
    animator->SetBool("Injured", false);
    animator->SetFloat("Distance", 1.0f);
    animator->SetLayerWeight(2, 0.25f);
    animator->Play("Punch");
    // Two frames give the punch its full reach of 0.5 at 0.25 s, and the range layer has gone to
    // Near.
    step(2);
    ASSERT_EQ(state(3), "Near");
    ASSERT_NEAR(hitboxZ(), 0.5f, 1e-5f);
    take(probe->got);

    fighter->setActive(false);
    step(4);
    EXPECT_EQ(state(), "Punch") << "an inactive animator does not evaluate";
    EXPECT_EQ(probe->got, Lines{});
    fighter->setActive(true);
    // Read straight after activation: the return to entry states and rest pose happens then, not
    // in the next frame.
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(state(3), "Far");
    EXPECT_EQ(hitbox->localPosition(), kRest);
    EXPECT_FALSE(animator->GetBool("Injured")) << "parameters keep their values";
    EXPECT_FLOAT_EQ(animator->GetFloat("Distance"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.25f) << "layer weights too";
    step();
    // The kept parameters still satisfy the way from Far to Near, so one evaluation brings the
    // layer back there.
    EXPECT_EQ(state(3), "Near");

    // The same for the animator switched off and on.
    animator->Play("Punch");
    step(2);
    animator->setEnabled(false);
    step(3);
    // While switched off, the animator still answers with the state and time it stopped at.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_NEAR(hitboxZ(), 0.5f, 1e-5f) << "a disabled animator leaves the pose";
    animator->setEnabled(true);
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(hitbox->localPosition(), kRest);
}

TEST_F(AnimatorTest, InstantiatedAnimatorPlaysItsOwnCopy) {
    buildFighter();
    // 5 matches no transition, so the original stays in Idle while holding a value that differs
    // from the default. The copy's 0 then shows that the value was not taken along.
    animator->SetInteger("Attack", 5);
    step();
    GameObject* copy = engine().instantiate(*fighter, nullptr);
    auto* a2 = copy->getComponent<Animator>();
    ASSERT_NE(a2, nullptr);
    // The controller itself is shared by pointer; only the run-time values belong to each
    // animator.
    EXPECT_EQ(a2->runtimeAnimatorController(), controller.get());
    EXPECT_EQ(a2->GetInteger("Attack"), 0) << "run-time values start fresh";
    EXPECT_EQ(a2->GetCurrentAnimatorStateInfo(0).stateName, "Idle");
    a2->Play("Punch");
    step(2);
    Transform* hb2 = copy->transform()->find("Hitbox");
    // The copy's own hitbox moves with its punch, measured from the same rest position.
    EXPECT_NEAR(hb2->localPosition().z - kRest.z, 0.5f, 1e-5f);
    EXPECT_NE(hb2, hitbox);
}

// --- look-at and the IK pass ---------------------------------------------------------------

TEST_F(AnimatorTest, IkPassLayersCallOnAnimatorIKAndLookAtValuesAreRecorded) {
    struct Ik : Behaviour {
        std::vector<int> layers;
        void OnAnimatorIK(int layer) {
            layers.push_back(layer);
            auto* a = getComponent<Animator>();
            // The arguments are weight, body, head, eyes and clamp in this order; apart from body
            // and clamp they differ, so a swap with one of the others is noticed below.
            a->SetLookAtWeight(0.8f, 1.0f, 0.5f, 0.25f, 1.0f);
            a->SetLookAtPosition({1, 2, 3});
        }
        static void Reflect(ClassBuilder<Ik>& c) { c.method("OnAnimatorIK", &Ik::OnAnimatorIK); }
    };
    buildFighter();
    auto* ik = fighter->addComponent<Ik>();
    animator->setApplyRootMotion(true);
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_FLOAT_EQ(animator->lookAtWeights().head, 1.0f) << "defaults";
    step(2);
    // Overlay, index 2, is the only layer marked with ikPass, so the callback comes once a frame
    // with that index.
    EXPECT_EQ(ik->layers, (std::vector<int>{2, 2}));
    EXPECT_FLOAT_EQ(animator->lookAtWeights().weight, 0.8f);
    EXPECT_FLOAT_EQ(animator->lookAtWeights().body, 1.0f);
    EXPECT_FLOAT_EQ(animator->lookAtWeights().head, 0.5f);
    EXPECT_FLOAT_EQ(animator->lookAtWeights().eyes, 0.25f);
    EXPECT_FLOAT_EQ(animator->lookAtWeights().clamp, 1.0f);
    EXPECT_EQ(animator->lookAtPosition(), Vector3(1, 2, 3));
    // This differs from clip events, which also reach disabled components.
    ik->setEnabled(false);
    step();
    EXPECT_EQ(ik->layers.size(), 2u) << "the IK pass reaches enabled components only";
}

TEST_F(AnimatorTest, IkPassReachesReceiversAddedLaterAndNoneDestroyed) {
    struct Ik : Behaviour {
        int calls = 0;
        void OnAnimatorIK(int) { ++calls; }
        static void Reflect(ClassBuilder<Ik>& c) { c.method("OnAnimatorIK", &Ik::OnAnimatorIK); }
    };
    buildFighter();
    auto* first = fighter->addComponent<Ik>();
    step(2);
    auto* second = fighter->addComponent<Ik>();
    step();
    // The second receiver was added after two frames had run, so the counts are 3 and 1: receivers
    // must be looked up again after the object's components change.
    EXPECT_EQ(first->calls, 3);
    EXPECT_EQ(second->calls, 1);
    Object::Destroy(first);
    step();
    EXPECT_EQ(first->calls, 4) << "destroyed at the end of the frame, after the pass";
    step(2);
    EXPECT_EQ(first->calls, 4);
    // One call in the frame it was added, one in the frame of the destruction and two after that.
    EXPECT_EQ(second->calls, 4);
    fighter->setActive(false);
    step();
    fighter->setActive(true);
    step();
    EXPECT_EQ(second->calls, 5) << "no pass while the object is off";
}

// --- loading through the resource cache -------------------------------------------------------

namespace {

// Writes a small content folder, starts an engine on it and loads from it. Engine and files live
// in a function of their own for two reasons: a failed ASSERT returns only from here, so the
// caller still cleans up, and the engine is gone before its folder is removed.
void loadThroughCache(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    fs::create_directories(root / "Resources" / "Anim");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the engine reads it. The manifest names Fighter, which has its own file, and holds
    // the Jab clip inline.
    std::ofstream(root / "Resources" / "Anim" / "manifest.json")
        << R"({"entries": ["Fighter", {"name": "Jab", "type": "AnimationClip",
             "length": 0.5, "events": [{"time": 0.125, "function": "ArmHitbox", "int": 1}]}]})";
    std::ofstream(root / "Resources" / "Anim" / "Fighter.json")
        << R"({"type": "AnimatorController", "layers": [{"states": [
             {"name": "Jab", "clip": {"$ref": "Anim/Jab"}}]}]})";
    EngineConfig config;
    config.contentDir = root;
    Engine engine(config);
    auto* ctrl = Resources::Load<AnimatorController>("Anim/Fighter");
    ASSERT_NE(ctrl, nullptr);
    auto* clip = Resources::Load<AnimationClip>("Anim/Jab");
    ASSERT_NE(clip, nullptr);
    // Equal pointers prove that the controller's "$ref" led to the cached clip and not to a second
    // copy made from the same data.
    EXPECT_EQ(ctrl->layers().at(0).states.at(0).clip.get(), clip) << "the shared instance";
}

}  // namespace

// Uses no fixture, because the function it calls creates an engine of its own with its own content
// folder.
TEST(AnimatorAssets, ControllerAndClipLoadThroughTheResourceCache) {
    const auto root =
        std::filesystem::temp_directory_path() /
        ("mma-animator-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    loadThroughCache(root);
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, so a folder that
    // cannot be removed does not fail the test.
    std::filesystem::remove_all(root, ec);
}
