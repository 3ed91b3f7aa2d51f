#pragma once

namespace engine {

class Collider;
class Collision;

// Behaviours implement these to hear of their object's colliders (and, on a
// body's object, of the body's colliders). Messages come after each fixed
// step, Stay once per step while the contact lasts; a collider leaving the
// world (disabled, its object deactivated or destroyed) raises the exits at
// once. They reach every live behaviour of an active object, enabled or not.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

} // namespace engine
