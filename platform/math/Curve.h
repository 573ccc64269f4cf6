#pragma once
// Keyframed float curves: cubic Hermite between keys, constant outside the key range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit time) arriving at and leaving the key. An infinite slope on either
    // side of a segment makes it a step: the segment holds its left key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are sorted by time (stable: keys sharing a time keep their order).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(const AnimationCurve&) = default;
    AnimationCurve& operator=(const AnimationCurve&) = default;
    // The curve moved from is left empty.
    AnimationCurve(AnimationCurve&& other) noexcept;
    AnimationCurve& operator=(AnimationCurve&& other) noexcept;

    // 0 for an empty curve, the key's value for a single key, the first or last key's value
    // before or after the keys.
    float Evaluate(float time) const { return zero_ ? 0.0f : evaluateKeys(time); }

    // Inserts in time order and returns the new key's index, or -1 (and adds nothing) when a key
    // already sits at that time. AddKey(time, value) adds flat tangents.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Throws std::out_of_range for a bad index.
    void RemoveKey(int index);
    const Keyframe& operator[](int index) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // A straight line; a single key when timeStart == timeEnd.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends; a single key when timeStart == timeEnd.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Whether Evaluate gives +0 for every time: every key's value is +0 and every slope is
    // zero or a step, so each term of a segment's cubic is a zero and the last one +0.
    bool isZero() const { return zero_; }

    // Names this set of keys: curves with the same id hold the same keys (copies of one
    // another); any change of keys gives a new id. 0 for no keys.
    uint64_t keysId() const { return keysId_; }
    // Whether the three curves' keys sit at the same times, bit for bit (a vector's axes).
    static bool SameTimes(const AnimationCurve (&axes)[3]);
    // Evaluates three curves whose keys sit at the same times (SameTimes), sharing the key
    // search and the cubic's weights: out[i] is axes[i].Evaluate(time), bit for bit.
    static void EvaluateAxes(const AnimationCurve (&axes)[3], float time, float out[3]);

  private:
    float evaluateKeys(float time) const;
    // The key after `time`, for a time strictly inside the keys: the last one found, or the
    // one after it, else a search.
    size_t keyAfter(float time) const {
        const size_t next = nextHint_;
        if (next < keys_.size() && keys_[next].time > time && !(keys_[next - 1].time > time))
            return next;
        return keyAfterMoved(time);
    }
    size_t keyAfterMoved(float time) const;
    void keysChanged();
    void clear();

    std::vector<Keyframe> keys_;
    uint64_t keysId_ = 0;
    bool zero_ = true;
    // The key after the segment the last evaluation fell in: a playing clip mostly asks for
    // the same segment again or the next one.
    mutable size_t nextHint_ = 1;
};

namespace detail {

// The cubic Hermite weights of the two values and the two tangents at t.
struct HermiteWeights {
    float a, b, c, d;
};

inline HermiteWeights hermiteWeightsAt(float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return {2.0f * t3 - 3.0f * t2 + 1.0f, t3 - 2.0f * t2 + t, t3 - t2, -2.0f * t3 + 3.0f * t2};
}

inline float hermite(const HermiteWeights& w, float p0, float m0, float m1, float p1) {
    return w.a * p0 + w.b * m0 + w.c * m1 + w.d * p1;
}

}  // namespace detail

// Inline: the animator evaluates a few of these for every bone it moves, every frame.
inline void AnimationCurve::EvaluateAxes(const AnimationCurve (&axes)[3], float time,
                                         float out[3]) {
    // The steps of evaluateKeys, with the branches on times and the weights taken once.
    const std::vector<Keyframe>& keys = axes[0].keys_;
    if (keys.empty()) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    if (!(time > keys.front().time)) {
        for (int i = 0; i < 3; ++i) out[i] = axes[i].keys_.front().value;
        return;
    }
    if (!(time < keys.back().time)) {
        for (int i = 0; i < 3; ++i) out[i] = axes[i].keys_.back().value;
        return;
    }
    const size_t next = axes[0].keyAfter(time);
    const float dx = keys[next].time - keys[next - 1].time;
    const float t = dx != 0.0f ? (time - keys[next - 1].time) / dx : 0.0f;
    const detail::HermiteWeights w = detail::hermiteWeightsAt(t);
    for (int i = 0; i < 3; ++i) {
        if (axes[i].zero_) {
            out[i] = 0.0f;
            continue;
        }
        const Keyframe& lhs = axes[i].keys_[next - 1];
        const Keyframe& rhs = axes[i].keys_[next];
        float m0 = 0.0f;
        float m1 = 0.0f;
        if (dx != 0.0f) {
            m0 = lhs.outTangent * dx;
            m1 = rhs.inTangent * dx;
        }
        out[i] = !std::isfinite(m0) || !std::isfinite(m1)
                     ? lhs.value
                     : detail::hermite(w, lhs.value, m0, m1, rhs.value);
    }
}

}  // namespace engine
