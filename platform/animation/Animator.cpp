/*
 * Plays an AnimatorController on an object: it advances the states of each layer, blends their
 * clips into child transforms and calls the methods that clip events name. AnimatorSystem drives
 * evaluateFrame after the scripts' Update, and Update runs the fixed order of layers, trigger
 * clearing, pose, events and IK. Setters and Play store values and requests that the next Update
 * acts on. Parameter writes must go through writeParameter, because it marks the cached lists of
 * holding transitions as stale. Bindings remember each child's rest pose, which has to be restored
 * before they are rebuilt.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

// Evaluates live animators after Update, in creation order. An animator that joins during
// the pass (enabled by a clip event) waits for the next frame; one that leaves leaves a
// hole that is closed after the pass.
class AnimatorSystem : public EngineSystem {
  public:
    // registered_ covers both lists, so a repeated call adds nothing. During a pass the animator
    // goes to joining_, because an insertion into live_ would shift the entries the loop is
    // walking by index.
    void add(Animator& a) {
        if (a.registered_) return;
        a.registered_ = true;
        if (inPass_) {
            joining_.push_back(&a);
            return;
        }
        insertSorted(&a);
    }

    // Looks in joining_ first, since an animator that joined and left within one pass never
    // reached live_. During the pass the slot in live_ is set to null rather than erased; erasing
    // would move the next animator into the current index and the loop would skip it.
    void remove(Animator& a) {
        if (!a.registered_) return;
        a.registered_ = false;
        auto pending = std::find(joining_.begin(), joining_.end(), &a);
        if (pending != joining_.end()) {
            joining_.erase(pending);
            return;
        }
        auto it = std::find(live_.begin(), live_.end(), &a);
        if (it == live_.end()) return;
        if (inPass_)
            *it = nullptr;
        else
            live_.erase(it);
    }

    // Walks by index and tests each slot again, because an animator evaluated earlier may have
    // switched off or destroyed a later one. Holes are removed and the joiners inserted after
    // inPass_ is false, when changing live_ can no longer disturb the walk.
    void afterUpdate() override {
        Engine& engine = Engine::current();
        inPass_ = true;
        for (size_t i = 0; i < live_.size(); ++i) {
            Animator* a = live_[i];
            if (!a || !a->isLive()) continue;
            engine.guarded(a, "Update", [a] { a->evaluateFrame(); });
        }
        inPass_ = false;
        live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
        std::vector<Animator*> joining;
        joining.swap(joining_);
        for (Animator* a : joining) insertSorted(a);
    }

  private:
    // Keeps live_ sorted by creation order, so an animator that is disabled and enabled again
    // returns to its old place instead of moving to the end.
    void insertSorted(Animator* a) {
        auto at = std::upper_bound(
            live_.begin(), live_.end(), a->creationOrder_,
            [](long long order, const Animator* other) { return order < other->creationOrder_; });
        live_.insert(at, a);
    }

    // Raw pointers: an animator leaves the list when it stops being live (destroy included)
    // and in its destructor.
    std::vector<Animator*> live_;
    // Animators registered during a pass, waiting to enter live_ when it ends.
    std::vector<Animator*> joining_;
    bool inPass_ = false;
};

namespace {

EngineSystemRegistration<AnimatorSystem> registration(200);

// Copies draw a new number as well, so a cloned animator is evaluated after the ones that existed
// before it.
long long nextCreationOrder = 0;

// Events of one advance: a looping clip passing this many loops in one frame fires the
// events of the first ones only.
constexpr long long kMaxLoopsPerAdvance = 1000;

// Mask bits for a bone in one layer's sample: which property was written, and whether by the state
// being left (From) or the one being entered (To).
enum : unsigned char { kPosFrom = 1, kRotFrom = 2, kRotTo = 4, kPosTo = 8 };

// Exact equality for reusing cached results: NaN matches itself, and 0.0 differs from -0.0, so a
// reused result is the one the same input bits produced.
bool sameBits(const Quaternion& a, const Quaternion& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z) &&
           std::bit_cast<uint32_t>(a.w) == std::bit_cast<uint32_t>(b.w);
}

const char* typeWord(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "a float";
        case AnimatorControllerParameterType::Int:
            return "an int";
        case AnimatorControllerParameterType::Bool:
            return "a bool";
        case AnimatorControllerParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

// std::fmod(time, length) for a looping state (time >= 0, length > 0), without the library
// call in the first two loops: below one length it is the time itself, and below two it is
// time - length, which is exact there (the two lie within a factor of two of each other).
double loopTime(double time, double length) {
    // With a length of 2, times 1.5, 3.5 and 5 give 1.5, 1.5 and 1; only the last reaches fmod.
    if (time >= 0.0 && time < length) return time;
    if (time >= length && time < 2.0 * length) return time - length;
    return std::fmod(time, length);
}

void invalidLayer(int layer) { Log::Error("Invalid Layer Index '" + std::to_string(layer) + "'"); }

}  // namespace

ENGINE_REGISTER(Animator);

namespace {

// Whether two texts of n bytes read the same. Parameter names are short: up to 16 bytes they
// are compared by two loads from each end (overlapping, never past either text), not a call.
bool sameText(const char* a, const char* b, size_t n) {
    // memcpy reads from an address of any alignment without breaking the aliasing rules; a pointer
    // cast would not.
    auto load8 = [](const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    };
    auto load4 = [](const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    };
    // For 11 bytes the loads cover bytes 0 to 7 and 3 to 10, so the middle is compared twice and
    // nothing is missed. Lengths 1 to 3 and above 16 go to memcmp, and 0 is answered first because
    // an empty view may hold a null pointer.
    if (n >= 8 && n <= 16) return load8(a) == load8(b) && load8(a + n - 8) == load8(b + n - 8);
    if (n >= 4 && n < 8) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
    return n == 0 || std::memcmp(a, b, n) == 0;
}

// The names StringToHash has given ids, by id, and the ids by name.
struct TextHash {
    using is_transparent = void;
    // Together with equal_to<>, this lets byName be searched with a string_view without building a
    // string for the look-up.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
// An id is the index into names, and dotted runs parallel to it. Entries are added and never
// removed, which keeps an id valid for the rest of the run.
struct NameIds {
    std::vector<std::string> names;
    std::vector<bool> dotted;  // the name holds a '.'
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> byName;
};

// One table shared by all animators, made on first use, so an id from StringToHash can be passed
// to any of them.
NameIds& nameIds() {
    static NameIds ids;
    return ids;
}

// The state's name, or "Layer.State".
bool namesState(std::string_view name, std::string_view layerName, std::string_view stateName) {
    // A state without a name is matched by nothing, not even by an empty name.
    if (stateName.empty()) return false;
    if (name == stateName) return true;
    // "Base.Run" has 8 characters, 4 + 1 + 3 for layer "Base" and state "Run". The size test comes
    // first, so reading the character at the dot's place stays in range.
    return name.size() == layerName.size() + 1 + stateName.size() &&
           name.substr(0, layerName.size()) == layerName && name[layerName.size()] == '.' &&
           name.substr(layerName.size() + 1) == stateName;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return namesState(name, layerName, stateName);
}

Animator::Animator() : creationOrder_(nextCreationOrder++) {}

// Copies the settings but not the running state: the copy starts with the controller's default
// parameters, weights and entry states, and binds to its own children at its first Update.
Animator::Animator(const Animator& other)
    : Component(other),
      speed_(other.speed_),
      applyRootMotion_(other.applyRootMotion_),
      updateMode_(other.updateMode_),
      creationOrder_(nextCreationOrder++) {
    setRuntimeAnimatorController(other.controller_);
}

// The engine may already be gone at shutdown, so it is asked for in the form that can give null.
Animator::~Animator() {
    if (registered_)
        if (Engine* e = Engine::currentOrNull()) e->system<AnimatorSystem>().remove(*this);
}

// --- controller and lifecycle ------------------------------------------------------------

void Animator::setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // The rest pose is stored in bindings_, so it must be written back before they are cleared;
    // otherwise the next bind would take an animated pose as the rest pose. Both resets follow the
    // assignment because they size their lists from the new controller, and Update throws if those
    // sizes disagree.
    restoreRest();
    controller_ = std::move(controller);
    bindings_.clear();
    bound_ = false;
    resetParameters();
    resetStates();
}

void Animator::setRuntimeAnimatorController(const AnimatorController* controller) {
    if (!controller) {
        setRuntimeAnimatorController(std::shared_ptr<const AnimatorController>());
        return;
    }
    // Finds the shared owner behind the raw pointer, so the animator can hold a share of it. A
    // controller without such an owner is refused and the present one stays.
    auto shared =
        std::static_pointer_cast<const AnimatorController>(controller->weak_from_this().lock());
    if (!shared) {
        Log::Error("Animator on '" + objectName() + "': controller '" + controller->name() +
                   "' is not shared (make it with FromJson or load it from Resources)");
        return;
    }
    setRuntimeAnimatorController(std::move(shared));
}

void Animator::onBecameLive() {
    // Skipped at the first activation, so a Play or a parameter set before it still counts.
    if (everLive_) {
        // Re-activation restarts from the entry states; parameters and layer weights keep
        // their values.
        restoreRest();
        // The next Update binds again and takes the children's local transforms of that moment as
        // the rest pose, so changes made to them while the animator was off are picked up after
        // restoreRest has run.
        bound_ = false;
        resetStates(true);
    }
    everLive_ = true;
    Engine::current().system<AnimatorSystem>().add(*this);
}

// The children keep the pose they had; the rest pose is written back at the next activation.
void Animator::onLostLive() { Engine::current().system<AnimatorSystem>().remove(*this); }

// Goes further than a re-activation: parameters and layer weights return to the controller's
// defaults too. The actual binding waits for the next Update.
void Animator::Rebind() {
    restoreRest();
    bound_ = false;
    resetParameters();
    resetStates();
}

// Rebuilds everything that depends on parameter indices. The look-up caches by name and by id are
// emptied first, since another controller may hold the same name at a different index.
void Animator::resetParameters() {
    params_.clear();
    nameSlots_.fill(NameSlot{});
    idParameters_.clear();
    consumedTriggers_.clear();
    parameterLayers_.clear();
    anyStateHolding_.clear();
    // Starting with every bit set makes each layer build its list of holding transitions the first
    // time it is checked.
    anyStateDue_ = ~0ull;
    parameterStateLayers_.clear();
    stateHolding_.clear();
    stateDue_ = ~0ull;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        ParamValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset, whatever defaultBool says.
        v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        params_.push_back(v);
    }
    parameterLayers_.assign(params_.size(), 0);
    const auto& layers = controller_->layers();
    anyStateHolding_.resize(layers.size());
    parameterStateLayers_.assign(params_.size(), 0);
    stateHolding_.resize(layers.size());
    // The lists of transitions that hold never outgrow their layer's transitions: their room
    // is taken here, not in a frame.
    for (size_t l = 0; l < layers.size(); ++l) {
        anyStateHolding_[l].reserve(layers[l].anyStateTransitions.size());
        size_t most = 0;
        for (const AnimatorState& state : layers[l].states)
            most = std::max(most, state.transitions.size());
        stateHolding_[l].transitions.reserve(most);
    }
    consumedTriggers_.reserve(params_.size());
    if (pendingEvents_.capacity() < 32) pendingEvents_.reserve(32);
    // A record for each event name of the controller's clips, made here rather than in the frame
    // that first dispatches it.
    for (const AnimatorControllerLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip)
                for (const AnimationEvent& e : state.clip->events()) eventMethodsOf(e.functionName);
    if (eventReceivers_.capacity() < 8) eventReceivers_.reserve(8);
    // Builds the reverse of the condition lists: for each parameter, a bit mask of the layers
    // whose transitions read it. A parameter read in layers 0 and 3 gets 1 | 8 = 9, so writing it
    // makes just those two layers test their conditions again.
    auto reads = [&](std::vector<unsigned long long>& byParameter, size_t layer,
                     const AnimatorStateTransition& t) {
        for (const AnimatorCondition& c : t.conditions)
            if (c.parameterIndex >= 0 && static_cast<size_t>(c.parameterIndex) < params_.size())
                byParameter[static_cast<size_t>(c.parameterIndex)] |= 1ull << layer;
    };
    // The masks have 64 bits. Layers from 64 on get none, and checkTransitions tests their
    // conditions every time instead.
    for (size_t l = 0; l < layers.size() && l < 64; ++l) {
        for (const AnimatorStateTransition& t : layers[l].anyStateTransitions)
            reads(parameterLayers_, l, t);
        for (const AnimatorState& state : layers[l].states)
            for (const AnimatorStateTransition& t : state.transitions)
                reads(parameterStateLayers_, l, t);
    }
}

// The one place where a parameter's value changes after the reset. An identical value returns
// early, so a script that sets the same speed every frame causes no new condition tests; a real
// change marks the layers that read the parameter, apart for any-state transitions and for those
// of the current state.
void Animator::writeParameter(size_t index, const ParamValue& value) {
    ParamValue& v = params_.at(index);
    if (std::bit_cast<uint32_t>(v.f) == std::bit_cast<uint32_t>(value.f) && v.i == value.i &&
        v.b == value.b)
        return;
    v = value;
    anyStateDue_ |= parameterLayers_.at(index);
    stateDue_ |= parameterStateLayers_.at(index);
}

// Puts each layer back on its default state, dropping a cross-fade, a pending Play and undelivered
// events. With keepWeights the old weights are matched by layer index, and layers beyond the old
// count take the controller's default.
void Animator::resetStates(bool keepWeights) {
    std::vector<float> weights;
    if (keepWeights)
        for (const LayerRun& run : layers_) weights.push_back(run.weight);
    layers_.clear();
    stateNames_.clear();
    pendingEvents_.clear();
    bindingChecks_.clear();  // they name states of the controller they were made for
    if (!controller_) return;
    for (const auto& layer : controller_->layers()) {
        LayerRun run;
        run.weight =
            layers_.size() < weights.size() ? weights[layers_.size()] : layer.defaultWeight;
        // The default index means something only when states exist; a layer without states keeps
        // the initial value of LayerRun.
        if (!layer.states.empty()) run.current.state = layer.defaultState;
        layers_.push_back(run);
    }
    stateNames_.assign(layers_.size(), StateName{});
}

// Runs inside Update rather than when the controller is set, so children attached in between are
// found. A path without a child still gets an entry, because curveBindings refer to bindings by
// position and a gap would shift the ones after it.
void Animator::bind() {
    bound_ = true;
    bindings_.clear();
    if (!controller_) return;
    Transform* root = transform();
    for (const std::string& path : controller_->bindingPaths()) {
        Binding b;
        Transform* t = root ? root->find(path) : nullptr;
        if (t) {
            b.transform = t;
            b.restPosition = t->localPosition();
            b.restRotation = t->localRotation();
        } else if (root && root->find(path.substr(0, path.find('/'))) &&
                   std::find(warnedPaths_.begin(), warnedPaths_.end(), path) ==
                       warnedPaths_.end()) {
            // A path whose first child is absent belongs to a part this object does not carry
            // (a body visual not attached in a test rig): skipped quietly.
            warnedPaths_.push_back(path);
            // The warning names the first clip that animates the path. warnedPaths_ outlives a new
            // bind, so the same path is reported once per animator.
            std::string clipName;
            for (const AnimationClip* clip : controller_->animationClips())
                for (const auto& c : clip->curves())
                    if (c.path == path && clipName.empty()) clipName = clip->name();
            Log::Warning("Animator on '" + (gameObject() ? gameObject()->path() : std::string()) +
                         "': clip '" + clipName + "' animates '" + path +
                         "', which is not a child of the object; skipped");
        }
        bindings_.push_back(b);
    }
}

// Bindings whose child was not found or no longer exists are passed over.
void Animator::restoreRest() {
    for (const Binding& b : bindings_)
        if (Transform* t = b.transform.get()) {
            t->setLocalPosition(b.restPosition);
            t->setLocalRotation(b.restRotation);
        }
}

// --- parameters ------------------------------------------------------------------------

int Animator::parameterFor(std::string_view name, AnimatorControllerParameterType type,
                           bool triggerToo) const {
    if (!controller_) {
        Log::Warning("Animator is not playing an AnimatorController");
        return -1;
    }
    const auto& defs = controller_->parameters();
    // The address's bits mixed by a multiply pick a set of four slots; a name found again
    // moves to the front of its set, and a new one pushes the set's last out.
    const uint64_t key = (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(name.data())) ^
                          (static_cast<uint64_t>(name.size()) << 48)) *
                         0x9E3779B97F4A7C15ull;
    // The top five bits of the product give a set number from 0 to 31, so nameSlots_ must hold 32
    // * kNameWays slots.
    NameSlot* set = &nameSlots_[static_cast<size_t>(key >> 59) * kNameWays];
    // An equal address and length do not prove equal text, as a buffer may have been reused for
    // another name. The text is therefore compared with the parameter the slot points at; an empty
    // slot fails on its negative index.
    auto holds = [&](const NameSlot& slot) {
        if (slot.data != name.data() || slot.size != name.size() || slot.index < 0 ||
            static_cast<size_t>(slot.index) >= defs.size())
            return false;
        const std::string& known = defs[static_cast<size_t>(slot.index)].name;
        return known.size() == name.size() && sameText(known.data(), name.data(), name.size());
    };
    int i = -1;
    size_t way = 0;
    while (way < kNameWays && !holds(set[way])) ++way;
    if (way < kNameWays) {
        i = set[way].index;
    } else {
        // After a miss the last slot is the one to give up, so the shift that follows treats it as
        // the place the name came from.
        i = controller_->findParameter(name);
        way = kNameWays - 1;
    }
    if (i >= 0 && way > 0) {
        // For a hit in slot 2, slots 0 and 1 move to 1 and 2 and the hit goes to 0. A hit in slot
        // 0 needs no move, and a name that was not found is not stored.
        for (size_t w = way; w > 0; --w) set[w] = set[w - 1];
        set[0] = {name.data(), name.size(), i};
    }
    if (i < 0) {
        Log::Warning("Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    return checkedType(i, name, type, triggerToo);
}

// Turns a type mismatch into a warning and -1, which makes setters do nothing and getters answer 0
// or false. triggerToo lets the bool setter and getter work on triggers as well.
int Animator::checkedType(int i, std::string_view name, AnimatorControllerParameterType type,
                          bool triggerToo) const {
    auto actual = controller_->parameters().at(static_cast<size_t>(i)).type;
    if (actual != type && !(triggerToo && actual == AnimatorControllerParameterType::Trigger)) {
        Log::Warning("Parameter '" + std::string(name) + "' is " + typeWord(actual) + ", not " +
                     typeWord(type) + ".");
        return -1;
    }
    return i;
}

// The id indexes the table shared by all animators, while idParameters_ belongs to this one and
// maps the id to an index in its own controller.
int Animator::parameterById(int id, AnimatorControllerParameterType type, bool triggerToo) const {
    if (!controller_) {
        Log::Warning("Animator is not playing an AnimatorController");
        return -1;
    }
    const NameIds& ids = nameIds();
    if (id < 0 || static_cast<size_t>(id) >= ids.names.size()) {
        Log::Warning("Parameter id " + std::to_string(id) + " does not exist.");
        return -1;
    }
    const std::string& name = ids.names[static_cast<size_t>(id)];
    // Grows to the full number of known names at once, so that using further ids one after another
    // does not resize it each time.
    if (idParameters_.size() <= static_cast<size_t>(id)) idParameters_.resize(ids.names.size());
    IdParameter& p = idParameters_[static_cast<size_t>(id)];
    // kUnresolved marks an id not yet looked up since the last reset of the parameters.
    if (p.index == kUnresolved) {
        p.index = controller_->findParameter(name);
        if (p.index >= 0) p.type = controller_->parameters()[static_cast<size_t>(p.index)].type;
    }
    if (p.index < 0) {
        Log::Warning("Parameter '" + name + "' does not exist.");
        return -1;
    }
    return checkedType(p.index, name, type, triggerToo);
}

// Hands out consecutive numbers, not a hash: the first name gets 0, the next new one 1, and a
// known name its old number. The value depends on the order of calls in this run, so it must not
// be saved or compared with one from another run.
int Animator::StringToHash(std::string_view name) {
    NameIds& ids = nameIds();
    if (auto found = ids.byName.find(name); found != ids.byName.end()) return found->second;
    const int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.dotted.push_back(name.find('.') != std::string_view::npos);
    ids.byName.emplace(std::string(name), id);
    return id;
}

// Writes parameter i (found for a set by name or id; -1: nothing), changed by `set`.
template <class Set>
void Animator::writeFound(int i, Set&& set) {
    // Changes a copy and hands it to writeParameter, which can then compare it with the stored
    // value and mark the layers concerned. An index of -1 has been logged by the look-up already.
    if (i < 0) return;
    ParamValue v = params_.at(static_cast<size_t>(i));
    set(v);
    writeParameter(static_cast<size_t>(i), v);
}

void Animator::SetFloat(int id, float value) {
    writeFound(parameterById(id, AnimatorControllerParameterType::Float, false),
               [&](ParamValue& v) { v.f = value; });
}

void Animator::setIntegerById(int id, int value) {
    writeFound(parameterById(id, AnimatorControllerParameterType::Int, false),
               [&](ParamValue& v) { v.i = value; });
}

// Accepts a trigger too, so false clears one just as ResetTrigger does.
void Animator::setBoolById(int id, bool value) {
    writeFound(parameterById(id, AnimatorControllerParameterType::Bool, true),
               [&](ParamValue& v) { v.b = value; });
}

// The trigger stays set over any number of frames until a transition that reads it is taken, or
// until it is reset.
void Animator::SetTrigger(int id) {
    writeFound(parameterById(id, AnimatorControllerParameterType::Trigger, false),
               [&](ParamValue& v) { v.b = true; });
}

void Animator::ResetTrigger(int id) {
    writeFound(parameterById(id, AnimatorControllerParameterType::Trigger, false),
               [&](ParamValue& v) { v.b = false; });
}

// A missing or wrongly typed parameter reads as 0, after the warning from the look-up.
float Animator::getFloatById(int id) const {
    int i = parameterById(id, AnimatorControllerParameterType::Float, false);
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}

int Animator::getIntegerById(int id) const {
    int i = parameterById(id, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}

bool Animator::getBoolById(int id) const {
    int i = parameterById(id, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}

// The overloads taking a name find the index through the slot cache and then share writeFound with
// those taking an id.
void Animator::SetFloat(std::string_view name, float value) {
    writeFound(parameterFor(name, AnimatorControllerParameterType::Float, false),
               [&](ParamValue& v) { v.f = value; });
}

void Animator::SetInteger(std::string_view name, int value) {
    writeFound(parameterFor(name, AnimatorControllerParameterType::Int, false),
               [&](ParamValue& v) { v.i = value; });
}

void Animator::SetBool(std::string_view name, bool value) {
    writeFound(parameterFor(name, AnimatorControllerParameterType::Bool, true),
               [&](ParamValue& v) { v.b = value; });
}

void Animator::SetTrigger(std::string_view name) {
    writeFound(parameterFor(name, AnimatorControllerParameterType::Trigger, false),
               [&](ParamValue& v) { v.b = true; });
}

// Needed when a trigger was set but no transition used it; it would otherwise fire as soon as a
// fitting state is reached.
void Animator::ResetTrigger(std::string_view name) {
    writeFound(parameterFor(name, AnimatorControllerParameterType::Trigger, false),
               [&](ParamValue& v) { v.b = false; });
}

float Animator::GetFloat(std::string_view name) const {
    int i = parameterFor(name, AnimatorControllerParameterType::Float, false);
    return i >= 0 ? params_.at(static_cast<size_t>(i)).f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    int i = parameterFor(name, AnimatorControllerParameterType::Int, false);
    return i >= 0 ? params_.at(static_cast<size_t>(i)).i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = parameterFor(name, AnimatorControllerParameterType::Bool, true);
    return i >= 0 && params_.at(static_cast<size_t>(i)).b;
}

int Animator::parameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters().size()) : 0;
}

// --- layers and states -------------------------------------------------------------------

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

// Success also means controller_ is set, because resetStates fills layers_ from a controller and
// empties it without one. The callers rely on that when they use controller_ unchecked.
bool Animator::validLayer(int layer) const {
    if (layer >= 0 && layer < layerCount()) return true;
    invalidLayer(layer);
    return false;
}

std::string Animator::GetLayerName(int layer) const {
    if (!validLayer(layer)) return {};
    return controller_->layers().at(static_cast<size_t>(layer)).name;
}

// An unknown name gives -1 without a log entry.
int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers().at(static_cast<size_t>(i)).name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (!validLayer(layer)) return 0.0f;
    return layers_.at(static_cast<size_t>(layer)).weight;
}

// Stored as given. applyPose limits the weight to 0 to 1 and uses 1 for the first layer, whatever
// is set here.
void Animator::SetLayerWeight(int layer, float weight) {
    if (!validLayer(layer)) return;
    layers_.at(static_cast<size_t>(layer)).weight = weight;
}

// Answers false for a bad layer without logging, so it can be used to probe before Play.
bool Animator::HasState(int layer, std::string_view stateName) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return controller_->layers().at(static_cast<size_t>(layer)).findState(stateName) >= 0;
}

// Checks the request and stores it; updateLayer carries it out in the next Update. Of several
// calls for one layer before then, the last one wins.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator is not playing an AnimatorController");
        return;
    }
    if (layer >= layerCount() || layer < -1) {
        invalidLayer(layer);
        return;
    }
    int state = -1;
    // With -1 the first layer that has the state is used, and layer is set to it for the code
    // after the search.
    if (layer == -1) {
        for (int i = 0; i < layerCount() && state < 0; ++i) {
            state = controller_->layers().at(static_cast<size_t>(i)).findState(stateName);
            if (state >= 0) layer = i;
        }
    } else {
        state = controller_->layers().at(static_cast<size_t>(layer)).findState(stateName);
    }
    if (state < 0) {
        Log::Warning("Animator.GotoState: State could not be found: '" + std::string(stateName) +
                     "'");
        return;
    }
    LayerRun& run = layers_.at(static_cast<size_t>(layer));
    run.playState = state;
    run.playTime = normalizedTime;
}

// A snapshot that does not follow later changes. Without a state just the layer name is filled in.
AnimatorStateInfo Animator::infoFor(int layer, const Playback& p) const {
    AnimatorStateInfo info;
    const auto& def = controller_->layers().at(static_cast<size_t>(layer));
    info.layerName = def.name;
    if (p.state < 0) return info;
    const AnimatorState& s = def.states.at(static_cast<size_t>(p.state));
    info.stateName = s.name;
    info.tag = s.tag;
    info.length = s.length();
    info.loop = s.loop;
    info.speed = s.speed;
    // This is the plain product, so a negative parameter shows as a negative speed, although
    // stateRate makes such a state stand still.
    if (s.speedParameterIndex >= 0)
        info.speed *= params_.at(static_cast<size_t>(s.speedParameterIndex)).f;
    // Not wrapped for loops: 2.5 s into a state of 1 s reads 2.5, meaning two full loops and a
    // half.
    info.normalizedTime = static_cast<float>(p.time / s.length());
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!validLayer(layer)) return {};
    return infoFor(layer, layers_.at(static_cast<size_t>(layer)).current);
}

// During a cross-fade this tests the state being left; the one being entered becomes current when
// the fade ends.
bool Animator::IsInState(int layer, std::string_view name) const {
    if (!validLayer(layer)) return false;
    const Playback& p = layers_.at(static_cast<size_t>(layer)).current;
    if (p.state < 0) return false;
    const auto& def = controller_->layers().at(static_cast<size_t>(layer));
    return namesState(name, def.name, def.states.at(static_cast<size_t>(p.state)).name);
}

// Compares numbers in the common case. The id of the current state's name is kept per layer and
// looked up again when the layer has changed state; resetStates drops these records, since the
// same index may be another state in a new controller.
bool Animator::isInStateById(int layer, int stateId) const {
    if (!validLayer(layer)) return false;
    const int state = layers_[static_cast<size_t>(layer)].current.state;
    if (state < 0) return false;
    const auto& def = controller_->layers()[static_cast<size_t>(layer)];
    const std::string& stateName = def.states.at(static_cast<size_t>(state)).name;
    if (stateName.empty()) return false;  // no name names it
    StateName& named = stateNames_.at(static_cast<size_t>(layer));
    const NameIds& ids = nameIds();
    if (named.state != state) {
        // Looked up, not given out: a new state reached in a frame makes no new name.
        auto found = ids.byName.find(std::string_view(stateName));
        // -1 means that no one has asked StringToHash for this name so far.
        named.id = found != ids.byName.end() ? found->second : -1;
        named.otherId = -1;
        named.state = state;
    }
    if (stateId < 0 || static_cast<size_t>(stateId) >= ids.names.size()) return false;
    if (stateId == named.id) return true;
    if (named.id < 0 && ids.names[static_cast<size_t>(stateId)] == stateName) {
        named.id = stateId;  // the name was given its id since the state began
        return true;
    }
    // Only a name with a dot can be "Layer.State" (a state's own dotted name has its own id).
    const bool names = ids.dotted[static_cast<size_t>(stateId)] &&
                       namesState(ids.names[static_cast<size_t>(stateId)], def.name, stateName);
    if (!names) named.otherId = stateId;
    return names;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!validLayer(layer)) return {};
    const LayerRun& run = layers_.at(static_cast<size_t>(layer));
    // Outside a cross-fade the result has no state name, so its IsName answers false to
    // everything.
    if (!run.transition) {
        AnimatorStateInfo info;
        info.layerName = controller_->layers().at(static_cast<size_t>(layer)).name;
        return info;
    }
    return infoFor(layer, run.next);
}

bool Animator::IsInTransition(int layer) const {
    if (!validLayer(layer)) return false;
    return layers_.at(static_cast<size_t>(layer)).transition != nullptr;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAtWeights_ = {Mathf::Clamp01(weight), Mathf::Clamp01(bodyWeight),
                      Mathf::Clamp01(headWeight), Mathf::Clamp01(eyesWeight),
                      Mathf::Clamp01(clampWeight)};
}

// --- evaluation --------------------------------------------------------------------------

void Animator::evaluateFrame() {
    // With the time scale at 0, as in a pause, deltaTime is 0 and the animator stands still; one
    // set to unscaled time keeps moving.
    Update(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                           : Time::deltaTime());
}

// One full step, called by the system each frame. The order matters: triggers are cleared after
// the last layer has seen them, event receivers find the children already in this frame's pose,
// and what the IK receivers write is not overwritten by the pose until the next step.
void Animator::Update(float deltaTime) {
    if (!controller_) return;
    // The per-layer lists are made with the controller's layers; updateLayer and
    // checkTransitions index them unchecked.
    if (controller_->layers().size() != layers_.size() ||
        anyStateHolding_.size() != layers_.size() || stateHolding_.size() != layers_.size())
        throw std::out_of_range("Animator: layer state out of step with the controller");
    // A receiver that calls Update again would advance the states a second time within the step.
    if (busy_) {
        Log::Warning("Animator.Update called from inside its own evaluation on '" + objectName() +
                     "'; ignored");
        return;
    }
    busy_ = true;
    // Event receivers may swap the controller or Rebind; keep this one alive meanwhile.
    std::shared_ptr<const AnimatorController> keep = controller_;
    // Binds before the first pose is applied, while the children still stand in their rest pose.
    if (!bound_) bind();
    // A negative speed gives 0, so states never run backwards. NaN becomes 0 as well, because the
    // comparison inside max is false for it; the test that follows is left with infinity.
    const float dt = std::max(0.0f, deltaTime * speed_);
    if (!std::isfinite(dt)) {
        busy_ = false;
        return;
    }
    for (size_t i = 0; i < layers_.size(); ++i) updateLayer(i, dt);
    // Waiting until every layer is done lets one trigger start transitions in several layers in
    // the same step. Clearing goes through writeParameter, which makes the layers test their
    // conditions again; otherwise the kept lists would still hold the used transition. A trigger
    // listed twice does no harm, as the second write changes nothing.
    for (int p : consumedTriggers_) {
        ParamValue v = params_.at(static_cast<size_t>(p));
        v.b = false;
        writeParameter(static_cast<size_t>(p), v);
    }
    consumedTriggers_.clear();
    applyPose();
    dispatchEvents();
    runIkPass();
    busy_ = false;
}

// Speed 2 with a parameter of 0.5 plays at rate 1. Zero, negative and non-finite products all stop
// the state.
float Animator::stateRate(const AnimatorState& state) const {
    float rate = state.speed;
    if (state.speedParameterIndex >= 0)
        rate *= params_.at(static_cast<size_t>(state.speedParameterIndex)).f;
    return std::isfinite(rate) && rate > 0.0f ? rate : 0.0f;
}

void Animator::updateLayer(size_t index, float dt) {
    LayerRun& run = layers_[index];
    const AnimatorControllerLayer& layer = controller_->layers()[index];
    // A layer without states has nothing to play.
    if (run.current.state < 0) return;

    // A Play request is applied before time advances, so the requested state already plays for
    // this step.
    if (run.playState >= 0) {
        // With kKeepTime a state that is already current goes on from where it is. Any other
        // request starts the state anew, and in both cases a running cross-fade is dropped.
        const bool keep = run.playTime == kKeepTime && run.current.state == run.playState;
        if (!keep) {
            const AnimatorState& s = layer.states.at(static_cast<size_t>(run.playState));
            float n = std::isfinite(run.playTime) && run.playTime > 0.0f ? run.playTime : 0.0f;
            // 0.25 into a state of 2 s starts at 0.5 s. The final true marks the state as just
            // entered, so an event exactly at that time fires.
            run.current = Playback{run.playState, static_cast<double>(n) * s.length(), true};
        }
        run.transition = nullptr;
        run.next = Playback{};
        run.elapsed = 0.0;
        run.playState = -1;
    }

    Crossing crossing;
    if (run.transition) {
        const double elapsed = run.elapsed + dt;
        // In the step that completes the fade the state being left is no longer advanced, so its
        // events in that stretch do not fire.
        const bool completes = elapsed >= run.transition->duration;
        const AnimatorState& to = layer.states.at(static_cast<size_t>(run.next.state));
        if (!completes) {
            // The state being left fires its events while it still has weight.
            advance(run.current, layer.states.at(static_cast<size_t>(run.current.state)), dt, true);
        }
        Crossing next = advance(run.next, to, dt, true);
        run.elapsed = elapsed;
        if (!completes) return;  // no new transition during a cross-fade
        // The entered state keeps its time, and the stretch it has just played becomes the
        // crossing, so its own transitions and exit times are checked in this same step.
        run.current = run.next;
        run.next = Playback{};
        run.transition = nullptr;
        run.elapsed = 0.0;
        crossing = next;
    } else {
        crossing =
            advance(run.current, layer.states.at(static_cast<size_t>(run.current.state)), dt, true);
    }
    checkTransitions(index, layer, crossing);
}

// advance and checkTransitions run for every layer every frame and are called from updateLayer
// only: they are inlined there.
[[gnu::always_inline]] inline Animator::Crossing Animator::advance(Playback& p,
                                                                   const AnimatorState& state,
                                                                   float dt, bool collect) {
    // Time runs on past the state's length and is wrapped or clamped only when sampled; events and
    // exit times need the full count to tell one loop from the next.
    const double t0 = p.time;
    const double t1 = t0 + static_cast<double>(dt) * stateRate(state);
    // The first stretch after entry includes its start, later ones only their end. Steps 0 to 0.1
    // and 0.1 to 0.2 thus fire an event at 0 and one at 0.1 once each, both in the first step.
    const bool closed = p.entryPending;
    p.entryPending = false;
    if (collect && state.clip && !state.clip->events().empty())
        collectEvents(state, t0, t1, closed);
    p.time = t1;
    const double length = state.length();
    // In units of the state's length, the same scale as a transition's exit time.
    return Crossing{t0 / length, t1 / length, closed};
}

// Queues events as clip and index, to be called after the pose is applied. The controller that
// Update keeps alive also keeps these clips alive until then.
void Animator::collectEvents(const AnimatorState& state, double t0, double t1, bool closed) {
    const AnimationClip* clip = state.clip.get();
    if (!clip || clip->events().empty()) return;
    auto inside = [&](double at) { return (closed ? at >= t0 : at > t0) && at <= t1; };
    const auto& events = clip->events();
    // Time goes on growing after the end, but no event lies there, so nothing fires twice.
    if (!state.loop) {
        for (size_t i = 0; i < events.size(); ++i)
            if (inside(events[i].time)) pendingEvents_.push_back({clip, i});
        return;
    }
    const double length = clip->length();
    const long long first = static_cast<long long>(std::floor(t0 / length));
    const long long last =
        std::min(static_cast<long long>(std::floor(t1 / length)), first + kMaxLoopsPerAdvance);
    // Tests each event once per loop touched, in playing order. With length 1, a step from 0.9 to
    // 2.3 and an event at 0.5, loops 0 to 2 give 0.5, 1.5 and 2.5, of which only 1.5 lies inside.
    for (long long k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * length;
        for (size_t i = 0; i < events.size(); ++i)
            if (inside(base + events[i].time)) pendingEvents_.push_back({clip, i});
    }
}

// All conditions must hold, so a transition without any passes, and then its exit time alone
// decides.
bool Animator::conditionsHold(const AnimatorStateTransition& t) const {
    const auto& defs = controller_->parameters();
    for (const AnimatorCondition& c : t.conditions) {
        const size_t i = static_cast<size_t>(c.parameterIndex);
        const ParamValue& v = params_.at(i);
        const bool isInt = defs.at(i).type == AnimatorControllerParameterType::Int;
        // Ints are compared as floats, which are exact up to 16,777,216; larger values may round
        // before the comparison.
        const float value = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether conditionsHold can run without at() throwing on a condition whose parameter was
// not found.
bool Animator::readsKnownParameters(const AnimatorStateTransition& t) const {
    for (const AnimatorCondition& c : t.conditions)
        if (c.parameterIndex < 0 || static_cast<size_t>(c.parameterIndex) >= params_.size())
            return false;
    return true;
}

namespace {

// Whether the playhead passed the exit time in this advance. Below 1 the exit time recurs on
// every loop (0.75, 1.75, ...); from 1 on it is one moment.
bool exitTimeReached(float exitTime, double from, double to, bool closed) {
    const double e = exitTime;
    if (e < 1.0) {
        // Picks the first loop whose exit moment is not already behind. With exit time 0.75 and a
        // step from 1.5 to 1.8, floor(0.75) + 1 = 1, so the moment is 1.75 and is reached. From
        // 0.1 to 0.5 the moment is 0.75, which is not.
        double k = closed ? std::ceil(from - e) : std::floor(from - e) + 1.0;
        // A negative start, from a negative transition offset, must not match a loop before the
        // first.
        if (k < 0.0) k = 0.0;
        return k + e <= to && (closed ? k + e >= from : k + e > from);
    }
    return (closed ? from <= e : from < e) && e <= to;
}

}  // namespace

[[gnu::always_inline]] inline void Animator::checkTransitions(size_t index,
                                                              const AnimatorControllerLayer& layer,
                                                              const Crossing& crossing) {
    // Takes at most one transition per step. Any-state transitions come before the state's own,
    // and within each list the authored order decides.
    LayerRun& run = layers_[index];
    std::vector<int>& holding = anyStateHolding_[index];
    const unsigned long long bit = index < 64 ? 1ull << index : 0;
    // Conditions are tested again just when a parameter they read has changed. A bit of 0 means a
    // layer past the 64 that the masks cover, which tests them every time.
    if (!bit || (anyStateDue_ & bit)) {
        holding.clear();
        for (size_t i = 0; i < layer.anyStateTransitions.size(); ++i)
            if (conditionsHold(layer.anyStateTransitions[i]))
                holding.push_back(static_cast<int>(i));
        anyStateDue_ &= ~bit;
    }
    for (int i : holding) {
        const AnimatorStateTransition& t = layer.anyStateTransitions[static_cast<size_t>(i)];
        // Otherwise a condition that stays true would restart the state in every step.
        if (!t.canTransitionToSelf && t.destinationIndex == run.current.state) continue;
        takeTransition(run, layer, t);
        return;
    }
    const AnimatorState& state = layer.states.at(static_cast<size_t>(run.current.state));
    // Conditions only read parameters: which hold is kept while the state and the parameters
    // its layer's transitions read stay as they were. Exit times are checked every time.
    StateHolding& held = stateHolding_[index];
    // The list belongs to one state, so a change of state makes it stale even when no parameter
    // was written.
    if (!bit || (stateDue_ & bit) || held.state != run.current.state) {
        held.transitions.clear();
        for (size_t i = 0; i < state.transitions.size(); ++i) {
            const AnimatorStateTransition& t = state.transitions[i];
            // A transition reading an unknown parameter is listed untested, because conditionsHold
            // may throw for it. It is tested in the loop that follows, once its exit time lets it
            // through.
            if (!readsKnownParameters(t) || conditionsHold(t))
                held.transitions.push_back(static_cast<int>(i));
        }
        held.state = run.current.state;
        stateDue_ &= ~bit;
    }
    for (int i : held.transitions) {
        const AnimatorStateTransition& t = state.transitions[static_cast<size_t>(i)];
        if (t.hasExitTime &&
            !exitTimeReached(t.exitTime, crossing.from, crossing.to, crossing.closed))
            continue;
        if (!readsKnownParameters(t) && !conditionsHold(t)) continue;
        takeTransition(run, layer, t);
        return;
    }
}

// Starts a transition without advancing the new state; that begins with the next step.
void Animator::takeTransition(LayerRun& run, const AnimatorControllerLayer& layer,
                              const AnimatorStateTransition& t) {
    const auto& defs = controller_->parameters();
    // The triggers are just noted here. They stay set for the layers still to come in this step.
    for (const AnimatorCondition& c : t.conditions)
        if (defs.at(static_cast<size_t>(c.parameterIndex)).type ==
            AnimatorControllerParameterType::Trigger)
            consumedTriggers_.push_back(c.parameterIndex);
    const AnimatorState& to = layer.states.at(static_cast<size_t>(t.destinationIndex));
    // The offset is a share of the new state's length: 0.25 of 2 s enters at 0.5 s.
    Playback entered{t.destinationIndex, static_cast<double>(t.offset) * to.length(), true};
    // A duration of 0 switches at once. It must not start a fade, because sampleLayer divides by
    // the duration.
    if (t.duration <= 0.0f) {
        run.current = entered;
        run.next = Playback{};
        run.transition = nullptr;
    } else {
        run.next = entered;
        // Points into the controller's own list. Changing the controller rebuilds layers_, so the
        // pointer does not outlive it there.
        run.transition = &t;
    }
    run.elapsed = 0.0;
}

// --- pose ----------------------------------------------------------------------------------

bool Animator::bindsEachOnce(size_t layerIndex, const AnimatorState& state, size_t count) {
    // The answer is kept per layer and worked out again when the state, the curve count or the
    // number of bindings differs, so the two passes are not paid every frame.
    const size_t n = pose_.size();
    BindingCheck& check = bindingChecks_[layerIndex];
    if (check.state == &state && check.count == count && check.bindings == n) return check.once;
    check = {&state, count, n, true};
    // The masks are all clear between samples: mark each bone, look for one met twice.
    for (size_t j = 0; j < count && check.once; ++j) {
        const size_t b = static_cast<size_t>(state.curveBindings[j]);
        // An index out of range, a negative one included since it wraps to a huge value, counts as
        // a failure. sampleLayer then takes the general path, which throws for it.
        if (b >= n || layerSamples_[b].mask) check.once = false;
        else layerSamples_[b].mask = 1;
    }
    // The marks must be gone before sampling, where a mask of 0 means a bone not yet touched.
    for (size_t j = 0; j < count; ++j) {
        const size_t b = static_cast<size_t>(state.curveBindings[j]);
        if (b < n) layerSamples_[b].mask = 0;
    }
    return check.once;
}

void Animator::sampleLayer(size_t layerIndex, const AnimatorControllerLayer& layer, float weight) {
    const LayerRun& run = layers_[layerIndex];
    const size_t n = pose_.size();
    // blends_ holds one row of n bones per layer: with 10 bones, layer 2 uses entries 20 to 29.
    Blend* blends = &blends_.at(layerIndex * n);
    LayerSample* samples = layerSamples_.data();
    const float progress =
        run.transition ? Mathf::Clamp01(static_cast<float>(run.elapsed / run.transition->duration))
                       : 0.0f;
    // The layer's rotation r of bone b over the pose below.
    auto blendRotation = [&](size_t b, const Quaternion& r) {
        // Slerp is skipped when weight, pose below and layer rotation have the same bits as last
        // time. The result is written back into the pose, where it is what the next layer blends
        // over.
        Quaternion& below = poseRotation_[b];
        Blend& blend = blends[b];
        if (!(std::bit_cast<uint32_t>(blend.weight) == std::bit_cast<uint32_t>(weight) &&
              sameBits(blend.below, below) && sameBits(blend.layer, r))) {
            blend = {below, r, Quaternion::Slerp(below, r, weight), weight};
        }
        below = blend.result;
    };
    auto clipTime = [](const Playback& p, const AnimatorState& s) {
        const double length = s.length();
        // Looping states wrap. Others are clamped, so a finished state holds its last pose.
        return static_cast<float>(s.loop ? loopTime(p.time, length)
                                         : std::clamp(p.time, 0.0, length));
    };

    if (!run.transition) {
        // One state, whose curves (as clips make them) each animate a bone of their own: each
        // bone's samples go straight into the pose, with the arithmetic of the general case
        // below (a position summed from zero at full share; the rotation as sampled).
        if (run.current.state < 0) return;
        const AnimatorState& s = layer.states.at(static_cast<size_t>(run.current.state));
        if (!s.clip) return;
        const auto& curves = s.clip->curves();
        const size_t count = std::min(curves.size(), s.curveBindings.size());
        if (bindsEachOnce(layerIndex, s, count)) {
            const float t = clipTime(run.current, s);
            const float share = 1.0f - progress;
            for (size_t j = 0; j < count; ++j) {
                const size_t b = static_cast<size_t>(s.curveBindings[j]);
                const TransformCurves& c = curves[j];
                if (c.hasPosition) {
                    Vector3 p = Vector3::zero;
                    p += c.positionAt(t) * share;
                    pose_[b] = Vector3::LerpUnclamped(pose_[b], p, weight);
                }
                if (c.hasRotation) blendRotation(b, c.rotationAt(t));
            }
            return;
        }
    }

    auto sample = [&](const Playback& p, float share, bool to) {
        if (p.state < 0) return;
        const AnimatorState& s = layer.states.at(static_cast<size_t>(p.state));
        if (!s.clip) return;
        const float t = clipTime(p, s);
        const auto& curves = s.clip->curves();
        // Curves added to the clip after the controller was built are not bound.
        const size_t count = std::min(curves.size(), s.curveBindings.size());
        // The same code samples both sides of a fade; these bits keep apart what each side wrote.
        const unsigned char posBit = to ? kPosTo : kPosFrom, rotBit = to ? kRotTo : kRotFrom;
        for (size_t j = 0; j < count; ++j) {
            const size_t b = static_cast<size_t>(s.curveBindings[j]);
            if (b >= n) throw std::out_of_range("Animator: curve bound past the bindings");
            LayerSample& out = samples[b];
            // Noted while the mask is still 0, so a bone animated by both sides of a fade is
            // blended once.
            if (out.mask == 0) touched_.push_back(static_cast<int>(b));
            const TransformCurves& c = curves[j];
            if (c.hasPosition) {
                // Positions can be summed by share straight away. Rotations cannot, so each side
                // is stored and the two are slerped later.
                out.position += c.positionAt(t) * share;
                out.mask |= posBit;
            }
            if (c.hasRotation) {
                (to ? out.rotationTo : out.rotationFrom) = c.rotationAt(t);
                out.mask |= rotBit;
            }
        }
    };
    // Without a transition progress is 0, so the current state gets the full share.
    sample(run.current, 1.0f - progress, false);
    if (run.transition) sample(run.next, progress, true);

    for (int bi : touched_) {
        const size_t b = static_cast<size_t>(bi);
        LayerSample& in = samples[b];
        const unsigned char mask = in.mask;
        // In a cross-fade, the side that does not animate a property passes on what the
        // layers below made of it (the rest pose on the first layer).
        if (mask & (kPosFrom | kPosTo)) {
            Vector3 p = in.position;
            Vector3& pose = pose_[b];
            if (run.transition) {
                // At progress 0.25 with only the entered state moving the bone, the result is a
                // quarter of its offset and three quarters of the pose below.
                if (!(mask & kPosFrom)) p += pose * (1.0f - progress);
                if (!(mask & kPosTo)) p += pose * progress;
            }
            pose = Vector3::LerpUnclamped(pose, p, weight);
        }
        if (mask & (kRotFrom | kRotTo)) {
            const Quaternion& below = poseRotation_[b];
            // A side that does not turn the bone contributes the rotation below, so the fade
            // starts from or ends at what the lower layers made.
            const Quaternion& from = mask & kRotFrom ? in.rotationFrom : below;
            const Quaternion& to = mask & kRotTo ? in.rotationTo : below;
            blendRotation(b, run.transition ? Quaternion::Slerp(from, to, progress) : from);
        }
        // The rotations are read only where the mask says this layer wrote them.
        in.position = Vector3::zero;
        // Leaves the mask clear for the next layer and for bindsEachOnce, which both count on
        // that.
        in.mask = 0;
    }
    touched_.clear();
}

// Builds the whole pose as offsets from rest, layer by layer, and then writes it to the children.
// Starting from zero and identity every frame means that nothing accumulates.
void Animator::applyPose() {
    const size_t n = bindings_.size();
    if (n == 0) return;
    pose_.assign(n, Vector3::zero);
    poseRotation_.assign(n, Quaternion::identity);
    if (layerSamples_.size() != n) layerSamples_.assign(n, LayerSample{});
    // Old blends may stay while the size fits, even under another controller, because they are
    // reused only when their inputs match bit for bit.
    if (blends_.size() != n * layers_.size()) blends_.assign(n * layers_.size(), Blend{});
    if (bindingChecks_.size() != layers_.size()) bindingChecks_.assign(layers_.size(), {});
    const auto& defs = controller_->layers();
    for (size_t i = 0; i < layers_.size(); ++i) {
        // The first layer always counts fully, since there is nothing but the rest pose beneath
        // it.
        const float weight = i == 0 ? 1.0f : Mathf::Clamp01(layers_[i].weight);
        if (weight <= 0.0f) continue;
        // A layer playing one state without a clip leaves the pose as it is.
        const LayerRun& run = layers_[i];
        if (!run.transition && (run.current.state < 0 ||
                                !defs.at(i).states.at(static_cast<size_t>(run.current.state)).clip))
            continue;
        sampleLayer(i, defs.at(i), weight);
    }
    for (size_t b = 0; b < n; ++b) {
        Binding& binding = bindings_[b];
        if (Transform* t = binding.transform.get()) {
            // Written every frame for each bound child, even one that no playing clip moves, so a
            // local position or rotation set by other code is replaced at the next step.
            t->setLocalPosition(binding.restPosition + pose_[b]);
            // A bone holding its pose gets the same product as last frame.
            const Quaternion& pose = poseRotation_[b];
            if (!(binding.placed && sameBits(binding.lastPose, pose))) {
                binding.lastPose = pose;
                binding.lastRotation = binding.restRotation * pose;
                binding.placed = true;
            }
            t->setLocalRotation(binding.lastRotation);
        }
    }
}

// --- events and the IK pass -------------------------------------------------------------

Animator::EventMethods& Animator::eventMethodsOf(const std::string& name) {
    // A new record carries ~0 as its foundAt, so its methods are looked up at first use. Adding
    // one can move the others, so a returned reference must not be held across another call.
    for (EventMethods& m : eventMethods_)
        if (m.name == name) return m;
    EventMethods& made = eventMethods_.emplace_back(EventMethods{name, ~0ull, {}});
    made.methods.reserve(4);
    return made;
}

const Animator::EventMethods& Animator::eventMethods(GameObject& go, const std::string& name) {
    EventMethods* kept = &eventMethodsOf(name);
    const auto& components = go.components();
    // Confirms that each kept component still sits at its index, since dispatchEvents uses that
    // index on the component list.
    auto holds = [&] {
        for (const EventMethods::Method& m : kept->methods)
            if (m.index >= components.size() || components[m.index].get() != m.component)
                return false;
        return true;
    };
    // An unchanged hierarchy counter means no look-up is needed; otherwise the components are
    // searched again in their order.
    if (kept->foundAt == detail::hierarchyChanges && holds()) return *kept;
    kept->methods.clear();
    for (size_t i = 0; i < components.size(); ++i)
        if (const Component* c = components[i].get())
            if (const MethodInfo* m = c->classInfo().findMethod(name))
                kept->methods.push_back({i, c, m});
    kept->foundAt = detail::hierarchyChanges;
    return *kept;
}

void Animator::dispatchEvents() {
    if (pendingEvents_.empty()) return;
    std::vector<PendingEvent> events;
    // Taken into a local list, because a receiver may swap the controller or Rebind, and that
    // clears pendingEvents_.
    events.swap(pendingEvents_);
    Engine& engine = Engine::current();
    // An animator that was not live to begin with, stepped by a direct Update call, still delivers
    // its events.
    const bool wasLive = isLive();
    for (const PendingEvent& pe : events) {
        if (wasLive && !isLive()) break;  // a receiver switched the animator off
        GameObject* go = gameObject();
        if (!go) break;
        if (pe.index >= pe.clip->events().size()) continue;  // the clip was changed meanwhile
        // A copy (into kept room): a receiver may add events to the clip.
        eventCopy_ = pe.clip->events()[pe.index];
        const AnimationEvent& e = eventCopy_;
        // Handles: a receiver may add or destroy components.
        const EventMethods& found = eventMethods(*go, e.functionName);
        // The methods are copied out before the first call: a receiver that swaps the controller
        // can add records to eventMethods_ and move the list found refers to.
        eventReceivers_.clear();
        for (const EventMethods::Method& m : found.methods)
            eventReceivers_.push_back({Handle<Component>(go->components()[m.index].get()), m.method});
        bool received = false;
        for (const IkReceiver& r : eventReceivers_) {
            Component* c = r.component.get();
            // An earlier receiver of the same event may have destroyed this component.
            if (!c) continue;
            const MethodInfo* m = r.method;
            MethodArg arg;
            switch (m->arg) {
                case ArgKind::Int:
                    arg = e.intParameter;
                    break;
                case ArgKind::Float:
                    arg = e.floatParameter;
                    break;
                case ArgKind::String:
                    arg = e.stringParameter;
                    break;
                // Such methods are called with an empty argument.
                case ArgKind::None:
                case ArgKind::Object:
                    break;
            }
            // The method found above, called as Engine::callMethod would after its look-up.
            engine.guarded(c, m->name.c_str(), [&] { m->call(*c, arg); });
            received = true;
        }
        // An event that no component could take is logged, as it usually means a missing script or
        // a misspelt name.
        if (!received)
            Log::Error("AnimationEvent '" + e.functionName + "' on animation '" + pe.clip->name() +
                       "' has no receiver! Are you missing a component?");
    }
    events.clear();
    if (pendingEvents_.empty()) pendingEvents_.swap(events);  // keep the capacity
}

void Animator::runIkPass() {
    // An event receiver may have removed the controller since the step began.
    if (!controller_) return;
    GameObject* go = gameObject();
    if (!go) return;
    const auto& defs = controller_->layers();
    Engine& engine = Engine::current();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (!defs[i].ikPass) continue;
        // Found again when the object may have gained or lost a component (a receiver may
        // add one; only this list changes, and not while it is walked).
        if (ikFoundAt_ != detail::hierarchyChanges) {
            ikReceivers_.clear();
            for (const auto& c : go->components())
                if (!c->destroyed())
                    if (const MethodInfo* m = c->classInfo().findMethod("OnAnimatorIK"))
                        ikReceivers_.push_back({c.get(), m});
            ikFoundAt_ = detail::hierarchyChanges;
        }
        // The receiver is told the layer: with the IK pass on layers 0 and 2 it is called twice,
        // with 0 and then with 2.
        const MethodArg arg = static_cast<int>(i);
        for (const IkReceiver& receiver : ikReceivers_) {
            Component* c = receiver.component.get();
            // Requires a live component, while dispatchEvents asks just that it still exists.
            if (!c || !c->isLive()) continue;
            engine.guarded(c, receiver.method->name.c_str(),
                           [&] { receiver.method->call(*c, arg); });
        }
    }
}

}  // namespace engine
