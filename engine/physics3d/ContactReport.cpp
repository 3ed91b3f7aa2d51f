/*
 * Compares the touching collider pairs of one step with those of the step before and turns the
 * difference into messages. Update gathers Bullet's contact points into one Pair per two
 * colliders, swaps the list into pairs_, then sends enter, stay and exit. Forget ends the pairs of
 * a single collider between updates. Send delivers to both sides, using Seen to turn a collision
 * round for the second.
 */
#include "engine/physics3d/ContactReport.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsMessages.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SendToHandlers.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine::internal {
namespace {

// Points closer than this count as touching, so that a resting contact
// whose distance wavers around zero stays one contact.
constexpr float kTouchDistance = 0.01f;

// Order is ignored because the same two colliders may be listed either way round from one manifold
// or step to the next.
bool SamePair(const Collider* a1, const Collider* b1, const Collider* a2, const Collider* b2) {
    return (a1 == a2 && b1 == b2) || (a1 == b2 && b1 == a2);
}

// The behaviours that hear of a collider: those of its object, then those of
// its body's object when that is another one.
template <typename Handler, typename Call>
void Notify(Collider& self, Call&& call) {
    GameObject* own = self.gameObject();
    Rigidbody* body = self.attachedRigidbody();
    // Null when the body sits on the collider's own object, so that its handlers are not called
    // twice.
    GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    SendToHandlers<Handler>(own, call);
    SendToHandlers<Handler>(bodyObject, call);
}

} // namespace

// Pairs are stored as a sees them. For b everything with a direction is negated: a normal of (0,
// 1, 0) for a reaches b as (0, -1, 0).
Collision ContactReport::Seen(const Pair& pair, bool fromA) {
    if (fromA) return Collision(pair.b, pair.contacts, pair.relativeVelocity, pair.impulse);
    std::vector<ContactPoint> mirrored = pair.contacts;
    for (auto& c : mirrored) {
        c.normal = -c.normal;
        std::swap(c.thisCollider, c.otherCollider);
    }
    return Collision(pair.a, std::move(mirrored), -pair.relativeVelocity, -pair.impulse);
}

void ContactReport::Send(const Pair& pair, Phase phase) {
    // A collider that left the world as it was destroyed is still passed to
    // the exits: it lives until its teardown ends. Its own object's
    // behaviours hear of it while that object is active.
    Collider* a = phase == Phase::Exit ? pair.a : pair.aRef.get();
    Collider* b = phase == Phase::Exit ? pair.b : pair.bRef.get();
    // Handlers run between sends, so a collider may have gone since the pair was recorded; its Ref
    // is then null and the enter or stay is dropped.
    if (!a || !b) return;
    if (pair.trigger) {
        auto send = [phase](Collider& self, Collider& other) {
            Notify<ITriggerHandler>(self, [&](ITriggerHandler& h) {
                if (phase == Phase::Enter) h.OnTriggerEnter(other);
                else if (phase == Phase::Stay) h.OnTriggerStay(other);
                else h.OnTriggerExit(other);
            });
        };
        send(*a, *b);
        send(*b, *a);
        return;
    }
    auto send = [phase](Collider& self, const Collision& collision) {
        Notify<ICollisionHandler>(self, [&](ICollisionHandler& h) {
            if (phase == Phase::Enter) h.OnCollisionEnter(collision);
            else if (phase == Phase::Stay) h.OnCollisionStay(collision);
            else h.OnCollisionExit(collision);
        });
    };
    send(*a, Seen(pair, true));
    send(*b, Seen(pair, false));
}

void ContactReport::Update(PhysicsWorld& world) {
    std::vector<Pair> now;
    btDispatcher& dispatcher = *world.dynamics().getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > kTouchDistance) continue;
            Collider* a = world.ColliderOf(manifold.getBody0(), point.m_index0);
            Collider* b = world.ColliderOf(manifold.getBody1(), point.m_index1);
            if (!a || !b || a == b) continue;
            // Points of the same two colliders are merged into one pair, so each side gets one
            // message per step however many points touch.
            auto it = std::find_if(now.begin(), now.end(), [&](const Pair& q) { return SamePair(q.a, q.b, a, b); });
            if (it == now.end()) {
                // The first point found fixes which collider is a for the whole pair. One trigger
                // among the two makes it a trigger pair.
                Pair pair{a, b, a, b, a->isTrigger() || b->isTrigger(), {}, world.PreStepVelocity(*b) - world.PreStepVelocity(*a), {}};
                now.push_back(std::move(pair));
                it = std::prev(now.end());
            }
            // m_normalWorldOnB points from body 1 towards body 0.
            const bool aIsBody0 = it->a == a;
            // Normals must point from b to a. If a is body 1, Bullet's normal points away from a
            // and is flipped.
            const Vector3 normal = FromBt(point.m_normalWorldOnB) * (aIsBody0 ? 1.0f : -1.0f);
            // The two surfaces can be slightly apart or overlapping, so the point reported is
            // midway between them.
            const Vector3 at = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
            it->contacts.push_back({at, normal, point.getDistance(), it->a, it->b});
            // Sums the impulses along the normals, without friction: two points pushing up with 3
            // and 2 give (0, 5, 0).
            it->impulse += normal * point.getAppliedImpulse();
        }
    }
    // pairs_ holds the new list before any message goes out, so a Forget called from a handler
    // works on the current pairs.
    const std::vector<Pair> before = std::move(pairs_);
    pairs_ = std::move(now);
    auto find = [](const std::vector<Pair>& list, const Pair& pair) {
        return std::find_if(list.begin(), list.end(),
                            [&](const Pair& q) { return SamePair(q.a, q.b, pair.a, pair.b); }) != list.end();
    };
    // Messages may change the world: send from copies.
    const std::vector<Pair> current = pairs_;
    // With pairs AB and AC before and AC and CD now, AC gets stay, CD gets enter, and AB gets exit
    // in the loop after.
    for (const Pair& pair : current) Send(pair, find(before, pair) ? Phase::Stay : Phase::Enter);
    for (const Pair& pair : before)
        if (!find(current, pair)) Send(pair, Phase::Exit);
}

void ContactReport::Forget(Collider& collider) {
    std::vector<Pair> ended;
    // The pairs leave pairs_ before their exits are sent, so the next Update does not find them
    // there and end them again, and handlers cannot disturb the list being walked.
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a != &collider && pair.b != &collider) return false;
        ended.push_back(pair);
        return true;
    });
    for (const Pair& pair : ended) Send(pair, Phase::Exit);
}

} // namespace engine::internal
