#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

// The engine's scalar math helpers, in single precision.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive float (a denormal).
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;

inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int value) { return value < 0 ? -value : value; }
// Zero counts as positive.
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
// Of a list; an empty list gives 0.
float Min(std::span<const float> values);
float Max(std::span<const float> values);
int Min(std::span<const int> values);
int Max(std::span<const int> values);
inline float Min(std::initializer_list<float> values) { return Min(std::span(values.begin(), values.size())); }
inline float Max(std::initializer_list<float> values) { return Max(std::span(values.begin(), values.size())); }
inline int Min(std::initializer_list<int> values) { return Min(std::span(values.begin(), values.size())); }
inline int Max(std::initializer_list<int> values) { return Max(std::span(values.begin(), values.size())); }

inline float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
inline int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
// Halves round to the even neighbour: Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2.
float Round(float f);
// The integer conversions give INT32_MIN for NaN and for values out of range.
int FloorToInt(float f);
int CeilToInt(float f);
int RoundToInt(float f);

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float power) { return std::exp(power); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

// t wrapped into [0, length].
inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}
// The shortest signed difference from current to target, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
// Critically damped approach of target; currentVelocity carries over between calls.
// The result never overshoots the target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime);
// Equal within a relative tolerance of 1e-6 (and a few denormals near zero).
bool Approximately(float a, float b);

// 0 passes the single-bit test and so counts as a power of two.
bool IsPowerOfTwo(int value);
// The smallest power of two >= value (0 for 0).
int NextPowerOfTwo(int value);
int ClosestPowerOfTwo(int value);

// Improved gradient noise, periodic every 256 units, on [0, 1].
float PerlinNoise(float x, float y);
// sRGB transfer curves.
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);

} // namespace engine::Mathf
