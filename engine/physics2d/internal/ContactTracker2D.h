#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/Collision2D.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace engine {
class Collider2D;
}

namespace engine::internal {

class World2D;

// Which pairs of colliders overlap (triggers) or touch (collisions) after
// each step, and the enter / stay / exit messages that follow from the
// previous step's pairs. Pairs are kept in the order of the colliders'
// creation, so messages come in the same order in every run.
class ContactTracker2D {
public:
    // Gathers this step's pairs from the world and delivers the messages.
    void Update(World2D& world);
    // A collider that leaves the simulation: its pairs end, with their exit
    // messages delivered now when `notify` is set.
    void Forget(Collider2D* collider, bool notify);
    void Clear() { pairs_.clear(); }

private:
    // Whether the pair collides (trigger pairs come first), then the ids of
    // its first and second collider.
    using Key = std::tuple<bool, int32_t, int32_t>;
    struct Pair {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        // Normals point from first to second; the velocity is second's relative to first's.
        std::vector<ContactPoint2D> contacts;
        Vector2 relativeVelocity;
    };
    enum class Phase { Enter, Stay, Exit };
    using Pairs = std::map<Key, Pair>;

    static void GatherTriggers(World2D& world, Pairs& out);
    static void GatherCollisions(World2D& world, Pairs& out);
    static Pair& Entry(Pairs& pairs, bool collision, Collider2D* a, Collider2D* b, bool& swapped);
    // Sends a pair's message to both sides; `first` and `second` stand for
    // the pair's colliders (a collider being torn down has no live Ref).
    static void Deliver(bool collision, Phase phase, const Pair& pair, Collider2D* first, Collider2D* second);
    static void Send(bool collision, Phase phase, Collider2D* own, Collider2D* other, const Pair& pair, bool ownIsFirst);

    Pairs pairs_;
};

} // namespace engine::internal
