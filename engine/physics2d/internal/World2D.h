#pragma once
#include "engine/math/Vector2.h"
#include "engine/physics2d/internal/ContactTracker2D.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
class Rigidbody2D;
}

namespace engine::internal {

// The engine's one Box2D world with the 2D physics settings: the colliders
// and bodies that take part, the transform sync around each step, the
// collision filter (layer matrix, ignored pairs, one-way platforms) and the
// contact messages. Created on first use, dropped by Physics2D::Reset.
class World2D final : b2ContactFilter, b2ContactListener {
public:
    static World2D& Get();
    // Null until something used 2D physics.
    static World2D* Find();
    static void Reset();

    World2D();
    ~World2D() override;

    b2World& world() { return world_; }

    void Add(Collider2D* collider);
    // Leaves the simulation; the colliders it touched get their exit messages
    // when `notify` is set.
    void Remove(Collider2D* collider, bool notify);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    // Brings the simulation in line with the scene: attachments, moved
    // transforms, changed shapes, mass of changed bodies. Runs before every
    // step and every query.
    void SyncTransforms();
    // One fixed step: sync, simulate, write bodies back to their transforms,
    // then deliver the trigger and collision messages of the step.
    void Simulate(float dt);

    // Whether two colliders may touch: different bodies, layers that collide,
    // a pair not ignored.
    bool ShouldCollide(const Collider2D* a, const Collider2D* b) const;
    // Contacts to re-check for both colliders (or every one, given null).
    void Refilter(const Collider2D* collider);

    Vector2 gravity() const { return gravity_; }
    void gravity(Vector2 value);
    // The layer collision matrix, kept symmetric; layers 0 to 31. Changes
    // take effect for existing contacts after Refilter(nullptr).
    bool LayersCollide(int32_t a, int32_t b) const;
    void LayersCollide(int32_t a, int32_t b, bool collide);
    void IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore);
    bool IsIgnored(const Collider2D* a, const Collider2D* b) const;
    void ForgetIgnored(const Collider2D* collider);

    // The velocity of b relative to a when the step's contact was solved.
    Vector2 RelativeVelocity(b2Contact* contact) const;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EndContact(b2Contact* contact) override;

    Vector2 gravity_{0.0f, -9.81f};
    b2World world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::array<uint32_t, 32> layerMasks_;
    std::set<std::pair<int32_t, int32_t>> ignored_;
    // Contacts a one-way platform lets pass for as long as they touch.
    std::unordered_set<b2Contact*> passing_;
    std::unordered_map<b2Contact*, b2Vec2> relativeVelocities_;
    ContactTracker2D tracker_;
};

} // namespace engine::internal
