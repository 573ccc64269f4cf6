#pragma once
// AnimatorController: the data an Animator plays. Parameters with defaults, layers in index
// order, each a state machine of states (clip, speed, loop) joined by transitions with
// conditions, exit times and cross-fade durations, plus transitions from any state.
// Content type "AnimatorController"; docs/engine/animator.md has the JSON form and the rules.
// A controller is read-only once built and may be shared by any number of animators.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Object.h"

namespace engine {

class AssetLoadContext;
class JsonValue;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // bools; triggers always start unset
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    int parameterIndex = -1;  // into parameters()
};

struct AnimatorStateTransition {
    std::string destination;
    int destinationIndex = -1;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalized time of the source state
    float duration = 0.0f;            // cross-fade, in seconds of the layer's time
    float offset = 0.0f;              // normalized time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::string tag;
    std::shared_ptr<const AnimationClip> clip;  // null: an empty one-second state
    float speed = 1.0f;
    int speedParameterIndex = -1;  // float parameter multiplying speed, -1 none
    bool loop = false;
    std::vector<AnimatorStateTransition> transitions;
    // For each of clip->curves(): the controller's binding index (see bindingPaths()).
    std::vector<int> curveBindings;

    float length() const { return clip ? clip->length() : 1.0f; }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int findState(std::string_view name) const;  // -1 when absent
};

class AnimatorController : public Object {
  public:
    AnimatorController() = default;
    explicit AnimatorController(std::string name) : Object(std::move(name)) {}

    // Builds a controller from its JSON entry. Clips are inline or {"$ref": "Folder/Name"}
    // assets (resolved through ctx; without one a reference is an error). Bad content is
    // logged and skipped (a transition to an unknown state, a condition on an unknown
    // parameter); the result is never null.
    static std::shared_ptr<AnimatorController> FromJson(const JsonValue& json,
                                                        AssetLoadContext* ctx = nullptr);
    // Parses text first; a syntax error is logged and gives an empty controller.
    static std::shared_ptr<AnimatorController> FromJsonText(std::string_view text);

    // The compact binary form of a built controller (written at build time, see
    // CompiledContent.h), and the controller back from it: the same parameters, layers,
    // states, transitions and clips (clips shared by states stay shared). Only for controllers
    // whose clips are their own: a clip from another asset cannot be written (throws
    // std::invalid_argument). FromBinary throws CompiledContent::FormatError on bad data.
    std::string ToBinary() const;
    static std::shared_ptr<AnimatorController> FromBinary(std::string_view data);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    int findParameter(std::string_view name) const;  // -1 when absent
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // Every transform path any clip of the controller animates, once each.
    const std::vector<std::string>& bindingPaths() const { return bindingPaths_; }
    // Every distinct clip the states use.
    std::vector<const AnimationClip*> animationClips() const;

  private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::map<std::string, int, std::less<>> parameterIndex_;
    // findParameter's table, by a hash of the name (open addressing, a power of two slots,
    // each a parameter index + 1 or 0 for free), made for the first parametersHashed_.
    mutable std::vector<int> parameterSlots_;
    mutable size_t parametersHashed_ = 0;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::string> bindingPaths_;
};

}  // namespace engine
