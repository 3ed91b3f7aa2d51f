#include "engine/math/RandomGenerator.h"

#include <random>

namespace engine {

RandomGenerator::RandomGenerator() { InitState(static_cast<int>(std::random_device{}())); }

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
