#pragma once

namespace engine {

class Collider2D;
class Collision2D;

namespace internal {
class ContactTracker2D;
}

// Implemented by behaviours that want the 2D physics messages of their
// object's colliders and of the colliders of their object's Rigidbody2D:
//     class Player : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
//         void OnCollisionEnter2D(const engine::Collision2D& c) override { ... }
//     };
// Messages come after each fixed step, to behaviours of active objects
// (disabled behaviours included); a collider that is disabled, destroyed or
// deactivated raises its exits at once.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;

protected:
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

private:
    friend class internal::ContactTracker2D;
};

} // namespace engine
