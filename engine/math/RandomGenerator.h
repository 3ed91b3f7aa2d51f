#pragma once
#include <cstdint>

namespace engine {

// An xorshift128 pseudo-random generator with the engine's range rules. The shared
// engine::Random runs on one; code that must not disturb that shared sequence (shuffles)
// makes its own.
class RandomGenerator {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // Seeded from std::random_device, or after SeedUnseeded from that seed's sequence.
    RandomGenerator();
    explicit RandomGenerator(int seed) { InitState(seed); }

    // From now on every generator made without a seed takes the next number of this seed's
    // sequence as its own, so a seeded run that makes its generators in the same order
    // draws the same; a new engine goes back to the system's seeds. Any thread.
    static void SeedUnseeded(int seed);

    // The same seed always gives the same sequence, on every platform.
    void InitState(int seed);
    State state() const { return m_state; }
    void state(State value) { m_state = value; }

    std::uint32_t NextUInt();
    // In [0, 1], both ends included.
    float value();
    // In [min, max); min itself when max <= min.
    int Range(int min, int max);
    // In [min, max], both ends included; the bounds may come in either order.
    float Range(float min, float max);

private:
    State m_state;
};

} // namespace engine
