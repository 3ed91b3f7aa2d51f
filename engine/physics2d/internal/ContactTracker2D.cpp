/*
 * Turns the overlaps and contacts of one physics step into enter, stay and exit calls on the
 * handlers of both colliders. Update builds a fresh sorted map of pairs from the world, merges it
 * with the map kept in pairs_ from the step before, and queues one message per pair before any
 * handler runs. Forget ends the pairs of a single collider outside that cycle. Both routes finish
 * in Deliver, which calls Send once per side with the data turned to that side's view. Handlers
 * may change the simulation, so the queue and the Refs are checked again as delivery goes on.
 */
#include "engine/physics2d/internal/ContactTracker2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/Fixtures2D.h"
#include "engine/physics2d/internal/World2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>

#include <utility>

namespace engine::internal {

// Orders the two colliders by instance id, so a pair has one key whichever way round it is found.
// Ids 12 and 7 give the key (collision, 7, 12) with swapped set to true, and the caller must then
// flip its normals and velocity.
ContactTracker2D::Pair& ContactTracker2D::Entry(Pairs& pairs, bool collision, Collider2D* a, Collider2D* b,
                                                bool& swapped) {
    swapped = a->GetInstanceID() > b->GetInstanceID();
    if (swapped) std::swap(a, b);
    auto [it, inserted] = pairs.try_emplace(Key{collision, a->GetInstanceID(), b->GetInstanceID()});
    if (inserted) {
        it->second.first = a;
        it->second.second = b;
    }
    return it->second;
}

void ContactTracker2D::GatherTriggers(World2D& world, Pairs& out) {
    // Box2D leaves out pairs of static and kinematic bodies: the overlaps of
    // every trigger are queried instead, whatever the bodies.
    for (Collider2D* trigger : world.colliders()) {
        if (!trigger->isTrigger()) continue;
        for (b2Fixture* f : trigger->fixtures_) {
            // A disabled body has no proxies in the broad phase, so its fixtures have no current
            // box to query with.
            if (!f->GetBody()->IsEnabled()) continue;
            FixtureList candidates;
            world.world().QueryAABB(&candidates, f->GetAABB(0));
            for (b2Fixture* g : candidates.found) {
                Collider2D* other = ColliderOf(g);
                // The query also returns the trigger's own fixtures, and ShouldCollide drops those
                // because both colliders are the same.
                if (!world.ShouldCollide(trigger, other)) continue;
                // The query compares bounding boxes only, so the real shapes are tested before the
                // pair counts as overlapping.
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                bool swapped = false;
                // Two triggers that overlap find each other from both sides, and a collider may
                // have several fixtures. Entry maps all these hits to one key, so the pair is
                // recorded once.
                Entry(out, false, trigger, other, swapped);
            }
        }
    }
}

void ContactTracker2D::GatherCollisions(World2D& world, Pairs& out) {
    for (b2Contact* c = world.world().GetContactList(); c; c = c->GetNext()) {
        // Sensor contacts belong to GatherTriggers. A contact that PreSolve disabled for a one-way
        // platform is skipped too, so passing through it sends no collision messages.
        if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
            continue;
        bool swapped = false;
        Pair& pair = Entry(out, true, ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()), swapped);
        // Box2D's normal runs from fixture A to fixture B. When Entry swapped the pair, A is the
        // second collider, so normal and velocity are negated to keep the first-to-second rule.
        const float sign = swapped ? -1.0f : 1.0f;
        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        for (int32 i = 0; i < c->GetManifold()->pointCount; ++i)
            pair.contacts.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal) * sign, manifold.separations[i]});
        // Colliders made of several pieces can have several contacts: their points add up in one
        // Pair, while the velocity is that of the last contact visited.
        pair.relativeVelocity = world.RelativeVelocity(c) * sign;
    }
}

void ContactTracker2D::Update(World2D& world) {
    Pairs current;
    GatherTriggers(world, current);
    GatherCollisions(world, current);

    struct Message {
        bool collision;
        Phase phase;
        Pair pair;
    };
    std::vector<Message> messages;
    auto was = pairs_.begin();
    auto now = current.begin();
    while (was != pairs_.end() || now != current.end()) {
        // Both maps are sorted by key, so one walk compares them. With old pairs {A, B} and new
        // pairs {B, C}, A is smaller than B and exits, B is in both and stays, and C is left over
        // and enters.
        if (now == current.end() || (was != pairs_.end() && was->first < now->first)) {
            Pair ended = was->second;
            // An ended pair has no current points, so its exit carries none, but it keeps the last
            // stored relative velocity.
            ended.contacts.clear();
            messages.push_back({std::get<0>(was->first), Phase::Exit, std::move(ended)});
            ++was;
        } else if (was == pairs_.end() || now->first < was->first) {
            messages.push_back({std::get<0>(now->first), Phase::Enter, now->second});
            ++now;
        } else {
            messages.push_back({std::get<0>(now->first), Phase::Stay, now->second});
            ++was;
            ++now;
        }
    }
    // Replaced before any handler runs: a handler that removes a collider ends up in Forget, which
    // must edit the new pairs. The queue holds its own copies, so that edit cannot disturb the
    // loop below.
    pairs_ = std::move(current);

    for (const Message& m : messages) {
        Collider2D* first = m.pair.first.get();
        Collider2D* second = m.pair.second.get();
        if (!first || !second) continue;
        // A handler may have taken one of them out of the simulation already (and sent its exit).
        if (m.phase != Phase::Exit && (!first->registered_ || !second->registered_)) continue;
        Deliver(m.collision, m.phase, m.pair, first, second);
    }
}

void ContactTracker2D::Forget(Collider2D* collider, bool notify) {
    const int32_t id = collider->GetInstanceID();
    std::vector<std::pair<Key, Pair>> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (std::get<1>(it->first) == id || std::get<2>(it->first) == id) {
            // All matching pairs leave the map before the first exit is sent, so a handler that
            // calls back into the tracker cannot invalidate the iterator or end the same pair
            // twice.
            ended.emplace_back(it->first, std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (!notify) return;
    for (auto& [key, pair] : ended) {
        // The collider may be in its teardown, its Ref already false.
        Collider2D* first = std::get<1>(key) == id ? collider : pair.first.get();
        Collider2D* second = std::get<2>(key) == id ? collider : pair.second.get();
        if (!first || !second) continue;
        pair.contacts.clear();
        Deliver(std::get<0>(key), Phase::Exit, pair, first, second);
    }
}

void ContactTracker2D::Deliver(bool collision, Phase phase, const Pair& pair, Collider2D* first, Collider2D* second) {
    Send(collision, phase, first, second, pair, true);
    Send(collision, phase, second, first, pair, false);
}

void ContactTracker2D::Send(bool collision, Phase phase, Collider2D* own, Collider2D* other, const Pair& pair,
                            bool ownIsFirst) {
    // The behaviours of the collider's object, then of its body's object.
    std::vector<std::pair<Ref<Component>, ICollisionHandler2D*>> handlers;
    auto collect = [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (ICollisionHandler2D* h : go->GetComponents<ICollisionHandler2D>())
            handlers.emplace_back(dynamic_cast<Component*>(h), h);
    };
    collect(own->gameObject());
    // A body on the collider's own object is not collected again, or its handlers would get each
    // message twice.
    if (Rigidbody2D* body = own->attachedRigidbody(); body && body->gameObject() != own->gameObject())
        collect(body->gameObject());
    if (handlers.empty()) return;

    // Stored from first to second; the receiver's view is from the other towards itself.
    const float sign = ownIsFirst ? -1.0f : 1.0f;
    std::vector<ContactPoint2D> contacts = pair.contacts;
    for (ContactPoint2D& c : contacts) c.normal = c.normal * sign;
    // The stored velocity is second's relative to first's. For the first collider -sign is +1 and
    // it stays as it is, for the second it is negated, so each side sees the other's motion
    // relative to itself.
    const Collision2D collision2D(other, own, std::move(contacts), pair.relativeVelocity * -sign);

    const Ref<Collider2D> otherRef(other);
    // Forget may pass a collider whose Ref is already false. Only one that was alive at the start
    // and is lost during the loop stops the remaining calls.
    const bool otherAlive = other->IsAlive();
    for (auto& [ref, handler] : handlers) {
        if (otherAlive && !otherRef) return;
        // An earlier handler may have destroyed this component or deactivated its object, so both
        // are checked right before the call.
        if (!ref || !ref->gameObject()->activeInHierarchy()) continue;
        if (!collision) {
            if (phase == Phase::Enter) handler->OnTriggerEnter2D(other);
            else if (phase == Phase::Stay) handler->OnTriggerStay2D(other);
            else handler->OnTriggerExit2D(other);
        } else {
            if (phase == Phase::Enter) handler->OnCollisionEnter2D(collision2D);
            else if (phase == Phase::Stay) handler->OnCollisionStay2D(collision2D);
            else handler->OnCollisionExit2D(collision2D);
        }
    }
}

} // namespace engine::internal
