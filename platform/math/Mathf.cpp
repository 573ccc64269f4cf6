/*
 * Wraps angles, eases values, rounds and computes powers of two, with the larger helpers built on
 * the smaller ones. The angle versions first reduce the difference to the shorter way round, then
 * work on plain numbers, so their results are not wrapped back into one turn. Trigonometry, powers
 * and logarithms are computed in double and narrowed at the end. Nothing is remembered between
 * calls: the spring's velocity lives with the caller, who must pass the same variable each step.
 */
#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
// float -> int without undefined behaviour: saturate, NaN -> 0.
int saturateToInt(float f) {
    if (std::isnan(f)) return 0;
    // The bound is 2^31, which a float holds exactly; the largest int is not representable as a
    // float. Both bounds must be tested before the cast, which is undefined outside the int range.
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}
}  // namespace

int Mathf::Abs(int value) {
    // |INT_MIN| does not fit; keep it as it is (what two's complement negation gives).
    if (value == std::numeric_limits<int>::min()) return value;
    return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    // Starting from the first element instead of 0 keeps lists of only positive values right. A
    // NaN in first place stays, while later ones are passed over.
    float m = *values.begin();
    for (float v : values)
        if (v < m) m = v;
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values)
        if (v > m) m = v;
    return m;
}

int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values)
        if (v < m) m = v;
    return m;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values)
        if (v > m) m = v;
    return m;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Also works with a above b: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    if (a != b) return Clamp01((value - a) / (b - a));
    return 0.0f;
}

// From 350 to 10 the difference wraps to 20, so t = 0.5 gives 360, not 180.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself when it is within reach prevents overshoot and rounding residue: 9
    // towards 10 by 3 gives exactly 10.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float deltaAngle = DeltaAngle(current, target);
    // Within reach the target is returned as the caller wrote it. Otherwise it is moved to the
    // turn nearest current: 350 towards 10 by 5 aims at 370 and gives 355.
    if (-maxDelta < deltaAngle && deltaAngle < maxDelta) return target;
    target = current + deltaAngle;
    return MoveTowards(current, target, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Repeat leaves 0..360, so anything past half a turn is shorter the other way: 350 becomes
    // -10, while exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    // Floor, unlike truncation, wraps negative input upwards: -90 with length 360 gives -90 + 360
    // = 270. The clamp catches rounding that lands just outside the range.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One period is there and back, hence twice the length: PingPong(5, 3) is 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger operand. The Epsilon term keeps it above zero, so two
    // zeros pass the strict comparison.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The weight has zero slope at both ends: t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The lower limit keeps omega finite when smoothTime is 0 or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x, the spring's decay over this step; it is 1 when deltaTime
    // is 0.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;

    // Limits speed by limiting the distance the spring sees: maxSpeed 10 with smoothTime 0.5
    // allows 5. The target is then pulled in to match, which is why originalTo was saved for the
    // overshoot test.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    // Must be computed before the velocity is overwritten, since the new position depends on the
    // old velocity.
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        // The two tests agree once output has reached or passed the target. Rising from 0 to 10,
        // an output of 10.5 makes both true; falling, an output below the target makes both false.
        output = originalTo;
        currentVelocity = deltaTime != 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Aims at the equivalent angle nearest current, so the spring never takes the long way round.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float Mathf::Exp(float power) { return static_cast<float>(std::exp(static_cast<double>(power))); }
float Mathf::Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
float Mathf::Log(float f, float base) {
    // Dividing in double leaves a single rounding to float at the end.
    return static_cast<float>(std::log(static_cast<double>(f)) /
                              std::log(static_cast<double>(base)));
}
float Mathf::Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }
float Mathf::Sin(float radians) {
    return static_cast<float>(std::sin(static_cast<double>(radians)));
}
float Mathf::Cos(float radians) {
    return static_cast<float>(std::cos(static_cast<double>(radians)));
}
void Mathf::LibrarySinCos(double x, float& sin, float& cos) {
    double s = 0.0, c = 0.0;
    ::sincos(x, &s, &c);
    sin = static_cast<float>(s);
    cos = static_cast<float>(c);
}
float Mathf::Tan(float radians) {
    return static_cast<float>(std::tan(static_cast<double>(radians)));
}
float Mathf::Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
float Mathf::Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
float Mathf::Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
// Takes y first and uses both signs to pick the quadrant: Atan2(1, -1) is three quarters of pi.
float Mathf::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

float Mathf::Round(float f) {
    // Explicit half-to-even, independent of the floating-point rounding mode.
    if (!std::isfinite(f) || Abs(f) >= 8388608.0f) return f;  // already an integer
    float lower = std::floor(f);
    float fraction = f - lower;  // exact for floats below 2^23
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // An exact half: lower is even when half of it is whole. For -2.5, lower is -3, which is odd,
    // so the result is -2.
    float half = lower * 0.5f;
    bool lowerIsEven = std::floor(half) == half;
    return lowerIsEven ? lower : lower + 1.0f;
}

// Floor has to come first because the cast cuts towards zero: -1.5 must give -2, not -1.
int Mathf::FloorToInt(float f) { return saturateToInt(Floor(f)); }
int Mathf::CeilToInt(float f) { return saturateToInt(Ceil(f)); }
int Mathf::RoundToInt(float f) { return saturateToInt(Round(f)); }

bool Mathf::IsPowerOfTwo(int value) {
    // Unsigned, so subtracting 1 from 0 wraps instead of overflowing.
    auto v = static_cast<uint32_t>(value);
    return (v & (v - 1u)) == 0u;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // 2^30 is the largest power of two an int holds; without this limit the doubling below would
    // overflow.
    if (value > (1 << 30)) return 1 << 30;
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // For 5 the distances to 4 and 8 are 1 and 3, giving 4; for 6 they tie at 2, and the strict
    // test leaves 8.
    if (value - previous < next - value) return previous;
    return next;
}

}  // namespace engine
