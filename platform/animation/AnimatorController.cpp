/*
 * Turns a JSON description into a controller whose parameters, states, transitions and animated
 * paths refer to each other by index, so that playback need not search by name. Parameters are
 * read first, then named clips, then each layer's states and after them its transitions, because
 * each step looks up names gathered by the ones before. Paths are numbered last, across all
 * layers. Bad entries are reported and dropped or given a default, and loading goes on, so the
 * caller gets a controller even from broken input. Static registrations hand the same readers to
 * the resource cache; text parsed directly has no load context, and its messages go to the log.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"

namespace engine {

// --- the resource cache's side ------------------------------------------------

namespace {

// With a context, the callbacks keep its raw pointer, so the report must not outlive the load.
// Without one they keep their own copy of the prefix and put it before each message; the context's
// messages are passed on without it.
detail::ContentReport reportFor(AssetLoadContext* ctx, std::string what) {
    if (ctx)
        return {[ctx](const std::string& m) { ctx->warn(m); },
                [ctx](const std::string& m) { ctx->error(m); }};
    return {[what](const std::string& m) { Log::Warning(what + ": " + m); },
            [what](const std::string& m) { Log::Error(what + ": " + m); }};
}

// Gives shared ownership of a clip held by the resource cache, so the state keeps the clip alive
// by itself. Each failure yields null, which leaves the state without a clip but still usable.
std::shared_ptr<const AnimationClip> resolveClipRef(AssetLoadContext* ctx, const JsonValue& ref,
                                                    const detail::ContentReport& report) {
    if (!ctx) {
        report.error("clip reference " + ref.dump() +
                     " needs the resource cache (load the controller with Resources::Load)");
        return nullptr;
    }
    AnimationClip* clip = ctx->resolve<AnimationClip>(ref);
    if (!clip) return nullptr;  // the context has logged it
    // The context hands out a raw pointer; locking the object's own weak pointer joins the
    // existing ownership. Building a new shared_ptr from the raw pointer would make a second owner
    // and delete the clip twice.
    auto shared = std::static_pointer_cast<const AnimationClip>(clip->weak_from_this().lock());
    if (!shared) report.error("clip " + ref.dump() + " is not owned by the cache");
    return shared;
}

// These two constants do their work in their constructors during static set-up, tying a type name
// to its reader. Each reader returns a list of one object and passes the context on, so that
// references inside the entry can be resolved.
const AssetTypeRegistration clipType("AnimationClip", [](const JsonValue& entry,
                                                         AssetLoadContext& ctx) {
    return std::vector<std::shared_ptr<Object>>{AnimationClip::FromJson(entry, &ctx)};
});
const AssetTypeRegistration controllerType("AnimatorController", [](const JsonValue& entry,
                                                                    AssetLoadContext& ctx) {
    return std::vector<std::shared_ptr<Object>>{AnimatorController::FromJson(entry, &ctx)};
});

}  // namespace

detail::ContentReport detail::contentReport(AssetLoadContext* ctx, std::string what) {
    return reportFor(ctx, std::move(what));
}

// --- controller -----------------------------------------------------------------

int AnimatorControllerLayer::findState(std::string_view name) const {
    // A linear search with exact, case-sensitive comparison; the first match wins. The loader also
    // uses the -1 answer to detect duplicates before it adds a state.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// FNV-1a: game code looks parameters up by name several times a frame.
uint32_t nameHash(std::string_view name) {
    // The product wraps modulo 2^32, which unsigned arithmetic defines. The cast to unsigned char
    // makes bytes above 127 hash alike whether plain char is signed or not.
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace

// Looks the name up in an open-addressed table that is built on first use. Although the method is
// const, a call that finds the table out of date rewrites it. Staleness is judged by the number of
// parameters alone, so a change that keeps the count does not cause a rebuild.
int AnimatorController::findParameter(std::string_view name) const {
    if (parametersHashed_ != parameters_.size() || parameterSlots_.empty()) {
        // The size is a power of two, so that a mask can replace the modulo, and at least twice
        // the count: 4 parameters get 8 slots, 5 get 16. At least half the slots stay empty, which
        // is what ends the probe loops.
        size_t slots = 8;
        while (slots < parameters_.size() * 2) slots *= 2;
        parameterSlots_.assign(slots, 0);
        for (size_t i = 0; i < parameters_.size(); ++i) {
            // A taken slot sends the entry on to the next one, wrapping at the end. Slots hold the
            // index plus one, because 0 marks an empty slot and parameter 0 must be told apart
            // from it.
            size_t at = nameHash(parameters_[i].name) & (slots - 1);
            while (parameterSlots_[at] != 0) at = (at + 1) & (slots - 1);
            parameterSlots_[at] = static_cast<int>(i) + 1;
        }
        parametersHashed_ = parameters_.size();
    }
    const size_t mask = parameterSlots_.size() - 1;
    // Follows the same probe path as the insertion, so reaching an empty slot proves the name
    // absent. The names are still compared, since different names can share a slot or even a whole
    // hash.
    for (size_t at = nameHash(name) & mask; parameterSlots_[at] != 0; at = (at + 1) & mask) {
        const int i = parameterSlots_[at] - 1;
        if (parameters_[static_cast<size_t>(i)].name == name) return i;
    }
    return -1;
}

// Lists each clip once, in order of first use, leaving out states without a clip. The pointers are
// not owning: they stay valid only while the states, or someone else, hold the clips.
std::vector<const AnimationClip*> AnimatorController::animationClips() const {
    std::vector<const AnimationClip*> out;
    for (const auto& layer : layers_)
        for (const auto& state : layer.states)
            if (state.clip && std::find(out.begin(), out.end(), state.clip.get()) == out.end())
                out.push_back(state.clip.get());
    return out;
}

namespace {

const char* typeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

struct ModeName {
    const char* name;
    AnimatorConditionMode mode;
};
// Two spellings share the If mode, so "true" and "trigger" are interchangeable for both bool and
// trigger parameters. Spellings are matched exactly, including case.
constexpr ModeName kModes[] = {
    {"true", AnimatorConditionMode::If},
    {"trigger", AnimatorConditionMode::If},
    {"false", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater},
    {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},
    {"notEquals", AnimatorConditionMode::NotEqual},
};

// Numbers take only comparisons and flags take only tests of being set; a trigger cannot be tested
// for being unset. Rejecting a mismatch at load means a stored condition always has a mode that
// suits its parameter's type.
bool modeFits(AnimatorConditionMode mode, const std::string& modeName,
              AnimatorControllerParameterType type) {
    using T = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    switch (type) {
        case T::Int:
        case T::Float:
            return mode != M::If && mode != M::IfNot;
        case T::Bool:
            return mode == M::If || mode == M::IfNot;
        case T::Trigger:
            return mode == M::If && modeName != "false";
    }
    return false;
}

}  // namespace

// The result is never null: a value that is not an object gives a controller with no parameters or
// layers. Callers therefore learn of problems from the report and not from the return value.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const JsonValue& json,
                                                                 AssetLoadContext* ctx) {
    auto controller = std::make_shared<AnimatorController>(json.getString("name"));
    AnimatorController& c = *controller;
    const detail::ContentReport report =
        detail::contentReport(ctx, "AnimatorController '" + c.name() + "'");
    if (!json.isObject()) {
        report.error("controller is not a JSON object");
        return controller;
    }

    // Parameters.
    size_t index = 0;
    for (const JsonValue& p : json["parameters"].items()) {
        // Counted before any skip, so messages give the entry's 1-based place in the JSON and not
        // its index among the parameters kept.
        ++index;
        AnimatorControllerParameter param;
        param.name = p.getString("name");
        const std::string type = p.getString("type");
        if (param.name.empty()) {
            report.error("parameter " + std::to_string(index) + " has no \"name\"; skipped");
            continue;
        }
        if (c.parameterIndex_.count(param.name)) {
            report.error("parameter '" + param.name + "' is declared twice; the first one counts");
            continue;
        }
        if (type == "float") {
            param.type = AnimatorControllerParameterType::Float;
            param.defaultFloat = p.getFloat("default", 0.0f);
        } else if (type == "int") {
            param.type = AnimatorControllerParameterType::Int;
            param.defaultInt = p.getInt("default", 0);
        } else if (type == "bool") {
            param.type = AnimatorControllerParameterType::Bool;
            param.defaultBool = p.getBool("default", false);
        } else if (type == "trigger") {
            param.type = AnimatorControllerParameterType::Trigger;
        } else {
            report.error("parameter '" + param.name + "' has type \"" + type +
                         "\"; expected int, float, bool or trigger; skipped");
            continue;
        }
        // The index is taken before the push, so it equals the place the parameter is about to
        // get. The name must be copied into the map before the parameter is moved from.
        c.parameterIndex_.emplace(param.name, static_cast<int>(c.parameters_.size()));
        c.parameters_.push_back(std::move(param));
    }

    // Clips shared by name within the controller.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> namedClips;
    index = 0;
    for (const JsonValue& clipJson : json["clips"].items()) {
        ++index;
        std::string name = clipJson.getString("name");
        if (name.empty()) {
            report.error("clip " + std::to_string(index) +
                         " in \"clips\" has no \"name\"; skipped");
            continue;
        }
        if (namedClips.count(name)) {
            report.error("clip '" + name + "' is declared twice; the first one counts");
            continue;
        }
        // The callbacks put the clip's name before each message. They hold the report by reference
        // and the name by value, so they may be called only while this load is running.
        namedClips.emplace(name,
                           detail::clipFromJson(clipJson,
                                                {[&report, name](const std::string& m) {
                                                     report.warn("clip '" + name + "': " + m);
                                                 },
                                                 [&report, name](const std::string& m) {
                                                     report.error("clip '" + name + "': " + m);
                                                 }},
                                                name));
    }

    // A state's clip may be null, the name of a shared clip, a reference into the resource cache,
    // or a clip written in place. States naming the same shared clip get the same object, while
    // each clip written in place is its own. An in-place clip without a name takes the state's.
    auto clipFor = [&](const JsonValue& v,
                       const std::string& stateName) -> std::shared_ptr<const AnimationClip> {
        if (v.isNull()) return nullptr;
        if (v.isString()) {
            auto it = namedClips.find(v.asString());
            if (it != namedClips.end()) return it->second;
            report.error("state '" + stateName + "' plays clip '" + v.asString() +
                         "', which is not in \"clips\"");
            return nullptr;
        }
        // Must come before the object test: a reference is itself an object and would otherwise be
        // read as a clip written in place.
        if (v.has("$ref")) return resolveClipRef(ctx, v, report);
        if (v.isObject()) {
            std::string name = v.getString("name", stateName);
            return detail::clipFromJson(v,
                                        {[&report, name](const std::string& m) {
                                             report.warn("clip '" + name + "': " + m);
                                         },
                                         [&report, name](const std::string& m) {
                                             report.error("clip '" + name + "': " + m);
                                         }},
                                        name);
        }
        report.error("state '" + stateName +
                     "' has a \"clip\" that is neither a name, a clip "
                     "nor a {\"$ref\"}");
        return nullptr;
    };

    // Transitions, once every state of the layer is known.
    auto readTransition = [&](const JsonValue& t, const AnimatorControllerLayer& layer,
                              const std::string& from,
                              bool anyState) -> std::optional<AnimatorStateTransition> {
        // Builds one transition, or nothing when it could not work as written. A wrong number is
        // replaced by a default with a warning, whereas an unknown state or parameter, or an unfit
        // mode, drops the whole transition.
        AnimatorStateTransition tr;
        tr.destination = t.getString("to");
        const std::string where =
            "layer '" + layer.name + "': transition " + from + " -> '" + tr.destination + "'";
        // The index stays right because the layer's states are all in place by now and none is
        // added or removed later.
        tr.destinationIndex = layer.findState(tr.destination);
        if (tr.destinationIndex < 0) {
            report.error(where + " goes to a state the layer does not have; skipped");
            return std::nullopt;
        }
        // Giving an exit time is enough to switch it on: "exitTime": 0.8 alone makes hasExitTime
        // true. An explicit "hasExitTime": false still wins, and hasExitTime without a time uses
        // 1, the end of the first pass.
        tr.hasExitTime = t.getBool("hasExitTime", t.has("exitTime"));
        tr.exitTime = t.getFloat("exitTime", 1.0f);
        tr.duration = t.getFloat("duration", 0.0f);
        tr.offset = t.getFloat("offset", 0.0f);
        tr.canTransitionToSelf = t.getBool("canTransitionToSelf", true);
        // Written as a negated comparison so that NaN, which fails every ordering test, is caught
        // along with negative values; isfinite then catches infinity.
        if (!(tr.duration >= 0.0f) || !std::isfinite(tr.duration)) {
            report.warn(where + " has a negative \"duration\"; using 0");
            tr.duration = 0.0f;
        }
        if (!(tr.offset >= 0.0f) || !std::isfinite(tr.offset)) {
            report.warn(where + " has a negative \"offset\"; using 0");
            tr.offset = 0.0f;
        }
        if (tr.hasExitTime && (!(tr.exitTime >= 0.0f) || !std::isfinite(tr.exitTime))) {
            report.warn(where + " has a negative \"exitTime\"; using 1");
            tr.exitTime = 1.0f;
        }
        // Done before the check for an empty transition below, so an any-state transition that had
        // only an exit time ends up with nothing to trigger it and is dropped there.
        if (anyState && tr.hasExitTime) {
            report.warn(where + ": transitions from any state have no exit time; ignored");
            tr.hasExitTime = false;
        }
        for (const JsonValue& cj : t["conditions"].items()) {
            AnimatorCondition cond;
            cond.parameter = cj.getString("parameter");
            cond.parameterIndex = c.findParameter(cond.parameter);
            if (cond.parameterIndex < 0) {
                report.error(where + " tests parameter '" + cond.parameter +
                             "', which the controller does not declare; skipped");
                // Dropping just this condition would leave the transition easier to take than its
                // data says, so the whole transition goes.
                return std::nullopt;
            }
            const auto type = c.parameters_.at(static_cast<size_t>(cond.parameterIndex)).type;
            const bool flag = type == AnimatorControllerParameterType::Bool ||
                              type == AnimatorControllerParameterType::Trigger;
            // A flag's condition may leave the mode out and then tests for being set. For a number
            // the default is an empty name, which matches no mode, so a missing comparison is
            // reported as an error.
            const std::string modeName = cj.getString("mode", flag ? "true" : "");
            const ModeName* found = nullptr;
            for (const ModeName& m : kModes)
                if (modeName == m.name) found = &m;
            if (!found || !modeFits(found->mode, modeName, type)) {
                report.error(where + " tests " + typeName(type) + " parameter '" + cond.parameter +
                             "' with mode \"" + modeName +
                             "\" (int/float: greater, less, equals, notEquals; bool: true, "
                             "false; trigger: trigger); skipped");
                return std::nullopt;
            }
            cond.mode = found->mode;
            cond.threshold = cj.getFloat("threshold", 0.0f);
            tr.conditions.push_back(std::move(cond));
        }
        if (tr.conditions.empty() && !tr.hasExitTime) {
            report.warn(where +
                        " has no condition and no exit time, so it is never taken; "
                        "skipped");
            return std::nullopt;
        }
        return tr;
    };

    // Layers.
    index = 0;
    for (const JsonValue& lj : json["layers"].items()) {
        AnimatorControllerLayer layer;
        // The name is built before the counter moves on, so unnamed layers are called "Base
        // Layer", "Layer 1", "Layer 2" by their place in the list.
        layer.name =
            lj.getString("name", index == 0 ? "Base Layer" : "Layer " + std::to_string(index));
        ++index;
        layer.defaultWeight = lj.getFloat("weight", 1.0f);
        layer.ikPass = lj.getBool("ikPass", false);
        for (const JsonValue& sj : lj["states"].items()) {
            AnimatorState state;
            state.name = sj.getString("name");
            if (state.name.empty()) {
                report.error("layer '" + layer.name + "' has a state without \"name\"; skipped");
                continue;
            }
            // Only the states kept so far are searched, so the earlier of two namesakes stays.
            // Unique names within a layer are what let transitions and the default state be
            // resolved by name.
            if (layer.findState(state.name) >= 0) {
                report.error("layer '" + layer.name + "' has state '" + state.name +
                             "' twice; the first one counts");
                continue;
            }
            state.tag = sj.getString("tag");
            state.clip = clipFor(sj["clip"], state.name);
            state.speed = sj.getFloat("speed", 1.0f);
            // The state's own setting overrides the clip's; a state with neither a setting nor a
            // clip does not loop.
            state.loop = sj.getBool("loop", state.clip ? state.clip->isLooping() : false);
            if (sj.has("speedParameter")) {
                std::string p = sj.getString("speedParameter");
                int pi = c.findParameter(p);
                if (pi < 0 || c.parameters_.at(static_cast<size_t>(pi)).type !=
                                  AnimatorControllerParameterType::Float)
                    report.error("state '" + state.name + "' takes its speed from '" + p +
                                 "', which is not a float parameter; ignored");
                else
                    state.speedParameterIndex = pi;
            }
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) report.warn("layer '" + layer.name + "' has no states");
        if (lj.has("defaultState")) {
            int d = layer.findState(lj.getString("defaultState"));
            if (d < 0)
                report.error("layer '" + layer.name + "' has default state '" +
                             lj.getString("defaultState") + "', which it does not have; " +
                             "using its first state");
            // A name that was not found gives -1, which becomes 0, the first state.
            layer.defaultState = std::max(d, 0);
        }
        // A second pass over the same JSON, because a transition may lead to a state declared
        // further down.
        size_t stateIndex = 0;
        for (const JsonValue& sj : lj["states"].items()) {
            // Match the JSON state to the state kept (skipped ones have no transitions).
            const std::string name = sj.getString("name");
            int si = layer.findState(name);
            // States are kept in JSON order, so a new one always has an index of at least
            // stateIndex. With Idle, Run, Idle the indices found are 0, 1, 0; the last is below 2
            // and is passed over, so the duplicate cannot replace the first Idle's transitions.
            // Unnamed entries find -1.
            if (si < 0 || static_cast<size_t>(si) < stateIndex) continue;
            stateIndex = static_cast<size_t>(si) + 1;
            std::vector<AnimatorStateTransition> list;
            for (const JsonValue& t : sj["transitions"].items())
                if (auto tr = readTransition(t, layer, "'" + name + "'", false))
                    list.push_back(std::move(*tr));
            layer.states.at(static_cast<size_t>(si)).transitions = std::move(list);
        }
        // The order of the JSON is kept, as it is for a state's own transitions, with dropped
        // entries closing up.
        for (const JsonValue& t : lj["anyState"].items())
            if (auto tr = readTransition(t, layer, "any state", true))
                layer.anyStateTransitions.push_back(std::move(*tr));
        c.layers_.push_back(std::move(layer));
    }
    if (c.layers_.empty()) report.warn("has no layers");

    // Bindings: each animated path once, in first-use order.
    for (auto& layer : c.layers_) {
        for (auto& state : layer.states) {
            if (!state.clip) continue;
            // Adds one binding per curve, so curveBindings runs parallel to the clip's curves. The
            // numbering is shared by all layers, which lets several of them address the same
            // transform: paths Hip, Arm, Hip give 0, 1, 0.
            for (const TransformCurves& curves : state.clip->curves()) {
                auto it = std::find(c.bindingPaths_.begin(), c.bindingPaths_.end(), curves.path);
                // For a path not seen before, the distance to the end is the index the push below
                // will give it. It is worked out first because the push may invalidate the
                // iterator.
                int b = static_cast<int>(it - c.bindingPaths_.begin());
                if (it == c.bindingPaths_.end()) c.bindingPaths_.push_back(curves.path);
                state.curveBindings.push_back(b);
            }
        }
    }
    return controller;
}

// Reads without a load context, so clips given by "$ref" are reported as errors and their states
// play none. A syntax error is logged and gives an empty, unnamed controller instead of null.
std::shared_ptr<AnimatorController> AnimatorController::FromJsonText(std::string_view text) {
    std::string error;
    JsonValue json = JsonValue::parse(text, &error);
    if (!error.empty()) {
        Log::Error("AnimatorController: JSON syntax error: " + error);
        return std::make_shared<AnimatorController>();
    }
    return FromJson(json);
}

}  // namespace engine
