#pragma once
// AnimationClip: a timeline of a given length with events (methods called by name when the
// playhead passes them) and keyframed local offsets of named child transforms. Clips are
// assets (content type "AnimationClip", or inline in a controller); docs/engine/animator.md
// has the JSON form.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"

namespace engine {

class AssetLoadContext;
class JsonValue;

// A method called by name on the animator's object. The receiver gets the parameter that
// matches its method's argument type (int, float or string; a bool method reads the int).
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

// Keyframed offsets of one transform, addressed by its path from the animator's object
// ("Hitbox", "Body/RightHand"). Position curves are local offsets added to the rest position;
// rotation curves are Euler degrees applied after the rest rotation.
struct TransformCurves {
    std::string path;
    bool hasPosition = false;
    bool hasRotation = false;
    AnimationCurve position[3];  // x, y, z
    AnimationCurve rotation[3];  // Euler degrees about x, y, z

    Vector3 positionAt(float time) const;
    Quaternion rotationAt(float time) const;

  private:
    // Whether a property's three axes have their keys at the same times (evaluated together
    // then), as of the axes' keys ids.
    struct AxesTimes {
        uint64_t ids[3] = {0, 0, 0};
        bool same = false;
        bool check(const AnimationCurve (&axes)[3]);
    };
    void evaluate(const AnimationCurve (&axes)[3], AxesTimes& times, float time,
                  float out[3]) const;
    mutable AxesTimes positionTimes_, rotationTimes_;

    // The last angles turned into a rotation and the result: most bones hold still or repeat
    // a pose, so the conversion is skipped when the angles are bit for bit the same. Of the
    // angles that did change, most axes still hold theirs: each keeps its last half turn.
    mutable uint32_t lastAngles_[3] = {0, 0, 0};
    mutable Quaternion::HalfTurn lastTurns_[3];
    mutable Quaternion lastRotation_ = Quaternion::identity;
    mutable bool hasLast_ = false;
};

enum class CurveInterpolation { Linear, Tangents, Constant };

class AnimationClip : public Object {
  public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : Object(std::move(name)) {}

    // Builds a clip from its JSON entry. Bad content is logged (through ctx when given) and
    // skipped; the result is never null.
    static std::shared_ptr<AnimationClip> FromJson(const JsonValue& json,
                                                   AssetLoadContext* ctx = nullptr);

    float length() const { return length_; }  // seconds, > 0
    void setLength(float seconds);
    bool isLooping() const { return loop_; }
    void setLooping(bool loop) { loop_ = loop; }

    // Sorted by time (events sharing a time keep their authored order).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);

    const std::vector<TransformCurves>& curves() const { return curves_; }
    // Replaces the curves of `path` for that property (missing axes read 0).
    void SetPositionCurves(std::string_view path, AnimationCurve x, AnimationCurve y,
                           AnimationCurve z);
    void SetRotationCurves(std::string_view path, AnimationCurve x, AnimationCurve y,
                           AnimationCurve z);

    // Adds the curves of a path the clip does not animate yet (loaders that know their
    // paths are distinct; SetPositionCurves and SetRotationCurves look the path up first).
    TransformCurves& AppendCurves(TransformCurves curves) {
        return curves_.emplace_back(std::move(curves));
    }
    // Room for loaders that know how many curve sets and events follow.
    void ReserveCurves(size_t count) { curves_.reserve(count); }
    void ReserveEvents(size_t count) { events_.reserve(count); }

    // Builds one curve per axis from vector keys: `values[i]` at `times[i]`.
    // Linear: straight segments; Constant: each key holds until the next; Tangents: cubic
    // with the given slopes (`inTangents`/`outTangents`, per axis, value per second; empty
    // vectors mean flat).
    static void BuildAxisCurves(const std::vector<float>& times, const std::vector<Vector3>& values,
                                CurveInterpolation interpolation,
                                const std::vector<Vector3>& inTangents,
                                const std::vector<Vector3>& outTangents, AnimationCurve out[3]);

  private:
    TransformCurves& curvesFor(std::string_view path);
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
    std::vector<TransformCurves> curves_;
};

namespace detail {

// Where content problems go: the load context (which names the entry) or the log.
struct ContentReport {
    std::function<void(const std::string&)> warn;
    std::function<void(const std::string&)> error;
};
// Defined with the asset factories in AnimatorController.cpp; `what` prefixes log lines when
// there is no load context ("AnimationClip 'Punch'").
ContentReport contentReport(AssetLoadContext* ctx, std::string what);
// `name` is used when the JSON has no "name".
std::shared_ptr<AnimationClip> clipFromJson(const JsonValue& json, const ContentReport& report,
                                            std::string name);

}  // namespace detail

}  // namespace engine
