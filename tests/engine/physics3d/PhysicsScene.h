#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/PhysicsMessages.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace physics_test {

// Records the trigger and collision messages of its object in the Journal as
// "<object>.<Message>(<other object>)" and keeps the collisions it was given.
class ContactRecorder : public engine::MonoBehaviour, public engine::ITriggerHandler, public engine::ICollisionHandler {
public:
    void OnTriggerEnter(engine::Collider& other) override { Note("OnTriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("OnTriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("OnTriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Keep("OnCollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Keep("OnCollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Keep("OnCollisionExit", c); }

    std::vector<engine::Collision> enters;

private:
    void Note(const std::string& message, engine::Collider& other);
    void Keep(const std::string& message, const engine::Collision& collision);
};

// Objects with one collider each, made at the root of the active scene.
engine::GameObject* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector3 size, bool body = false);
engine::GameObject* MakeBall(const std::string& name, engine::Vector3 position, float radius, bool body = false);
// A 20 × 1 × 20 box whose top is at y = 0.
engine::GameObject* MakeFloor();

// The journal entries that contain the text.
std::vector<std::string> Seen(const std::string& text);

using PhysicsTest = testing_support::EngineFixture;

} // namespace physics_test
