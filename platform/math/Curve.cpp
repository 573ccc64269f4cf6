/*
 * Keeps keys in time order and computes the curve's value between them. Every path that adds,
 * removes or sorts keys ends in keysChanged, which renews the id and the zero flag that lets
 * Evaluate skip all work. Otherwise evaluateKeys deals with times at or beyond the end keys, finds
 * the segment through the remembered index, and blends its two keys with the Hermite cubic. That
 * index is written even by const calls, so threads sharing one curve object need their own
 * locking.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine {

namespace {

// Strict, so keys with equal times count as equivalent and the stable sort leaves them in their
// given order.
bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Shared by all curves, and atomic so that curves built on different threads get different ids. It
// is incremented before use, so the first id is 1 and 0 stays free for empty curves.
std::atomic<uint64_t> lastKeysId{0};

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    if (!std::is_sorted(keys_.begin(), keys_.end(), earlier))
        std::stable_sort(keys_.begin(), keys_.end(), earlier);
    keysChanged();
}

AnimationCurve::AnimationCurve(AnimationCurve&& other) noexcept
    : keys_(std::move(other.keys_)),
      keysId_(other.keysId_),
      zero_(other.zero_),
      nextHint_(other.nextHint_) {
    // The id went along with the keys, so the source must drop its own id, flag and index to match
    // its emptied list.
    other.clear();
}

AnimationCurve& AnimationCurve::operator=(AnimationCurve&& other) noexcept {
    // Without this test a self-move would reach clear and lose the keys.
    if (this == &other) return *this;
    keys_ = std::move(other.keys_);
    keysId_ = other.keysId_;
    zero_ = other.zero_;
    nextHint_ = other.nextHint_;
    other.clear();
    return *this;
}

void AnimationCurve::clear() {
    keys_.clear();
    keysId_ = 0;
    zero_ = true;
    // 1 is the lowest usable index, since keyAfter reads the key before it.
    nextHint_ = 1;
}

void AnimationCurve::keysChanged() {
    keysId_ = keys_.empty() ? 0 : ++lastKeysId;
    // A step holds its left key's value, so on a curve of zeros it is as flat as a zero slope.
    auto zeroOrStep = [](float slope) { return slope == 0.0f || !std::isfinite(slope); };
    // The bits are compared so that a value of -0 does not count: Evaluate would return +0 for it.
    // An empty list passes, which matches its result of 0.
    zero_ = std::all_of(keys_.begin(), keys_.end(), [&](const Keyframe& k) {
        return std::bit_cast<uint32_t>(k.value) == 0 && zeroOrStep(k.inTangent) &&
               zeroOrStep(k.outTangent);
    });
}

size_t AnimationCurve::keyAfterMoved(float time) const {
    // There is one, and one before it; keyAfter found the last one stale.
    size_t next = nextHint_;
    const size_t n = keys_.size();
    // Tries the following segment before searching. With keys at 0, 1, 2, 3 and index 1, time 1.5
    // lies between keys 1 and 2, so next becomes 2. The size check also covers an index left too
    // high by a removed key.
    if (next + 1 < n && keys_[next + 1].time > time && !(keys_[next].time > time))
        ++next;
    else
        next = static_cast<size_t>(
            std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), earlier) -
            keys_.begin());
    nextHint_ = next;
    return next;
}

float AnimationCurve::evaluateKeys(float time) const {
    if (keys_.empty()) return 0.0f;
    // Negated so that a NaN time returns the first value here and never reaches the search.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (!(time < keys_.back().time)) return keys_.back().value;

    const size_t next = keyAfter(time);
    const Keyframe& rhs = keys_[next];
    const Keyframe& lhs = keys_[next - 1];
    float dx = rhs.time - lhs.time;
    float t = 0.0f;
    float m0 = 0.0f;
    float m1 = 0.0f;
    if (dx != 0.0f) {
        t = (time - lhs.time) / dx;
        // Slopes are per unit time but the cubic runs over t in 0..1, so they are scaled by the
        // segment's length: slope 5 over 2 units gives 10.
        m0 = lhs.outTangent * dx;
        m1 = rhs.inTangent * dx;
    }
    if (!std::isfinite(m0) || !std::isfinite(m1)) return lhs.value;
    return detail::hermite(detail::hermiteWeightsAt(t), lhs.value, m0, m1, rhs.value);
}

bool AnimationCurve::SameTimes(const AnimationCurve (&axes)[3]) {
    const std::vector<Keyframe>& first = axes[0].keys_;
    for (int i = 1; i < 3; ++i) {
        const std::vector<Keyframe>& other = axes[i].keys_;
        if (other.size() != first.size()) return false;
        for (size_t k = 0; k < first.size(); ++k)
            if (std::bit_cast<uint32_t>(other[k].time) != std::bit_cast<uint32_t>(first[k].time))
                return false;
    }
    return true;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one; only that key needs checking for an equal
    // time.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, earlier);
    if (at != keys_.end() && at->time == key.time) return -1;
    // Inserting can reallocate the list, so the index is computed from the iterator that insert
    // returns.
    at = keys_.insert(at, key);
    const int index = static_cast<int>(at - keys_.begin());
    keysChanged();
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve key index");
    keys_.erase(keys_.begin() + index);
    keysChanged();
}

const Keyframe& AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length()) throw std::out_of_range("AnimationCurve key index");
    return keys_[static_cast<size_t>(index)];
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // From (0, 0) to (2, 10) the slope is 5. The outward slopes can stay 0, as the curve is
    // constant beyond its end keys.
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, tangent),
                          Keyframe(timeEnd, valueEnd, tangent, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f),
                          Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

// Both keys carry the same value, so equal or reversed times give the same constant curve.
AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f),
                          Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

}  // namespace engine
