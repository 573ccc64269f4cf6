// The binary form of an animator controller: what FromJson built, written field by field, so a
// load rebuilds it without reading JSON. Clips are written once each and states refer to them
// by index, so clips shared by states stay shared.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <string_view>
#include <stdexcept>

#include "platform/animation/AnimatorController.h"
#include "platform/core/CompiledContent.h"
#include "platform/core/Resources.h"

namespace engine {

namespace {

using CompiledContent::FormatError;
using CompiledContent::Reader;
using CompiledContent::Writer;

// Stands in the clip field of a state whose clip is null. Real clip indexes count up from 0, so
// FromBinary tests for this value before it checks the range.
constexpr uint32_t kClipNone = 0xffffffffu;

// Writes the key count, then 16 bytes for each key. readCurve takes the keys as one block, so the
// order and width of these floats must change in both functions together.
void writeCurve(Writer& w, const AnimationCurve& curve) {
    const std::vector<Keyframe>& keys = curve.keys();
    w.u32(static_cast<uint32_t>(keys.size()));
    for (const Keyframe& k : keys) {
        w.f32(k.time);
        w.f32(k.value);
        w.f32(k.inTangent);
        w.f32(k.outTangent);
    }
}

// A key is written as its four floats in member order, which is how a Keyframe lies in memory.
constexpr bool kKeysAsWritten = sizeof(Keyframe) == 16 && offsetof(Keyframe, time) == 0 &&
                                offsetof(Keyframe, value) == 4 &&
                                offsetof(Keyframe, inTangent) == 8 &&
                                offsetof(Keyframe, outTangent) == 12;

// Reads one curve by raw byte copy, so the stored floats must have this machine's byte order. When
// Keyframe's layout equals the stored one the whole block is copied at once; otherwise each member
// is picked from its place in the 16 bytes.
AnimationCurve readCurve(Reader& r) {
    const uint32_t n = r.count(16);
    const char* at = r.take(size_t{n} * 16);
    std::vector<Keyframe> keys(n);
    if constexpr (kKeysAsWritten) {
        // An empty curve skips the copy, since an empty vector may have a null data pointer and
        // memcpy must not be given one.
        if (n) std::memcpy(static_cast<void*>(keys.data()), at, size_t{n} * 16);
    } else {
        for (Keyframe& k : keys) {
            std::memcpy(&k.time, at, 4);
            std::memcpy(&k.value, at + 4, 4);
            std::memcpy(&k.inTangent, at + 8, 4);
            std::memcpy(&k.outTangent, at + 12, 4);
            at += 16;
        }
    }
    return AnimationCurve(std::move(keys));
}

// Field order here is the format: readClip reads the same sequence. The two flags of a curve set
// go before its curves because they tell the reader which of them follow; absent ones take no
// bytes.
void writeClip(Writer& w, const AnimationClip& clip) {
    w.str(clip.name());
    w.f32(clip.length());
    w.u8(clip.isLooping() ? 1 : 0);
    w.u32(static_cast<uint32_t>(clip.events().size()));
    for (const AnimationEvent& e : clip.events()) {
        w.f32(e.time);
        w.str(e.functionName);
        w.i32(e.intParameter);
        w.f32(e.floatParameter);
        w.str(e.stringParameter);
    }
    w.u32(static_cast<uint32_t>(clip.curves().size()));
    for (const TransformCurves& c : clip.curves()) {
        w.str(c.path);
        w.u8(c.hasPosition ? 1 : 0);
        w.u8(c.hasRotation ? 1 : 0);
        if (c.hasPosition)
            for (const AnimationCurve& axis : c.position) writeCurve(w, axis);
        if (c.hasRotation)
            for (const AnimationCurve& axis : c.rotation) writeCurve(w, axis);
    }
}

// Rebuilds one clip and refuses values the rest of the load could not rely on: a length not above
// 0, a curve set with neither position nor rotation, and two sets for one path.
std::shared_ptr<AnimationClip> readClip(Reader& r) {
    auto clip = std::make_shared<AnimationClip>(r.str());
    const float length = r.f32();
    // Written as a negated comparison so that a NaN length is refused too; length <= 0 would let
    // it through.
    if (!(length > 0.0f)) throw FormatError("a clip's length is not above 0");
    clip->setLength(length);
    clip->setLooping(r.flag());
    // The number given to count() is the smallest size of one item. For an event that is 20: three
    // four-byte numbers and two empty strings of four bytes each. A field added to an item must be
    // added to this number as well.
    const uint32_t events = r.count(20);
    clip->ReserveEvents(events);
    for (uint32_t n = events; n > 0; --n) {
        AnimationEvent e;
        e.time = r.f32();
        e.functionName = r.str();
        e.intParameter = r.i32();
        e.floatParameter = r.f32();
        e.stringParameter = r.str();
        clip->AddEvent(std::move(e));
    }
    const uint32_t sets = r.count(6);
    clip->ReserveCurves(sets);
    for (uint32_t n = sets; n > 0; --n) {
        // The set is appended empty and then filled in place through the reference, so its curves
        // are read straight into the clip.
        TransformCurves& curves = clip->AppendCurves(TransformCurves{});
        curves.path = r.str();
        curves.hasPosition = r.flag();
        curves.hasRotation = r.flag();
        if (!curves.hasPosition && !curves.hasRotation)
            throw FormatError("a curve set animates nothing");
        if (curves.hasPosition)
            for (AnimationCurve& axis : curves.position) axis = readCurve(r);
        if (curves.hasRotation)
            for (AnimationCurve& axis : curves.rotation) axis = readCurve(r);
    }
    // Finds duplicate paths by sorting views of them, so that equal ones become neighbours: "Arm",
    // "Leg", "Arm" sorts to "Arm", "Arm", "Leg" and is refused. The views point into the clip's
    // own strings, so they are taken only after the last set has been added.
    std::vector<std::string_view> paths;
    paths.reserve(sets);
    for (const TransformCurves& c : clip->curves()) paths.push_back(c.path);
    std::sort(paths.begin(), paths.end());
    if (std::adjacent_find(paths.begin(), paths.end()) != paths.end())
        throw FormatError("a path is animated twice");
    return clip;
}

// Used for both state and any-state transitions. The destination and parameter names are written
// next to their indexes; readTransition restores both but checks only the indexes.
void writeTransition(Writer& w, const AnimatorStateTransition& t) {
    w.str(t.destination);
    w.i32(t.destinationIndex);
    w.u32(static_cast<uint32_t>(t.conditions.size()));
    for (const AnimatorCondition& c : t.conditions) {
        w.u8(static_cast<uint8_t>(c.mode));
        w.str(c.parameter);
        w.f32(c.threshold);
        w.i32(c.parameterIndex);
    }
    w.u8(t.hasExitTime ? 1 : 0);
    w.f32(t.exitTime);
    w.f32(t.duration);
    w.f32(t.offset);
    w.u8(t.canTransitionToSelf ? 1 : 0);
}

// Reads an index that must name an existing item: with size 3 it takes 0 to 2, with size 0
// nothing. The -1 that marks an unresolved index is refused, so it cannot be used for optional
// fields such as the speed parameter.
int32_t readIndex(Reader& r, size_t size, const char* what) {
    const int32_t i = r.i32();
    if (i < 0 || static_cast<size_t>(i) >= size) throw FormatError(std::string("bad ") + what);
    return i;
}

// The two sizes are the number of states in the transition's own layer and the number of
// parameters in the controller. Both must be known before the first transition is read.
AnimatorStateTransition readTransition(Reader& r, size_t states, size_t parameters) {
    AnimatorStateTransition t;
    t.destination = r.str();
    t.destinationIndex = readIndex(r, states, "transition destination");
    const uint32_t conditions = r.count(13);
    t.conditions.reserve(conditions);
    for (uint32_t n = conditions; n > 0; --n) {
        AnimatorCondition c;
        const uint8_t mode = r.u8();
        // The byte is compared with the last enumerator before the cast, so a mode added after
        // NotEqual must move this bound.
        if (mode > static_cast<uint8_t>(AnimatorConditionMode::NotEqual))
            throw FormatError("bad condition mode");
        c.mode = static_cast<AnimatorConditionMode>(mode);
        c.parameter = r.str();
        c.threshold = r.f32();
        c.parameterIndex = readIndex(r, parameters, "condition parameter");
        t.conditions.push_back(std::move(c));
    }
    t.hasExitTime = r.flag();
    t.exitTime = r.f32();
    t.duration = r.f32();
    t.offset = r.f32();
    t.canTransitionToSelf = r.flag();
    return t;
}

// Constructed during static initialization, which ties the content type name to FromBinary. The
// load context goes unused because the clips lie inside the payload and there are no references to
// resolve.
const CompiledContent::DecoderRegistration decoder(
    "AnimatorController", [](std::string_view payload, AssetLoadContext&) {
        return std::vector<std::shared_ptr<Object>>{AnimatorController::FromBinary(payload)};
    });

}  // namespace

// Writes the name, parameters, clips, layers and binding paths in that order, which FromBinary
// depends on: a state can be checked against parameters and clips only if they come first.
std::string AnimatorController::ToBinary() const {
    Writer w;
    w.str(name());
    w.u32(static_cast<uint32_t>(parameters_.size()));
    for (const AnimatorControllerParameter& p : parameters_) {
        w.str(p.name);
        w.u8(static_cast<uint8_t>(p.type));
        w.f32(p.defaultFloat);
        w.i32(p.defaultInt);
        w.u8(p.defaultBool ? 1 : 0);
    }

    // Every clip once, in the order the states first use it.
    std::vector<const AnimationClip*> clips;
    // Maps each clip to its place in clips. emplace offers the current size as the index and
    // succeeds only for a clip not met before, so states using A, B, A give the list A, B and the
    // indexes 0, 1, 0. Clips are told apart by address, not by name or content.
    std::map<const AnimationClip*, uint32_t> clipIndex;
    for (const auto& layer : layers_)
        for (const auto& state : layer.states)
            if (state.clip && clipIndex.emplace(state.clip.get(), clips.size()).second)
                clips.push_back(state.clip.get());
    w.u32(static_cast<uint32_t>(clips.size()));
    for (const AnimationClip* clip : clips) {
        // A clip with a resource path belongs to another asset, and embedding it would make a
        // second copy. The throw abandons w, so the caller gets no partial data.
        if (!Resources::pathOf(clip).empty())
            throw std::invalid_argument("clip '" + clip->name() +
                                        "' is an asset of its own; its controller stays JSON");
        writeClip(w, *clip);
    }

    w.u32(static_cast<uint32_t>(layers_.size()));
    for (const AnimatorControllerLayer& layer : layers_) {
        w.str(layer.name);
        w.f32(layer.defaultWeight);
        w.u8(layer.ikPass ? 1 : 0);
        w.i32(layer.defaultState);
        w.u32(static_cast<uint32_t>(layer.states.size()));
        for (const AnimatorState& state : layer.states) {
            w.str(state.name);
            w.str(state.tag);
            // at() finds every clip here, because the loop above visited these same states.
            w.u32(state.clip ? clipIndex.at(state.clip.get()) : kClipNone);
            w.f32(state.speed);
            w.i32(state.speedParameterIndex);
            w.u8(state.loop ? 1 : 0);
            w.u32(static_cast<uint32_t>(state.transitions.size()));
            for (const auto& t : state.transitions) writeTransition(w, t);
            // One binding for each curve set of the state's clip, in the order of clip->curves();
            // the reader refuses any other number.
            w.u32(static_cast<uint32_t>(state.curveBindings.size()));
            for (int b : state.curveBindings) w.i32(b);
        }
        w.u32(static_cast<uint32_t>(layer.anyStateTransitions.size()));
        for (const auto& t : layer.anyStateTransitions) writeTransition(w, t);
    }
    w.u32(static_cast<uint32_t>(bindingPaths_.size()));
    for (const std::string& path : bindingPaths_) w.str(path);
    return w.data();
}

// Reads what ToBinary wrote and checks each index before the controller is handed out, so a
// returned controller has no state, clip, parameter or binding index out of range. On a throw the
// half-built controller is released with its shared pointer.
std::shared_ptr<AnimatorController> AnimatorController::FromBinary(std::string_view data) {
    Reader r(data);
    auto controller = std::make_shared<AnimatorController>(r.str());
    AnimatorController& c = *controller;
    const uint32_t parameters = r.count(14);
    c.parameters_.reserve(parameters);
    for (uint32_t n = parameters; n > 0; --n) {
        AnimatorControllerParameter p;
        p.name = r.str();
        const uint8_t type = r.u8();
        if (type > static_cast<uint8_t>(AnimatorControllerParameterType::Trigger))
            throw FormatError("bad parameter type");
        p.type = static_cast<AnimatorControllerParameterType>(type);
        p.defaultFloat = r.f32();
        p.defaultInt = r.i32();
        p.defaultBool = r.flag();
        // The index is the list's size before the push, which is the place the parameter is about
        // to take. The name is copied into the map first, since p is moved from just below.
        if (!c.parameterIndex_.emplace(p.name, static_cast<int>(c.parameters_.size())).second)
            throw FormatError("a parameter is declared twice");
        c.parameters_.push_back(std::move(p));
    }

    // Clips are read before the layers, and each state copies a shared pointer from this list. Two
    // states that store index 0 therefore hold the same clip object.
    std::vector<std::shared_ptr<const AnimationClip>> clips(r.count(17));
    for (auto& clip : clips) clip = readClip(r);

    const uint32_t layerCount = r.count(21);
    c.layers_.reserve(layerCount);
    for (uint32_t layers = layerCount; layers > 0; --layers) {
        AnimatorControllerLayer layer;
        layer.name = r.str();
        layer.defaultWeight = r.f32();
        layer.ikPass = r.flag();
        layer.defaultState = r.i32();
        layer.states.resize(r.count(29));
        // Transitions name states by index, so the states' count is known before them.
        const size_t stateCount = layer.states.size();
        // With three states the default may be 0, 1 or 2. A layer without states must store 0, the
        // field's initial value.
        if (layer.defaultState < 0 ||
            (stateCount > 0 && static_cast<size_t>(layer.defaultState) >= stateCount) ||
            (stateCount == 0 && layer.defaultState != 0))
            throw FormatError("bad default state");
        for (AnimatorState& state : layer.states) {
            state.name = r.str();
            state.tag = r.str();
            const uint32_t clip = r.u32();
            if (clip != kClipNone) {
                if (clip >= clips.size()) throw FormatError("bad clip index");
                state.clip = clips[clip];
            }
            state.speed = r.f32();
            state.speedParameterIndex = r.i32();
            // -1 is allowed here and means no speed parameter, which is why readIndex is not used.
            if (state.speedParameterIndex < -1 ||
                state.speedParameterIndex >= static_cast<int>(c.parameters_.size()))
                throw FormatError("bad speed parameter");
            state.loop = r.flag();
            const uint32_t transitions = r.count(26);
            state.transitions.reserve(transitions);
            for (uint32_t n = transitions; n > 0; --n)
                state.transitions.push_back(readTransition(r, stateCount, c.parameters_.size()));
            state.curveBindings.resize(r.count(4));
            for (int& b : state.curveBindings) b = r.i32();
            // A state without a clip counts as having no curves, so it must have no bindings
            // either.
            const size_t curves = state.clip ? state.clip->curves().size() : 0;
            if (state.curveBindings.size() != curves)
                throw FormatError("a state's bindings do not match its clip");
        }
        const uint32_t anyState = r.count(26);
        layer.anyStateTransitions.reserve(anyState);
        for (uint32_t n = anyState; n > 0; --n)
            layer.anyStateTransitions.push_back(
                readTransition(r, stateCount, c.parameters_.size()));
        c.layers_.push_back(std::move(layer));
    }
    c.bindingPaths_.resize(r.count(4));
    for (std::string& path : c.bindingPaths_) path = r.str();
    // Bindings can be checked only now, because the paths they index are stored after the layers.
    for (const auto& layer : c.layers_)
        for (const auto& state : layer.states)
            for (int b : state.curveBindings)
                if (b < 0 || static_cast<size_t>(b) >= c.bindingPaths_.size())
                    throw FormatError("bad curve binding");
    // Leftover bytes mean that the writer and this reader disagree about the layout, so they are
    // refused although every field was read.
    if (!r.atEnd()) throw FormatError("data after the controller");
    return controller;
}

}  // namespace engine
