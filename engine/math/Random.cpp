#include "engine/math/Random.h"

#include "engine/core/EngineServices.h"

namespace engine::Random {

namespace {

// The shared generator, seeded from the system on first use, and the state it started from.
struct Shared {
    RandomGenerator generator;
    State launch = generator.state();
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

RandomGenerator& Generator() { return TheShared().generator; }

} // namespace

void InitState(int seed) { Generator().InitState(seed); }

void SeedAll(int seed) {
    // The shared generator is made first, from the system, so its launch state stays unseeded.
    InitState(seed);
    // Another stream of the seed, so that a shuffle's generator does not repeat the shared one.
    constexpr std::uint32_t kUnseededStream = 0x9E3779B9u;
    RandomGenerator::SeedUnseeded(static_cast<int>(static_cast<std::uint32_t>(seed) ^ kUnseededStream));
}
State state() { return Generator().state(); }
void state(State value) { Generator().state(value); }
void Reset() { Generator().state(TheShared().launch); }

float value() { return Generator().value(); }
int Range(int min, int max) { return Generator().Range(min, max); }
float Range(float min, float max) { return Generator().Range(min, max); }

Vector2 insideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float radius = Mathf::Sqrt(value());
    return {radius * Mathf::Cos(angle), radius * Mathf::Sin(angle)};
}

Vector3 onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float ring = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * Mathf::Cos(angle), ring * Mathf::Sin(angle), z};
}

Vector3 insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion rotation() {
    // Uniform over the unit 3-sphere from three uniform numbers.
    const float u1 = value();
    const float a = 2.0f * Mathf::PI * value();
    const float b = 2.0f * Mathf::PI * value();
    const float s1 = Mathf::Sqrt(1.0f - u1);
    const float s2 = Mathf::Sqrt(u1);
    return Quaternion::Normalize({s1 * Mathf::Sin(a), s1 * Mathf::Cos(a), s2 * Mathf::Sin(b), s2 * Mathf::Cos(b)});
}

Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin, float valueMax,
               float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}


namespace {

[[maybe_unused]] const bool randomRegistered =
    EngineServices::Register({.name = "Random", .order = 0, .reset = &Reset});

} // namespace

} // namespace engine::Random
