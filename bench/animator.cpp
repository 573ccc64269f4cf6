// Per-frame cost of the fight's animators: two fighters, each with 8 layers and 60 parameters,
// a few transitions checked per layer and a clip animating 4 child transforms per layer, with
// the parameter writes and clip events a fight frame brings. Budget: 167 us per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/base/Log.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {

// Layer numbers also pick the parameters: layer l reads Int, Float and Bool of the same number.
// With 15 bools declared, more than 15 layers would name a bool that does not exist, and layer 14
// would share Bool14 with the extra write in writeParameters.
constexpr int kLayers = 8;
// Two fighters with 8 layers of 4 bones give 64 animated transforms, each with a position and a
// rotation curve.
constexpr int kBones = 4;

// Receives the clips' events. It must sit on the same object as the Animator, because
// eventsPerFrame looks it up from there.
class EventSink : public Behaviour {
  public:
    int count = 0;
    void Hit(int v) { count += v; }
    // The registered name must match the "function" text of the clip event in controllerJson.
    static void Reflect(ClassBuilder<EventSink>& c) { c.method("Hit", &EventSink::Hit); }
};

// Both the curve paths and the created objects take their names from here, so they agree: layer 3,
// bone 2 gives "L3B2", reached as "Rig/L3B2".
std::string boneName(int layer, int bone) {
    std::string name = "L";
    name += std::to_string(layer);
    name += 'B';
    name += std::to_string(bone);
    return name;
}

// 20 int, 20 float, 15 bool and 5 trigger parameters. Per layer: "Idle" -> "Act" on an int,
// "Act" -> "Recover" at its exit time, "Recover" -> "Idle" on a bool or a float, and a trigger
// from any state; "Act" plays a 0.4 s clip with 4 animated bones and one event.
std::string controllerJson() {
    std::string p;
    // Appends one parameter entry, with a comma before all but the first, since JSON allows no
    // trailing comma.
    auto param = [&](const std::string& name, const char* type) {
        if (!p.empty()) p += ",";
        p += R"({"name": ")" + name + R"(", "type": ")" + type + R"("})";
    };
    for (int i = 0; i < 20; ++i) param("Int" + std::to_string(i), "int");
    for (int i = 0; i < 20; ++i) param("Float" + std::to_string(i), "float");
    for (int i = 0; i < 15; ++i) param("Bool" + std::to_string(i), "bool");
    for (int i = 0; i < 5; ++i) param("Trigger" + std::to_string(i), "trigger");

    std::string layers;
    for (int l = 0; l < kLayers; ++l) {
        std::string curves;
        for (int b = 0; b < kBones; ++b) {
            if (!curves.empty()) curves += ",";
            // The path starts below the object that holds the Animator, so Fight has to create
            // "Rig" as its direct child.
            const std::string path = "Rig/" + boneName(l, b);
            // The first number of a key is its time. The last key lies at 0.4, the clip's length,
            // and returns to the starting pose.
            curves += R"({"path": ")" + path + R"(", "property": "position",
                          "keys": [[0, 0, 0, 0], [0.2, 0, 0, 0.4], [0.4, 0, 0, 0]]},
                         {"path": ")" +
                      path + R"(", "property": "rotation",
                          "keys": [[0, 0, 0, 0], [0.2, 10, 20, 0], [0.4, 0, 0, 0]]})";
        }
        const std::string n = std::to_string(l);
        if (!layers.empty()) layers += ",";
        // The conditions within one transition must hold together, while separate transitions are
        // alternatives. Idle to Recover needs an int above 5, but writeParameters writes just 0 or
        // 1, so that transition is checked without being taken. The triggers are shared by l % 5:
        // layers 0 and 5 both listen to Trigger0.
        layers += R"({"name": "Layer)" + n + R"(", "weight": 0.8, "states": [
          {"name": "Idle", "transitions": [
            {"to": "Act", "conditions": [{"parameter": "Int)" +
                  n + R"(", "mode": "equals", "threshold": 1}]},
            {"to": "Recover", "conditions": [{"parameter": "Int)" +
                  n + R"(", "mode": "greater", "threshold": 5},
                                              {"parameter": "Bool)" +
                  n + R"(", "mode": "true"}]}]},
          {"name": "Act", "clip": {"name": "Act)" +
                  n + R"(", "length": 0.4,
             "events": [{"time": 0.1, "function": "Hit", "int": 1}],
             "curves": [)" +
                  curves + R"(]},
           "transitions": [{"to": "Recover", "exitTime": 1.0, "duration": 0.1}]},
          {"name": "Recover", "clip": {"length": 0.3, "loop": true}, "transitions": [
            {"to": "Idle", "conditions": [{"parameter": "Bool)" +
                  n + R"(", "mode": "false"}]},
            {"to": "Idle", "conditions": [{"parameter": "Float)" +
                  n + R"(", "mode": "less", "threshold": 0.5}]}]}],
          "anyState": [{"to": "Idle", "canTransitionToSelf": false,
                        "conditions": [{"parameter": "Trigger)" +
                  std::to_string(l % 5) + R"("}]}]})";
    }
    return R"({"name": "Bench", "parameters": [)" + p + R"(], "layers": [)" + layers + "]}";
}

// Members are built in declaration order, so the log capture is in place before the engine starts
// and outlives it. The constructor body can then rely on both.
struct Fight {
    Fight() {
        controller = AnimatorController::FromJsonText(controllerJson());
        // Stops here on any warning or error captured so far, since a controller that loaded only
        // in part would give timings for less work than intended.
        if (log.count(LogLevel::Warning) + log.count(LogLevel::Error) > 0)
            throw std::runtime_error("benchmark controller has content errors");
        // The callback fills animators. Until it has run, writeParameters has nothing to write to
        // and eventsPerFrame would sum nothing.
        engine->loadSceneNow("Bench", [this] {
            for (const char* name : {"Player1", "Player2"}) {
                auto* go = GameObject::Create(name);
                auto* rig = GameObject::Create("Rig", go->transform());
                for (int l = 0; l < kLayers; ++l)
                    for (int b = 0; b < kBones; ++b)
                        GameObject::Create(boneName(l, b), rig->transform());
                auto* a = go->addComponent<Animator>();
                // Both fighters are given the same controller object, so its JSON is parsed once
                // per Fight.
                a->setRuntimeAnimatorController(controller);
                go->addComponent<EventSink>();
                animators.push_back(a);
            }
        });
    }

    // What a fight frame's Update writes: a strike now and then, steps, floats.
    void writeParameters() {
        ++frame;
        for (size_t i = 0; i < animators.size(); ++i) {
            Animator* a = animators[i];
            // The layer moves on by one each frame and the second fighter is one ahead: in frame
            // 30 the first writes layer 6 and the second layer 7. A given layer is therefore
            // written every eighth frame.
            const int layer = static_cast<int>((frame + i) % kLayers);
            // A strike's 1 stays until the layer's next turn: Int6 set in frame 30 goes back to 0
            // in frame 38. As 30 is even, the first fighter strikes on even layers and the second
            // on odd ones.
            a->SetInteger("Int" + std::to_string(layer), frame % 30 == 0 ? 1 : 0);
            a->SetBool("Bool" + std::to_string(layer), frame % 7 < 3);
            // Runs from 0.0 to 0.9, so it is below the 0.5 threshold of Recover to Idle in half of
            // the frames.
            a->SetFloat("Float" + std::to_string(layer), static_cast<float>(frame % 10) / 10.0f);
            // No condition reads Float19 or Bool14, so these two writes add the cost of setting a
            // parameter without causing a transition.
            a->SetFloat("Float19", 1.0f);
            a->SetBool("Bool14", frame % 2 == 0);
            if (frame % 90 == 0) a->SetTrigger("Trigger" + std::to_string(frame % 5));
        }
    }

    // Each event carries the int 1, so the summed counts equal the number of events of both
    // fighters. Before the first frame the result is 0, which avoids a division by zero.
    double eventsPerFrame() const {
        int events = 0;
        for (Animator* a : animators) events += a->getComponent<EventSink>()->count;
        return frame ? static_cast<double>(events) / static_cast<double>(frame) : 0.0;
    }

    LogCapture log;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::shared_ptr<AnimatorController> controller;
    // Plain pointers to components of the engine's scene, not owned here.
    std::vector<Animator*> animators;
    long long frame = 0;
};

// A whole engine frame (the animators are the only work in it).
void BM_FightFrameTwoAnimators(benchmark::State& state) {
    Fight fight;
    for (auto _ : state) {
        // Written before the step so that this frame's evaluation sees the new values.
        fight.writeParameters();
        fight.engine->step();
    }
    state.counters["layers"] = kLayers * 2;
    state.counters["events/frame"] = fight.eventsPerFrame();
}
BENCHMARK(BM_FightFrameTwoAnimators)->Unit(benchmark::kMicrosecond);

// The two evaluations alone.
void BM_EvaluateTwoAnimators(benchmark::State& state) {
    Fight fight;
    // The loop below calls Update directly and does not step the engine, so the new scene gets its
    // one engine frame here, outside the timing.
    fight.engine->step();
    for (auto _ : state) {
        fight.writeParameters();
        // The fixed step makes the 0.4 s clip last 24 updates however fast the loop runs. The
        // parameter writes above are part of the measured time.
        for (Animator* a : fight.animators) a->Update(1.0f / 60.0f);
    }
    state.counters["events/frame"] = fight.eventsPerFrame();
}
BENCHMARK(BM_EvaluateTwoAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

ENGINE_REGISTER(EventSink);

BENCHMARK_MAIN();
