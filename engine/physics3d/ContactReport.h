#pragma once
#include "engine/core/Ref.h"
#include "engine/physics3d/Collision.h"

#include <vector>

namespace engine {

class Collider;

namespace internal {

class PhysicsWorld;

// Which collider pairs touch, step after step, and the trigger and collision
// messages that follow from the changes.
class ContactReport {
public:
    // After a step: enter for new pairs, stay for lasting ones, exit for ended ones.
    void Update(PhysicsWorld& world);
    // The collider leaves the world: the exits of its pairs go out now.
    void Forget(Collider& collider);
    void Clear() { pairs_.clear(); }

private:
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        Ref<Collider> aRef;
        Ref<Collider> bRef;
        bool trigger = false;
        // Seen from a: normals point from b towards a.
        std::vector<ContactPoint> contacts;
        Vector3 relativeVelocity;  // b's velocity minus a's
        Vector3 impulse;           // applied to a
    };
    enum class Phase { Enter, Stay, Exit };

    static void Send(const Pair& pair, Phase phase);
    static Collision Seen(const Pair& pair, bool fromA);

    std::vector<Pair> pairs_;
};

} // namespace internal
} // namespace engine
