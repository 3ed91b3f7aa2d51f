#include "engine/math/RandomGenerator.h"

#include "engine/core/EngineServices.h"

#include <mutex>
#include <optional>
#include <random>

namespace engine {
namespace {

// Where the generators made without a seed take theirs: the system, or a seeded sequence.
struct UnseededSeeds {
    std::mutex mutex;
    std::optional<RandomGenerator> sequence;
};

UnseededSeeds& Seeds() {
    static UnseededSeeds seeds;
    return seeds;
}

int NextUnseededSeed() {
    UnseededSeeds& seeds = Seeds();
    std::lock_guard lock(seeds.mutex);
    return static_cast<int>(seeds.sequence ? seeds.sequence->NextUInt() : std::random_device{}());
}

// A new engine's generators take their seeds from the system again.
void BackToSystemSeeds() {
    UnseededSeeds& seeds = Seeds();
    std::lock_guard lock(seeds.mutex);
    seeds.sequence.reset();
}

[[maybe_unused]] const bool seedsRegistered =
    EngineServices::Register({.name = "RandomGenerator seeds", .reset = &BackToSystemSeeds});

} // namespace

RandomGenerator::RandomGenerator() { InitState(NextUnseededSeed()); }

void RandomGenerator::SeedUnseeded(int seed) {
    UnseededSeeds& seeds = Seeds();
    std::lock_guard lock(seeds.mutex);
    seeds.sequence.emplace(seed);
}

void RandomGenerator::InitState(int seed) {
    // Each word from the one before, with the multiplier of the classic Mersenne Twister seeding.
    constexpr std::uint32_t kMultiplier = 1812433253u;
    m_state.s0 = static_cast<std::uint32_t>(seed);
    m_state.s1 = m_state.s0 * kMultiplier + 1u;
    m_state.s2 = m_state.s1 * kMultiplier + 1u;
    m_state.s3 = m_state.s2 * kMultiplier + 1u;
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t t = m_state.s0 ^ (m_state.s0 << 11);
    m_state.s0 = m_state.s1;
    m_state.s1 = m_state.s2;
    m_state.s2 = m_state.s3;
    m_state.s3 = m_state.s3 ^ (m_state.s3 >> 19) ^ t ^ (t >> 8);
    return m_state.s3;
}

float RandomGenerator::value() {
    constexpr std::uint32_t kMantissa = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & kMantissa) / static_cast<float>(kMantissa);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float RandomGenerator::Range(float min, float max) {
    // Weighted so that t = 0 and t = 1 give the bounds exactly.
    const float t = value();
    return t * max + (1.0f - t) * min;
}

} // namespace engine
