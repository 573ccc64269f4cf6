#pragma once
// Animator: plays an AnimatorController on its object. Parameters written by game code,
// layers of state machines, clip events called by name, and keyframed offsets of child
// transforms. docs/engine/animator.md has the whole contract; in brief:
//
// - Evaluated once a frame after Update and the due sequences and invocations, before
//   LateUpdate, in creation order, while enabled on an active object. Time advances by the
//   scaled frame time (unscaled with AnimatorUpdateMode::UnscaledTime) times speed().
// - Parameter writes are stored at once; transitions see them at the next evaluation. A
//   trigger stays set until a transition takes it or ResetTrigger clears it.
// - Clip events fire once each time the playhead passes their time, after the evaluation
//   has updated every layer and the pose, on every component of the object that registered
//   the method (disabled ones included).
// - Re-activating the object (or re-enabling the animator) restarts every layer from its
//   entry state; parameters and layer weights keep their values. Rebind() resets them too.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace engine {

class Transform;
class AnimatorSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A snapshot of one layer's state, taken when asked for.
struct AnimatorStateInfo {
    std::string layerName;
    std::string stateName;  // empty: no state (no next state, or a bad layer)
    std::string tag;
    float normalizedTime = 0.0f;  // state time / length; the integer part counts loops
    float length = 0.0f;          // seconds of the clip (1 for a state without one)
    bool loop = false;
    float speed = 0.0f;  // the state's speed, times its speed parameter

    // The state's name, or "Layer.State".
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tagName) const { return !stateName.empty() && tag == tagName; }
};

struct LookAtWeights {
    float weight = 0.0f;
    float body = 0.0f;
    float head = 1.0f;
    float eyes = 0.0f;
    float clamp = 0.5f;
};

class Animator : public Component {
  public:
    // Play: start from the state's beginning unless the layer already plays it (then it keeps
    // playing where it is).
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    Animator(const Animator& other);  // settings and controller; run-time state starts fresh
    ~Animator() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }
    bool isActiveAndEnabled() const { return isLive(); }

    // Swapping the controller puts the old one's transforms back to rest and starts the new
    // one at its defaults (parameters, entry states, layer weights).
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    void setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // For assets owned by the resource cache (shared through their owner).
    void setRuntimeAnimatorController(const AnimatorController* controller);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }  // below 0 plays as 0
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool apply) { applyRootMotion_ = apply; }  // recorded only
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // --- parameters: unknown names log "Parameter 'X' does not exist." and do nothing ----
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);  // also sets or clears a trigger
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // a trigger reads true while set
    int parameterCount() const;

    // --- parameters and states by id ------------------------------------------------------
    // An id for a name, the same for every animator and controller during the run: each name
    // is kept, so two names never share an id. Game code takes the ids of the names it uses
    // once (at start-up) and passes them frame after frame, which spares the name look-up.
    // The forms below behave as the ones by name, warnings included (they quote the name); an
    // id this function never gave warns "Parameter id N does not exist." and does nothing.
    // Call it on the game's thread (or during static set-up).
    static int StringToHash(std::string_view name);
    // A parameter found before, of the type, is read or written here; a write of the value it
    // holds changes nothing. Anything else goes the whole way.
    void SetFloat(int id, float value);
    void SetInteger(int id, int value) {
        const int i = knownParameter(id, AnimatorControllerParameterType::Int, false);
        if (i < 0 || params_[static_cast<size_t>(i)].i != value) setIntegerById(id, value);
    }
    void SetBool(int id, bool value) {
        const int i = knownParameter(id, AnimatorControllerParameterType::Bool, true);
        if (i < 0 || params_[static_cast<size_t>(i)].b != value) setBoolById(id, value);
    }
    void SetTrigger(int id);
    void ResetTrigger(int id);
    float GetFloat(int id) const {
        const int i = knownParameter(id, AnimatorControllerParameterType::Float, false);
        return i >= 0 ? params_[static_cast<size_t>(i)].f : getFloatById(id);
    }
    int GetInteger(int id) const {
        const int i = knownParameter(id, AnimatorControllerParameterType::Int, false);
        return i >= 0 ? params_[static_cast<size_t>(i)].i : getIntegerById(id);
    }
    bool GetBool(int id) const {
        const int i = knownParameter(id, AnimatorControllerParameterType::Bool, true);
        return i >= 0 ? params_[static_cast<size_t>(i)].b : getBoolById(id);
    }
    // IsInState(layer, name) for the name of the id: the state's name or "Layer.State". Each
    // layer keeps the id of its state's name and the last other id asked, while the state holds.
    bool IsInState(int layer, int stateId) const {
        if (static_cast<size_t>(layer) < stateNames_.size()) {
            const StateName& named = stateNames_[static_cast<size_t>(layer)];
            const int state = layers_[static_cast<size_t>(layer)].current.state;
            if (state >= 0 && named.state == state) {
                if (stateId == named.id && stateId >= 0) return true;
                if (stateId == named.otherId) return false;
            }
        }
        return isInStateById(layer, stateId);
    }

    // --- layers: a bad index logs "Invalid Layer Index" and reads a default --------------
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;  // -1 when absent
    // Weight 0..1 of an override layer over the layers below it. The base layer (0) always
    // plays at full weight whatever is stored.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // --- states ---------------------------------------------------------------------------
    bool HasState(int layer, std::string_view stateName) const;
    // Takes effect at the next evaluation (which then advances it by that frame's time),
    // cancelling a transition. Layer -1: the first layer that has the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // During a transition: the state being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // GetCurrentAnimatorStateInfo(layer).IsName(name), without making the info: game code asks
    // it many times a frame. A bad layer logs and answers false likewise.
    bool IsInState(int layer, std::string_view name) const;
    // During a transition: the state being entered; otherwise an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Parameters to their defaults (triggers cleared), every layer to its entry state at
    // time 0 and its default weight, animated transforms back to their rest pose; the
    // transforms are looked up again (and their rest pose taken) at the next evaluation.
    void Rebind();
    // Evaluates now by `deltaTime` seconds (before speed()); the frame does this by itself.
    void Update(float deltaTime);

    // --- look-at: recorded for the game's IK pass (no solving) -------------------------------
    // Components that register a method "OnAnimatorIK" (int layer) get it after each
    // evaluation, once for each layer whose "ikPass" is set, while they are enabled.
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
    const LookAtWeights& lookAtWeights() const { return lookAtWeights_; }
    const Vector3& lookAtPosition() const { return lookAtPosition_; }

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    friend class AnimatorSystem;

    struct Playback {
        int state = -1;
        double time = 0.0;         // seconds into the state (its speed applied), not wrapped
        bool entryPending = true;  // the first advance includes its start time
    };
    struct LayerRun {
        Playback current, next;
        const AnimatorStateTransition* transition = nullptr;
        double elapsed = 0.0;  // seconds into the transition
        float weight = 1.0f;
        int playState = -1;  // pending Play
        float playTime = 0.0f;
    };
    struct ParamValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Binding {
        Handle<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        // The last pose rotation placed on the rest rotation, and the product.
        Quaternion lastPose, lastRotation;
        bool placed = false;
    };
    struct Crossing {
        double from = 0.0, to = 0.0;  // normalized time before and after the advance
        bool closed = false;
    };
    struct PendingEvent {
        const AnimationClip* clip;  // kept alive by the controller during the evaluation
        size_t index;               // into clip->events()
    };
    struct IkReceiver {
        Handle<Component> component;
        const MethodInfo* method;
    };

    void evaluateFrame();
    void updateLayer(size_t index, float dt);
    Crossing advance(Playback& p, const AnimatorState& state, float dt, bool collectEvents);
    void collectEvents(const AnimatorState& state, double t0, double t1, bool closed);
    bool conditionsHold(const AnimatorStateTransition& t) const;
    bool readsKnownParameters(const AnimatorStateTransition& t) const;
    void checkTransitions(size_t layerIndex, const AnimatorControllerLayer& layer,
                          const Crossing& crossing);
    void takeTransition(LayerRun& run, const AnimatorControllerLayer& layer,
                        const AnimatorStateTransition& t);
    float stateRate(const AnimatorState& state) const;
    void sampleLayer(size_t layerIndex, const AnimatorControllerLayer& layer, float weight);
    // Whether the state's first `count` curves are bound to distinct bones, all bound.
    bool bindsEachOnce(size_t layerIndex, const AnimatorState& state, size_t count);
    void applyPose();
    void dispatchEvents();
    void runIkPass();

    void bind();
    void restoreRest();
    void resetParameters();
    void resetStates(bool keepWeights = false);
    int parameterFor(std::string_view name, AnimatorControllerParameterType type,
                     bool triggerToo) const;
    // The parameter index kept for the id when it is of the type (or a trigger where
    // triggerToo), else -1.
    int knownParameter(int id, AnimatorControllerParameterType type, bool triggerToo) const {
        if (static_cast<size_t>(id) >= idParameters_.size()) return -1;
        const IdParameter& p = idParameters_[static_cast<size_t>(id)];
        if (p.index < 0) return -1;
        return p.type == type || (triggerToo && p.type == AnimatorControllerParameterType::Trigger)
                   ? p.index
                   : -1;
    }
    // The whole way by id: finds the id's parameter in the controller (kept for the next
    // call) or warns, and checks its type.
    int parameterById(int id, AnimatorControllerParameterType type, bool triggerToo) const;
    template <class Set>
    void writeFound(int i, Set&& set);
    void setIntegerById(int id, int value);
    void setBoolById(int id, bool value);
    float getFloatById(int id) const;
    int getIntegerById(int id) const;
    bool getBoolById(int id) const;
    bool isInStateById(int layer, int stateId) const;
    // Warns and answers -1 when parameter i (found for `name`) is not of the type.
    int checkedType(int i, std::string_view name, AnimatorControllerParameterType type,
                    bool triggerToo) const;
    // Stores a parameter's value; a change marks the layers whose transitions read it for
    // checking again.
    void writeParameter(size_t index, const ParamValue& value);
    bool validLayer(int layer) const;
    AnimatorStateInfo infoFor(int layer, const Playback& p) const;

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;
    bool applyRootMotion_ = false;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    LookAtWeights lookAtWeights_;
    Vector3 lookAtPosition_;

    std::vector<ParamValue> params_;
    // Parameter indices by where the caller's name lies (game code passes the same literals
    // frame after frame); a slot is used only when its parameter's name still reads the same.
    struct NameSlot {
        const char* data = nullptr;
        size_t size = 0;
        int index = -1;
    };
    static constexpr size_t kNameWays = 4;
    mutable std::array<NameSlot, 32 * kNameWays> nameSlots_{};  // 32 sets of four
    // Per name id (StringToHash), the controller's parameter index (-1 none, kUnresolved not
    // looked up yet) and its type. Emptied with the parameters (a controller swap, Rebind), so an
    // index always belongs to the controller playing.
    static constexpr int kUnresolved = -2;
    struct IdParameter {
        int index = kUnresolved;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    };
    mutable std::vector<IdParameter> idParameters_;
    // Any-state transitions only read parameters, so which of a layer's hold is kept until
    // one of those parameters changes: per parameter, the layers (bit n for layer n, beyond
    // 63 always checked) whose any-state conditions read it; the layers due a check; and per
    // layer the transitions that held at the last check, in order.
    std::vector<unsigned long long> parameterLayers_;
    unsigned long long anyStateDue_ = ~0ull;
    std::vector<std::vector<int>> anyStateHolding_;
    // The same for the transitions out of each layer's current state: per parameter, the
    // layers whose state transitions read it; the layers due a check; and per layer the state
    // checked and its transitions whose conditions held (a transition reading a parameter the
    // controller lacks is listed, and checked when reached, as it throws).
    struct StateHolding {
        int state = -1;
        std::vector<int> transitions;
    };
    std::vector<unsigned long long> parameterStateLayers_;
    unsigned long long stateDue_ = ~0ull;
    std::vector<StateHolding> stateHolding_;
    std::vector<LayerRun> layers_;
    // Per layer, for its state `state` (never one with an empty name): the id of the state's
    // name (-1 while none was given out: found when one is asked), and an id that does not name
    // it (-1 none). Made with layers_.
    struct StateName {
        int state = -1;
        int id = -1;
        int otherId = -1;
    };
    mutable std::vector<StateName> stateNames_;
    std::vector<int> consumedTriggers_;
    std::vector<Binding> bindings_;
    std::vector<std::string> warnedPaths_;
    bool bound_ = false;
    bool everLive_ = false;
    bool busy_ = false;

    // The components of the object with an "OnAnimatorIK" method, as of the hierarchy
    // change count in ikFoundAt_.
    std::vector<IkReceiver> ikReceivers_;
    unsigned long long ikFoundAt_ = ~0ull;

    // Scratch for one evaluation, kept to avoid allocating every frame.
    std::vector<PendingEvent> pendingEvents_;
    // The components of the object taking an event's method, by the method's name, as of the
    // hierarchy change count in foundAt. eventReceivers_ holds the event being dispatched's, as
    // handles (a receiver may add or destroy components).
    struct EventMethods {
        std::string name;
        unsigned long long foundAt = ~0ull;
        struct Method {
            size_t index;  // in the object's components
            const Component* component;
            const MethodInfo* method;
        };
        std::vector<Method> methods;
    };
    const EventMethods& eventMethods(GameObject& go, const std::string& name);
    EventMethods& eventMethodsOf(const std::string& name);  // made when missing
    std::vector<EventMethods> eventMethods_;
    std::vector<IkReceiver> eventReceivers_;
    AnimationEvent eventCopy_;  // the event being dispatched
    std::vector<Vector3> pose_;
    std::vector<Quaternion> poseRotation_;
    // Per binding, what the layer being sampled made of it: the position offsets of both
    // sides summed by their shares, each side's rotation, and which of these it wrote.
    struct LayerSample {
        Vector3 position;
        Quaternion rotationFrom, rotationTo;
        unsigned char mask = 0;
    };
    std::vector<LayerSample> layerSamples_;
    std::vector<int> touched_;
    // Per layer and binding, the last blend of the layer's rotation over the pose below and
    // its result: a bone holding its pose blends the same rotations again, bit for bit.
    struct Blend {
        Quaternion below, layer, result;
        float weight = -1.0f;  // none yet
    };
    std::vector<Blend> blends_;
    // Per layer, the state last asked bindsEachOnce, for how many curves and bindings.
    struct BindingCheck {
        const AnimatorState* state = nullptr;
        size_t count = 0, bindings = 0;
        bool once = false;
    };
    std::vector<BindingCheck> bindingChecks_;

    long long creationOrder_ = 0;
    bool registered_ = false;  // in the system's list
};

}  // namespace engine
