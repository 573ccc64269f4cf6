/*
 * Turns JSON clip entries into timelines and samples their curves at a given time. clipFromJson
 * reads the curves, then the events, then settles the length, and adds the events last, because
 * the length may come from the last key or event and decides which events are kept. A curve entry
 * passes through readCurves into BuildAxisCurves, which splits vector keys into three per-axis
 * curves. The sampling methods are const yet write mutable caches, so one clip must not be sampled
 * from two threads at once.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "platform/base/Json.h"

namespace engine {

// Compares keys ids instead of key times, so the costlier SameTimes runs only after an axis has
// been given other keys. The ids are refreshed together, since a change on one axis can alter the
// answer for the three.
bool TransformCurves::AxesTimes::check(const AnimationCurve (&axes)[3]) {
    if (axes[0].keysId() != ids[0] || axes[1].keysId() != ids[1] || axes[2].keysId() != ids[2]) {
        for (int i = 0; i < 3; ++i) ids[i] = axes[i].keysId();
        same = AnimationCurve::SameTimes(axes);
    }
    return same;
}

// Inlined into its two callers, which run for every bone a clip moves, every frame.
[[gnu::always_inline]] inline void TransformCurves::evaluate(const AnimationCurve (&axes)[3],
                                                             AxesTimes& times, float time,
                                                             float out[3]) const {
    // EvaluateAxes depends on the shared key times that check has just confirmed; axes keyed at
    // different times are evaluated one by one.
    if (times.check(axes)) {
        AnimationCurve::EvaluateAxes(axes, time, out);
        return;
    }
    for (int i = 0; i < 3; ++i) out[i] = axes[i].Evaluate(time);
}

Vector3 TransformCurves::positionAt(float time) const {
    float p[3];
    evaluate(position, positionTimes_, time, p);
    return {p[0], p[1], p[2]};
}

// Reuses work at two levels: unchanged angles return the last quaternion, otherwise just the
// changed axes get a new half turn before Euler combines the three. Going from (0, 90, 0) to (0,
// 91, 0) converts y alone.
Quaternion TransformCurves::rotationAt(float time) const {
    float angles[3];
    evaluate(rotation, rotationTimes_, time, angles);
    const float x = angles[0], y = angles[1], z = angles[2];
    // Bits are compared, not floats: a repeated NaN then matches itself and is cached, while 0.0
    // and -0.0 count as different.
    const uint32_t bits[3] = {std::bit_cast<uint32_t>(x), std::bit_cast<uint32_t>(y),
                              std::bit_cast<uint32_t>(z)};
    if (hasLast_ && bits[0] == lastAngles_[0] && bits[1] == lastAngles_[1] &&
        bits[2] == lastAngles_[2])
        return lastRotation_;
    for (int i = 0; i < 3; ++i)
        if (!hasLast_ || bits[i] != lastAngles_[i]) {
            // Without the hasLast_ test, a first angle of 0 would match the initial zero bits and
            // its half turn would never be computed.
            lastTurns_[i] = Quaternion::HalfTurn::Of(angles[i]);
            lastAngles_[i] = bits[i];
        }
    hasLast_ = true;
    lastRotation_ = Quaternion::Euler(lastTurns_[0], lastTurns_[1], lastTurns_[2]);
    return lastRotation_;
}

// Keeps the length finite and above 0, so code that divides by it stays defined: zero, negative,
// NaN and infinite input become 1. Events already added are not checked against the new length.
void AnimationClip::setLength(float seconds) {
    length_ = seconds > 0.0f && std::isfinite(seconds) ? seconds : 1.0f;
}

// upper_bound puts a new event behind those of equal time: adding 0.5 to events at 0.2, 0.5 and
// 0.9 inserts it at index 2.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// Appends an empty set when no path matches. The reference points into curves_, so it must be used
// before the next append can move it.
TransformCurves& AnimationClip::curvesFor(std::string_view path) {
    for (auto& c : curves_)
        if (c.path == path) return c;
    curves_.push_back(TransformCurves{});
    curves_.back().path = std::string(path);
    return curves_.back();
}

// Leaves the rotation side of the path alone, so separate position and rotation entries for one
// child meet in a single TransformCurves.
void AnimationClip::SetPositionCurves(std::string_view path, AnimationCurve x, AnimationCurve y,
                                      AnimationCurve z) {
    TransformCurves& c = curvesFor(path);
    c.hasPosition = true;
    c.position[0] = std::move(x);
    c.position[1] = std::move(y);
    c.position[2] = std::move(z);
}

void AnimationClip::SetRotationCurves(std::string_view path, AnimationCurve x, AnimationCurve y,
                                      AnimationCurve z) {
    TransformCurves& c = curvesFor(path);
    c.hasRotation = true;
    c.rotation[0] = std::move(x);
    c.rotation[1] = std::move(y);
    c.rotation[2] = std::move(z);
}

void AnimationClip::BuildAxisCurves(const std::vector<float>& times,
                                    const std::vector<Vector3>& values,
                                    CurveInterpolation interpolation,
                                    const std::vector<Vector3>& inTangents,
                                    const std::vector<Vector3>& outTangents,
                                    AnimationCurve out[3]) {
    // Surplus times or values are dropped. An index list is sorted rather than the keys, so that
    // value and tangents follow their time through the same k.
    const size_t n = std::min(times.size(), values.size());
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return times.at(a) < times.at(b); });
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Keyframe> keys(n);
        for (size_t i = 0; i < n; ++i) {
            size_t k = order.at(i);
            keys.at(i).time = times.at(k);
            keys.at(i).value = values.at(k)[axis];
            if (interpolation == CurveInterpolation::Tangents) {
                if (k < inTangents.size()) keys.at(i).inTangent = inTangents.at(k)[axis];
                if (k < outTangents.size()) keys.at(i).outTangent = outTangents.at(k)[axis];
            } else if (interpolation == CurveInterpolation::Constant) {
                // A step is expressed as an infinite slope leaving the key; the in tangent stays
                // at its default.
                keys.at(i).outTangent = std::numeric_limits<float>::infinity();
            }
        }
        if (interpolation == CurveInterpolation::Linear) {
            // The slope of a segment is shared by its two ends, which makes the cubic between them
            // straight. Values 1 and 3 at 0 s and 0.5 s give (3 - 1) / 0.5 = 4. Keys at the same
            // time get slope 0 instead of a division by zero, and writing i + 1 < n keeps an empty
            // list from wrapping below zero.
            for (size_t i = 0; i + 1 < n; ++i) {
                float dt = keys.at(i + 1).time - keys.at(i).time;
                float slope = dt > 0.0f ? (keys.at(i + 1).value - keys.at(i).value) / dt : 0.0f;
                keys.at(i).outTangent = slope;
                keys.at(i + 1).inTangent = slope;
            }
        }
        out[axis] = AnimationCurve(std::move(keys));
    }
}

namespace {

// May have written some components before it returns false, so the caller must drop the key then.
bool readVector(const JsonValue& v, Vector3& out) {
    if (!v.isArray() || v.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (!v.at(i).isNumber()) return false;
        out[static_cast<int>(i)] = v.at(i).asFloat();
    }
    return true;
}

// One "curves" entry: {"path", "property", "interpolation", "keys"}.
void readCurves(const JsonValue& c, size_t index, AnimationClip& clip,
                const detail::ContentReport& report, float& lastKeyTime) {
    const std::string where = "curve " + std::to_string(index);
    const std::string path = c.getString("path");
    if (path.empty()) {
        report.warn(where + " has no \"path\" (clips animate child transforms); skipped");
        return;
    }
    const std::string property = c.getString("property");
    if (property != "position" && property != "rotation") {
        report.warn(where + " (" + path + ") has property \"" + property +
                    "\"; expected \"position\" or \"rotation\"; skipped");
        return;
    }
    const std::string interp = c.getString("interpolation", "linear");
    CurveInterpolation mode = CurveInterpolation::Linear;
    if (interp == "tangents")
        mode = CurveInterpolation::Tangents;
    else if (interp == "constant")
        mode = CurveInterpolation::Constant;
    else if (interp != "linear")
        report.warn(where + " (" + path + ") has interpolation \"" + interp +
                    "\"; expected linear, tangents or constant; using linear");

    std::vector<float> times;
    std::vector<Vector3> values, ins, outs;
    size_t keyIndex = 0;
    // keyIndex also counts rejected keys, from 1, so a warning gives the key's place in the JSON.
    for (const JsonValue& key : c["keys"].items()) {
        ++keyIndex;
        float t = 0.0f;
        Vector3 value, in, out;
        bool ok = false;
        if (key.isArray()) {
            // Shorthand: [time, x, y, z].
            ok = key.size() == 4 && key.at(0).isNumber() && key.at(1).isNumber() &&
                 key.at(2).isNumber() && key.at(3).isNumber();
            if (ok) {
                t = key.at(0).asFloat();
                value = {key.at(1).asFloat(), key.at(2).asFloat(), key.at(3).asFloat()};
            }
        } else if (key.isObject()) {
            ok = key["time"].isNumber() && readVector(key["value"], value);
            t = key.getFloat("time");
            // An absent tangent is fine, but a malformed one rejects the whole key.
            if (ok && key.has("inTangent") && !readVector(key["inTangent"], in)) ok = false;
            if (ok && key.has("outTangent") && !readVector(key["outTangent"], out)) ok = false;
        }
        // NaN would pass t < 0, so isfinite has to catch it before it reaches the sort by time.
        if (!ok || t < 0.0f || !std::isfinite(t)) {
            report.warn(
                where + " (" + path + ") key " + std::to_string(keyIndex) +
                " is not {\"time\": t >= 0, \"value\": [x, y, z]} or [t, x, y, z]; skipped");
            continue;
        }
        // The four lists grow together, so that one index means the same key in each.
        times.push_back(t);
        values.push_back(value);
        ins.push_back(in);
        outs.push_back(out);
        // Carried across the clip's curve entries, for use as the length when the JSON gives none.
        lastKeyTime = std::max(lastKeyTime, t);
    }
    if (times.empty()) {
        report.warn(where + " (" + path + ") has no keys; skipped");
        return;
    }
    AnimationCurve axes[3];
    AnimationClip::BuildAxisCurves(times, values, mode, ins, outs, axes);
    if (property == "position")
        clip.SetPositionCurves(path, axes[0], axes[1], axes[2]);
    else
        clip.SetRotationCurves(path, axes[0], axes[1], axes[2]);
}

}  // namespace

std::shared_ptr<AnimationClip> detail::clipFromJson(const JsonValue& json,
                                                    const ContentReport& report, std::string name) {
    auto clip = std::make_shared<AnimationClip>(json.getString("name", name));
    if (!json.isObject()) {
        report.error("clip is not a JSON object");
        return clip;
    }
    clip->setLooping(json.getBool("loop", false));

    float lastKeyTime = 0.0f;
    size_t index = 0;
    for (const JsonValue& c : json["curves"].items())
        readCurves(c, index++, *clip, report, lastKeyTime);

    // Held back until the length is known.
    std::vector<AnimationEvent> events;
    float lastEventTime = 0.0f;
    index = 0;
    for (const JsonValue& e : json["events"].items()) {
        ++index;
        AnimationEvent ev;
        ev.functionName = e.getString("function");
        // The default of -1 makes a missing time fail the test that follows.
        ev.time = e.getFloat("time", -1.0f);
        if (ev.functionName.empty() || !e["time"].isNumber() || ev.time < 0.0f) {
            report.warn("event " + std::to_string(index) +
                        " needs \"time\" (seconds, >= 0) and \"function\"; skipped");
            continue;
        }
        ev.intParameter = e.getInt("int", 0);
        ev.floatParameter = e.getFloat("float", 0.0f);
        ev.stringParameter = e.getString("string");
        lastEventTime = std::max(lastEventTime, ev.time);
        events.push_back(std::move(ev));
    }

    // With the last key at 1.2 s and the last event at 1.5 s this gives 1.5. A valid "length"
    // replaces it even when shorter: with 1, the event at 1.5 s is dropped.
    float length = std::max(lastKeyTime, lastEventTime);
    if (json.has("length")) {
        length = json.getFloat("length", 0.0f);
        // Written as a negated comparison so that NaN fails it too.
        if (!json["length"].isNumber() || !(length > 0.0f)) {
            report.error("\"length\" must be a number of seconds above 0; using 1");
            length = 1.0f;
        }
    } else if (!(length > 0.0f)) {
        report.error("has no \"length\" and no key or event after 0 to take it from; using 1");
        length = 1.0f;
    }
    clip->setLength(length);
    for (auto& ev : events) {
        if (ev.time > clip->length()) {
            report.warn("event '" + ev.functionName + "' at " + std::to_string(ev.time) +
                        " s lies after the clip's end and never fires; skipped");
            continue;
        }
        clip->AddEvent(std::move(ev));
    }
    return clip;
}

// The name serves twice: in the log prefix and as the fallback name of the clip.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const JsonValue& json,
                                                       AssetLoadContext* ctx) {
    std::string name = json.getString("name");
    return detail::clipFromJson(json, detail::contentReport(ctx, "AnimationClip '" + name + "'"),
                                name);
}

}  // namespace engine
