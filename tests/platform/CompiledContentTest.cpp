// Compiled content: the binary form of an animator controller gives the controller its JSON
// gives, the build's compiled fighter controller is the one a load uses, and a stale, damaged
// or refused compiled form sends the load back to the JSON.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/core/CompiledContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Floats compared bit for bit: a compiled controller must play exactly as the JSON one.
bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// A fatal size mismatch returns from this helper only, before the loop could index past the
// shorter curve; the caller goes on with its other checks.
void expectSameCurve(const AnimationCurve& a, const AnimationCurve& b, const std::string& where) {
    ASSERT_EQ(a.keys().size(), b.keys().size()) << where;
    for (size_t i = 0; i < a.keys().size(); ++i) {
        const Keyframe &x = a.keys()[i], &y = b.keys()[i];
        // Comparing bits is stricter than ==: 0.0 and -0.0 count as different, while a NaN equals
        // itself if its bits match.
        EXPECT_TRUE(same(x.time, y.time) && same(x.value, y.value) &&
                    same(x.inTangent, y.inTangent) && same(x.outTangent, y.outTangent))
            << where << " key " << i;
    }
}

// Events and curves are matched by position, so the binary form has to keep their order as well as
// their contents.
void expectSameClip(const AnimationClip& a, const AnimationClip& b) {
    const std::string where = "clip " + a.name();
    EXPECT_EQ(a.name(), b.name());
    EXPECT_TRUE(same(a.length(), b.length())) << where;
    EXPECT_EQ(a.isLooping(), b.isLooping()) << where;
    ASSERT_EQ(a.events().size(), b.events().size()) << where;
    for (size_t i = 0; i < a.events().size(); ++i) {
        const AnimationEvent &x = a.events()[i], &y = b.events()[i];
        EXPECT_TRUE(same(x.time, y.time)) << where;
        EXPECT_EQ(x.functionName, y.functionName) << where;
        EXPECT_EQ(x.intParameter, y.intParameter) << where;
        EXPECT_TRUE(same(x.floatParameter, y.floatParameter)) << where;
        EXPECT_EQ(x.stringParameter, y.stringParameter) << where;
    }
    ASSERT_EQ(a.curves().size(), b.curves().size()) << where;
    for (size_t i = 0; i < a.curves().size(); ++i) {
        const TransformCurves &x = a.curves()[i], &y = b.curves()[i];
        EXPECT_EQ(x.path, y.path) << where;
        EXPECT_EQ(x.hasPosition, y.hasPosition) << where << " " << x.path;
        EXPECT_EQ(x.hasRotation, y.hasRotation) << where << " " << x.path;
        // All three axes are compared even where hasPosition or hasRotation is false, so unused
        // curves must agree too.
        for (int axis = 0; axis < 3; ++axis) {
            expectSameCurve(x.position[axis], y.position[axis], where + " " + x.path);
            expectSameCurve(x.rotation[axis], y.rotation[axis], where + " " + x.path);
        }
    }
}

// Checks the names and the resolved indices alike, as a controller could carry the right
// destination name and still lead to the wrong state.
void expectSameTransition(const AnimatorStateTransition& a, const AnimatorStateTransition& b,
                          const std::string& where) {
    EXPECT_EQ(a.destination, b.destination) << where;
    EXPECT_EQ(a.destinationIndex, b.destinationIndex) << where;
    EXPECT_EQ(a.hasExitTime, b.hasExitTime) << where;
    EXPECT_TRUE(same(a.exitTime, b.exitTime) && same(a.duration, b.duration) &&
                same(a.offset, b.offset))
        << where;
    EXPECT_EQ(a.canTransitionToSelf, b.canTransitionToSelf) << where;
    ASSERT_EQ(a.conditions.size(), b.conditions.size()) << where;
    for (size_t i = 0; i < a.conditions.size(); ++i) {
        EXPECT_EQ(a.conditions[i].mode, b.conditions[i].mode) << where;
        EXPECT_EQ(a.conditions[i].parameter, b.conditions[i].parameter) << where;
        EXPECT_EQ(a.conditions[i].parameterIndex, b.conditions[i].parameterIndex) << where;
        EXPECT_TRUE(same(a.conditions[i].threshold, b.conditions[i].threshold)) << where;
    }
}

// Everything an animator reads, and which states share a clip.
void expectSameController(const AnimatorController& a, const AnimatorController& b) {
    ASSERT_EQ(a.parameters().size(), b.parameters().size());
    for (size_t i = 0; i < a.parameters().size(); ++i) {
        const auto &x = a.parameters()[i], &y = b.parameters()[i];
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.type, y.type) << x.name;
        EXPECT_TRUE(same(x.defaultFloat, y.defaultFloat)) << x.name;
        EXPECT_EQ(x.defaultInt, y.defaultInt) << x.name;
        EXPECT_EQ(x.defaultBool, y.defaultBool) << x.name;
        // Looks each name up in the second controller, so the name lookup is checked along with
        // the list. It expects names to be unique: with a duplicate, the two positions could not
        // both be found.
        EXPECT_EQ(b.findParameter(x.name), static_cast<int>(i));
    }
    EXPECT_EQ(a.bindingPaths(), b.bindingPaths());
    // Pairs each clip of the first controller with the one met in its place in the second, across
    // all layers. It carries the sharing check, since comparing contents alone would let one
    // shared clip come back as two equal copies.
    std::map<const AnimationClip*, const AnimationClip*> clipOf;
    ASSERT_EQ(a.layers().size(), b.layers().size());
    for (size_t l = 0; l < a.layers().size(); ++l) {
        const auto &x = a.layers()[l], &y = b.layers()[l];
        EXPECT_EQ(x.name, y.name);
        EXPECT_TRUE(same(x.defaultWeight, y.defaultWeight)) << x.name;
        EXPECT_EQ(x.ikPass, y.ikPass) << x.name;
        EXPECT_EQ(x.defaultState, y.defaultState) << x.name;
        ASSERT_EQ(x.states.size(), y.states.size()) << x.name;
        for (size_t s = 0; s < x.states.size(); ++s) {
            const AnimatorState &p = x.states[s], &q = y.states[s];
            const std::string where = x.name + "/" + p.name;
            EXPECT_EQ(p.name, q.name) << where;
            EXPECT_EQ(p.tag, q.tag) << where;
            EXPECT_TRUE(same(p.speed, q.speed)) << where;
            EXPECT_EQ(p.speedParameterIndex, q.speedParameterIndex) << where;
            EXPECT_EQ(p.loop, q.loop) << where;
            EXPECT_EQ(p.curveBindings, q.curveBindings) << where;
            // Must be fatal: the block below dereferences both clips after testing only the first.
            ASSERT_EQ(p.clip == nullptr, q.clip == nullptr) << where;
            if (p.clip) {
                // emplace leaves an existing entry alone, so a clip met again yields its first
                // partner. If Idle and Guard share a clip in the first controller but have two
                // copies in the second, the second state fails here.
                auto [it, first] = clipOf.emplace(p.clip.get(), q.clip.get());
                EXPECT_EQ(it->second, q.clip.get()) << where << " shares its clip differently";
                // The contents are compared once per clip; later states that share it need only
                // the pointer check.
                if (first) expectSameClip(*p.clip, *q.clip);
            }
            ASSERT_EQ(p.transitions.size(), q.transitions.size()) << where;
            for (size_t t = 0; t < p.transitions.size(); ++t)
                expectSameTransition(p.transitions[t], q.transitions[t], where);
        }
        ASSERT_EQ(x.anyStateTransitions.size(), y.anyStateTransitions.size()) << x.name;
        for (size_t t = 0; t < x.anyStateTransitions.size(); ++t)
            expectSameTransition(x.anyStateTransitions[t], y.anyStateTransitions[t],
                                 x.name + "/any state");
    }
    // Distinct clips map to distinct clips.
    std::map<const AnimationClip*, const AnimationClip*> back;
    // Covers the opposite mistake. If clips A and B of the first controller both became clip X,
    // the map above would hold A to X and B to X without complaint; turned round, the second
    // emplace finds X taken and fails.
    for (auto [from, to] : clipOf) EXPECT_TRUE(back.emplace(to, from).second);
}

// Every kind of parameter and condition, a clip shared by two states, an inline clip with
// tangent and constant curves and events with each kind of argument, any-state transitions,
// a speed parameter, a tag, an ik layer and a state without clip.
const char* kController = R"({
  "type": "AnimatorController",
  "parameters": [
    {"name": "Attack", "type": "int", "default": 3},
    {"name": "Speed", "type": "float", "default": 1.25},
    {"name": "Guard", "type": "bool", "default": true},
    {"name": "Hit", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 1.2, "loop": true,
     "curves": [{"path": "Body/Head", "property": "rotation",
                 "keys": [[0, 0, -10, 0], [0.6, 0.5, -8, 1], [1.2, 0, -10, 0]]}],
     "events": [{"time": 0.6, "function": "Breathe", "int": 2}]}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Guard",
     "states": [
       {"name": "Idle", "clip": "Idle", "tag": "calm",
        "transitions": [{"to": "Punch", "conditions": [{"parameter": "Attack", "mode": "equals", "threshold": 7}]},
                        {"to": "Guard", "exitTime": 0.9, "duration": 0.1}]},
       {"name": "Guard", "clip": "Idle", "speedParameter": "Speed",
        "transitions": [{"to": "Idle", "conditions": [{"parameter": "Guard", "mode": "false"}]}]},
       {"name": "Punch", "speed": 1.5,
        "clip": {"name": "Jab", "length": 0.5,
                 "curves": [{"path": "RightHand", "property": "position", "interpolation": "tangents",
                             "keys": [{"time": 0, "value": [0, 0, 0], "outTangent": [0, 0, 2]},
                                      {"time": 0.25, "value": [0, 0.1, 0.5], "inTangent": [0, 0, 1]}]},
                            {"path": "RightHand", "property": "rotation", "interpolation": "constant",
                             "keys": [[0, 0, 0, 0], [0.2, 10, 0, 0]]}],
                 "events": [{"time": 0.1, "function": "AttackFunction", "int": 7},
                            {"time": 0.1, "function": "Sound", "string": "swoosh"},
                            {"time": 0.4, "function": "Slow", "float": 0.5}]},
        "transitions": [{"to": "Idle", "exitTime": 1, "offset": 0.2,
                         "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5},
                                        {"parameter": "Attack", "mode": "notEquals", "threshold": 7}]}]},
       {"name": "Empty"}
     ],
     "anyState": [{"to": "Punch", "canTransitionToSelf": false,
                   "conditions": [{"parameter": "Hit"}, {"parameter": "Speed", "mode": "less", "threshold": 2}]}]},
    {"name": "Look", "weight": 0.5, "ikPass": true, "states": [{"name": "Still"}]}
  ]
})";

// A parse error is reported without stopping, because a fatal assertion cannot be used in a
// function that returns a value. Callers therefore still get whatever FromJson makes of the
// result.
std::shared_ptr<AnimatorController> fromJson(const std::string& text) {
    std::string error;
    JsonValue json = JsonValue::parse(text, &error);
    EXPECT_TRUE(error.empty()) << error;
    return AnimatorController::FromJson(json);
}

// Content and compiled folders of their own, with one controller entry "Fighter".
class CompiledLoad : public ::testing::Test {
  protected:
    // Two separate folders, so a test can write, damage or leave out the compiled file without
    // touching the JSON.
    TempDir content{"mma-content"}, compiled{"mma-compiled"};
    LogCapture log;

    fs::path json() const { return content.path() / "Resources" / "Fighter.json"; }
    fs::path bin() const { return compiled.path() / "Resources" / "Fighter.bin"; }

    void writeContent(const std::string& text) {
        // The manifest lists the entry under the name that load asks for, so the two must stay the
        // same.
        WriteBytes(content.path() / "Resources" / "manifest.json", R"({"entries": ["Fighter"]})");
        WriteBytes(json(), text);
    }
    // Stamps the file with the JSON's present modification time, so writeContent has to run first.
    // The source text goes into the encoding as well, next to the payload built from it.
    void compile(const std::string& text) {
        WriteBytes(bin(), CompiledContent::encodeFile("AnimatorController", text,
                                                      CompiledContent::modificationTime(json()),
                                                      fromJson(text)->ToBinary()));
    }
    int64_t jsonTime() const { return CompiledContent::modificationTime(json()); }
    // Loads "Fighter" in a fresh engine over the two folders; `compiledUsed` tells whether
    // the compiled form made it.
    void load(const std::function<void(const AnimatorController&)>& check, bool& compiledUsed) {
        // A new engine for each load, so a controller loaded earlier in the same test cannot
        // answer in place of the files on disk.
        EngineConfig config;
        config.contentDir = content.path();
        config.compiledContentDir = compiled.path();
        Engine engine(config);
        // The counter outlives a single engine, so only the difference matters. It is read after
        // the engine is built, which keeps anything loaded during construction out of the
        // comparison.
        const long long before = CompiledContent::loadedCount();
        auto* c = Resources::Load<AnimatorController>("Fighter");
        // Set before the fatal check below, so the caller has a real answer even when the load
        // gave nothing.
        compiledUsed = CompiledContent::loadedCount() > before;
        ASSERT_NE(c, nullptr);
        // Runs while the engine is still alive; the controller must not be used after this
        // function returns.
        check(*c);
    }
};

}  // namespace

TEST(CompiledController, TheBinaryFormRebuildsEveryPartAndKeepsSharedClipsShared) {
    LogCapture log;
    auto original = fromJson(kController);
    // The sample has to load without a single message, or the comparison would rest on a
    // controller that was partly rejected. The message text, with its front(), is evaluated only
    // when the check fails, so an empty log is no problem.
    ASSERT_TRUE(log.entries().empty()) << log.entries().front().message;
    auto copy = AnimatorController::FromBinary(original->ToBinary());
    expectSameController(*original, *copy);
    // Idle and Guard play the one clip "Idle"; Punch its own.
    const auto& states = copy->layers().at(0).states;
    // Pointers are compared, not contents. States 0 to 3 are Idle, Guard, Punch and Empty, in the
    // order of the JSON.
    EXPECT_EQ(states.at(0).clip.get(), states.at(1).clip.get());
    EXPECT_NE(states.at(0).clip.get(), states.at(2).clip.get());
    EXPECT_EQ(states.at(3).clip, nullptr);
}

TEST(CompiledController, CutOrCorruptDataIsRefusedWithoutReadingPastIt) {
    const std::string data = fromJson(kController)->ToBinary();
    // Tries every proper prefix, from no bytes to all but the last, so the data ends once inside
    // or between each of its fields.
    for (size_t cut = 0; cut < data.size(); ++cut)
        EXPECT_THROW(AnimatorController::FromBinary(std::string_view(data).substr(0, cut)),
                     CompiledContent::FormatError)
            << "cut at " << cut;
    // Leftover bytes are an error too: the reader must use up the data exactly.
    EXPECT_THROW(AnimatorController::FromBinary(data + "x"), CompiledContent::FormatError);
    // The parameter count (after the empty name) claims more parameters than bytes remain.
    std::string huge = data;
    // Overwrites two bytes of the count in a copy, leaving the length of the data as it was. Only
    // FormatError passes, so an attempt to allocate room for that many parameters that failed with
    // another exception would fail the test.
    huge[4] = '\xff';
    huge[5] = '\xff';
    EXPECT_THROW(AnimatorController::FromBinary(huge), CompiledContent::FormatError);
}

TEST(CompiledController, TheFightersControllerLoadsFromTheBuildsCompiledFormAsFromItsJson) {
    LogCapture log;
    // The switch is global rather than part of an engine, so it has to be off before the load
    // below and on again before the second one.
    CompiledContent::setEnabled(false);
    // Kept in the enclosing scope so that this engine, and with it viaJson, is still alive when
    // the two controllers are compared. A second engine exists beside it by then.
    std::optional<Engine> fromJsonEngine(std::in_place);
    auto* viaJson = Resources::Load<AnimatorController>("NewBoxerAC 1");
    // Comes before the assertion on purpose: a fatal failure returns at once and would otherwise
    // leave compiled content off for the tests that follow.
    CompiledContent::setEnabled(true);
    ASSERT_NE(viaJson, nullptr);
    {
        Engine engine;
        const long long before = CompiledContent::loadedCount();
        auto* viaCompiled = Resources::Load<AnimatorController>("NewBoxerAC 1");
        ASSERT_NE(viaCompiled, nullptr);
        // Without this count the test could pass by reading the JSON twice, since a fallback gives
        // an equal controller.
        EXPECT_EQ(CompiledContent::loadedCount(), before + 1)
            << "the build wrote no current compiled form of the fighters' controller";
        EXPECT_EQ(viaCompiled->name(), "NewBoxerAC 1");
        EXPECT_EQ(Resources::pathOf(viaCompiled), "NewBoxerAC 1");
        expectSameController(*viaJson, *viaCompiled);
        // Two empty controllers would compare equal as well; this makes sure there was something
        // to compare.
        EXPECT_GT(viaCompiled->layerCount(), 0);
    }
    // Neither way of loading may log anything, so a silent match with a warning behind it fails
    // here.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
}

TEST_F(CompiledLoad, ACurrentCompiledFormIsUsed) {
    writeContent(kController);
    compile(kController);
    // Starts as the opposite of the expected result, here and in the tests below, so a load that
    // never set it could not pass.
    bool compiledUsed = false;
    // The fallback to the JSON would satisfy this comparison too; only compiledUsed tells the two
    // ways apart.
    load([](const AnimatorController& c) { expectSameController(*fromJson(kController), c); },
         compiledUsed);
    EXPECT_TRUE(compiledUsed);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(CompiledLoad, AJsonEditedAfterCompilingIsReadAsJson) {
    writeContent(kController);
    compile(kController);
    std::string edited = kController;
    // Finds the first default in the text, that of Attack, and swaps 12 characters for 12. The
    // file size stays the same, so size alone cannot give the edit away.
    edited.replace(edited.find("\"default\": 3"), 12, "\"default\": 9");
    // The same size; written later (file times are coarse, so the test says when).
    const auto compiledAt = fs::last_write_time(json());
    WriteBytes(json(), edited);
    // Two seconds is more than a coarse file clock rounds away, so the JSON is clearly newer than
    // the stamp in the compiled file.
    fs::last_write_time(json(), compiledAt + std::chrono::seconds(2));
    bool compiledUsed = true;
    load([](const AnimatorController& c) {
        // The compiled form still holds 3, so a 9 can only have come from the edited JSON.
        EXPECT_EQ(c.parameters().at(0).defaultInt, 9);
    }, compiledUsed);
    EXPECT_FALSE(compiledUsed);
}

TEST_F(CompiledLoad, ADamagedOrForeignCompiledFileFallsBackToTheJson) {
    writeContent(kController);
    // Whole and valid; each case spoils either this payload or what surrounds it.
    const std::string payload = fromJson(kController)->ToBinary();
    struct Case {
        const char* what;
        std::string file;
        bool warns;  // a right header with a payload that cannot be read is a build fault
    };
    // The cases that call encodeFile use the current text and time, so the file is not turned down
    // as stale and the damage itself is what gets tested. A wrong type or a broken header is
    // passed over quietly, while a good header over half a payload is worth a warning.
    const Case cases[] = {
        {"payload cut short",
         CompiledContent::encodeFile("AnimatorController", kController, jsonTime(),
                                     payload.substr(0, payload.size() / 2)),
         true},
        {"no such content type",
         CompiledContent::encodeFile("Sprite", kController, jsonTime(), payload), false},
        {"not a compiled file", "{\"type\": \"AnimatorController\"}", false},
        {"header cut short",
         CompiledContent::encodeFile("AnimatorController", kController, jsonTime(), payload)
             .substr(0, 12),
         false},
    };
    for (const Case& c : cases) {
        WriteBytes(bin(), c.file);
        // Cleared for each case, or the warning of the first would still be found in those that
        // expect none.
        log.clear();
        bool compiledUsed = true;
        // Whatever the damage, the caller gets the complete controller of the JSON and nothing
        // half read from the compiled file.
        load([](const AnimatorController& got) {
            expectSameController(*fromJson(kController), got);
        }, compiledUsed);
        EXPECT_FALSE(compiledUsed) << c.what;
        // Compares in both directions: a missing warning fails, and so does one where none is due.
        EXPECT_EQ(log.contains(LogLevel::Warning, "cannot be read"), c.warns) << c.what;
    }
}

TEST_F(CompiledLoad, ARefusedSourceIsReadAsJsonAndReportsItsProblems) {
    // A transition to a state the layer lacks: the compiler writes a file that sends the
    // loader to the JSON, so the problem is logged as the game reads it.
    const std::string broken =
        R"({"type": "AnimatorController", "layers": [{"states": [{"name": "A",
            "transitions": [{"to": "Nowhere", "exitTime": 1}]}]}]})";
    writeContent(broken);
    // An empty type and payload under a current stamp is the form that sends the loader to the
    // JSON.
    WriteBytes(bin(), CompiledContent::encodeFile("", broken, jsonTime(), ""));
    bool compiledUsed = true;
    // The bad transition does not cost the whole controller: state A is still there.
    load([](const AnimatorController& c) { EXPECT_EQ(c.layers().at(0).states.size(), 1u); },
         compiledUsed);
    EXPECT_FALSE(compiledUsed);
    // The error names the missing state, which shows that the JSON was really read during this
    // load.
    EXPECT_TRUE(log.contains(LogLevel::Error, "Nowhere"));
}

TEST(CompiledContentTool, WritesTheBuiltFormOrSendsAProblemSourceToItsJson) {
    // MMA_BINARY_DIR is set by the build, and the tool has to be built before this test runs.
    const fs::path tool = fs::path(MMA_BINARY_DIR) / "mma-content-compile";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    TempDir dir("mma-compile");
    struct Case {
        const char* what;
        std::string source;
        std::string type;
    };
    const Case cases[] = {
        {"a sound controller", kController, "AnimatorController"},
        {"a transition to no state",
         R"({"type": "AnimatorController", "layers": [{"states": [{"name": "A",
             "transitions": [{"to": "Nowhere", "exitTime": 1}]}]}]})",
         ""},
        {"another content type", R"({"type": "Material"})", ""},
        {"not JSON", "{", ""},
    };
    for (const Case& c : cases) {
        // Nothing here creates the folder "sub", so the tool has to make the output's parent
        // folder itself.
        const fs::path in = dir.path() / "in.json", out = dir.path() / "sub" / "out.bin";
        WriteBytes(in, c.source);
        // Removes the result of the previous case, so a run that writes nothing cannot pass on an
        // old file. On the first round there is no file yet, which remove accepts without an
        // error.
        fs::remove(out);
        // The paths are quoted in case they contain spaces. Error output is dropped, as several of
        // the sources are faulty on purpose.
        const std::string command =
            "\"" + tool.string() + "\" \"" + in.string() + "\" \"" + out.string() + "\" 2>/dev/null";
        // The tool has to exit with 0 even for text that is not JSON; the problem is left for the
        // load to report, and a build that runs the tool goes on.
        ASSERT_EQ(std::system(command.c_str()), 0) << c.what;
        // read takes the source as well, because the compiled file counts only if it still belongs
        // to that source.
        std::optional<CompiledContent::Compiled> made = CompiledContent::read(out, in);
        ASSERT_TRUE(made) << c.what;
        // An empty type marks a source that was not compiled and has to be read as JSON.
        EXPECT_EQ(made->type, c.type) << c.what;
        // Only a compiled controller has a payload to decode; for the other cases the empty type
        // is the whole result.
        if (!c.type.empty())
            expectSameController(*fromJson(c.source),
                                 *AnimatorController::FromBinary(made->payload()));
        // Touched but the same bytes, it still counts; made from other bytes, it does not.
        fs::last_write_time(in, fs::last_write_time(in) + std::chrono::seconds(5));
        // The time no longer matches the stamp after the 5 s shift, so read has to accept the file
        // on the strength of the unchanged bytes.
        EXPECT_TRUE(CompiledContent::read(out, in)) << c.what;
        std::string other = c.source;
        // Replaces just the last byte, so the size stays the same: the source "{" becomes a single
        // space. The choice between tab and space guarantees a real change whatever the last byte
        // was.
        other.back() = other.back() == ' ' ? '\t' : ' ';
        WriteBytes(in, other);
        EXPECT_FALSE(CompiledContent::read(out, in)) << c.what;
    }
}
