/*
 * Implements the scalar helpers that are too long to be inline: rounding, angles, easing, powers
 * of two, noise and gamma curves. The angle functions all reduce to DeltaAngle, which picks the
 * short way round, and then reuse the linear versions. PerlinNoise reads a permutation table built
 * on first use; the other functions keep no state, and SmoothDamp leaves its velocity with the
 * caller.
 */
#include "engine/math/Mathf.h"

#include <array>

namespace engine::Mathf {

namespace {

template <class T>
T Extreme(std::span<const T> values, bool wantMin) {
    if (values.empty()) return T{};
    T best = values[0];
    for (T v : values)
        if (wantMin ? v < best : v > best) best = v;
    return best;
}

// float -> int32 with NaN and out-of-range values mapped to INT32_MIN, as x86 conversions do.
int ToInt(float f) {
    // Written as a negated test so that NaN, which fails both comparisons, lands here too. The
    // upper bound is exclusive because 2^31 is exact as a float while INT32_MAX is not.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

} // namespace

float Min(std::span<const float> values) { return Extreme(values, true); }
float Max(std::span<const float> values) { return Extreme(values, false); }
int Min(std::span<const int> values) { return Extreme(values, true); }
int Max(std::span<const int> values) { return Extreme(values, false); }

float Round(float f) {
    const float floor = std::floor(f);
    const float fraction = f - floor; // exact for every finite float
    if (fraction > 0.5f) return floor + 1.0f;
    if (fraction < 0.5f) return floor;
    // A tie goes to whichever neighbour is even. For -2.5 the floor is -3 and fmod gives -1, so
    // the result is -2.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int FloorToInt(float f) { return ToInt(std::floor(f)); }
int CeilToInt(float f) { return ToInt(std::ceil(f)); }
int RoundToInt(float f) { return ToInt(Round(f)); }

float DeltaAngle(float current, float target) {
    // From 10 to 350 Repeat gives 340, which becomes -20; from 350 to 10 it gives 20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// A negative maxDelta moves away from the target, as the early return is then never taken.
float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the result is target itself, not current + delta, so it may differ from current
    // by whole turns. Otherwise it is not wrapped: 359 towards 10 by 5 gives 364.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), which stays between 0 and 1 for any non-negative
    // deltaTime.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Stop at the target rather than pass it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Moves the target to the equivalent angle nearest to current, so the damping never takes the
    // long way round.
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                      deltaTime);
}

bool Approximately(float a, float b) {
    // The comparison is strict, so the Epsilon term is what makes 0 equal to 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

bool IsPowerOfTwo(int value) {
    const auto u = static_cast<std::uint32_t>(value);
    // Clearing the lowest set bit leaves zero when there was at most one. INT32_MIN passes as
    // well, its sign bit being the single one.
    return (u & (u - 1u)) == 0u;
}

int NextPowerOfTwo(int value) {
    // Subtracting first keeps exact powers unchanged. The shifts then fill every bit below the
    // highest: 5 becomes 4, then 7, then 8. For 0 the subtraction wraps to all ones and the final
    // add wraps back to 0.
    auto u = static_cast<std::uint32_t>(value) - 1u;
    u |= u >> 16;
    u |= u >> 8;
    u |= u >> 4;
    u |= u >> 2;
    u |= u >> 1;
    return static_cast<int>(u + 1u);
}

int ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8. The 64-bit differences cannot
    // overflow.
    return (static_cast<std::int64_t>(value) - previous < static_cast<std::int64_t>(next) - value) ? previous : next;
}

namespace {

// A fixed permutation of 0..255 (doubled to skip index wrapping), shuffled once with a
// constant-seeded LCG so the noise field is the same on every platform.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x2545F491u;
        // A Fisher-Yates shuffle; changing the constants or the loop order changes all noise
        // output.
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
        return p;
    }();
    return table;
}

// The lattice cell of f, wrapped into 0..255.
int Cell(float floor) {
    float wrapped = std::fmod(floor, 256.0f);
    // fmod keeps the sign of its input, so cell -1 becomes 255 and the pattern continues across
    // zero.
    if (wrapped < 0.0f) wrapped += 256.0f;
    return static_cast<int>(wrapped) & 255;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The improved-noise gradient set (the twelve cube edge directions) taken in the z = 0 plane.
float Gradient(int hash, float x, float y) {
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int xi = Cell(fx);
    const int yi = Cell(fy);
    x -= fx;
    y -= fy;
    const float u = Fade(x);
    const float v = Fade(y);
    // The sum is at most 510 and a + 1 at most 511, just inside the doubled table.
    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    const float bottom = LerpUnclamped(Gradient(p[a], x, y), Gradient(p[b], x - 1.0f, y), u);
    const float top = LerpUnclamped(Gradient(p[a + 1], x, y - 1.0f), Gradient(p[b + 1], x - 1.0f, y - 1.0f), u);
    // At whole-number coordinates the noise is 0 before this mapping, so the result there is 0.5.
    return Clamp01((LerpUnclamped(bottom, top, v) + 1.0f) * 0.5f);
}

float GammaToLinearSpace(float value) {
    // Negative values take this linear branch too, which keeps them away from pow.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

} // namespace engine::Mathf
