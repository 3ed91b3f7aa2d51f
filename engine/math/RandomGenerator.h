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

    // Seeded from std::random_device.
    RandomGenerator();
    explicit RandomGenerator(int seed) { InitState(seed); }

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
