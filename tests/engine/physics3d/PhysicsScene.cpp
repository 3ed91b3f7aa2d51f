/*
 * Builds the simple objects the physics tests share and turns contact messages into journal text.
 * MakeBox and MakeBall both go through Place, which names and positions the object and adds a
 * Rigidbody on request, and then attach their collider. An object made without a body is not moved
 * by the simulation.
 */
#include "tests/engine/physics3d/PhysicsScene.h"

#include "tests/support/SceneBuilders.h"

namespace physics_test {

using namespace engine;
using testing_support::Journal;

void ContactRecorder::Note(const std::string& message, Collider& other) {
    Journal::Add(name() + "." + message + "(" + other.name() + ")");
}

void ContactRecorder::Keep(const std::string& message, const Collision& collision) {
    // A collision without a game object is noted with empty brackets.
    Journal::Add(name() + "." + message + "(" + (collision.gameObject() ? collision.gameObject()->name() : "") + ")");
    // Stays and exits leave only their journal line; an enter is also copied, so a test can read
    // its contacts after the handler has returned.
    if (message == "OnCollisionEnter") enters.push_back(collision);
}

namespace {

GameObject* Place(const std::string& name, Vector3 position, bool body) {
    GameObject* go = GameObject::Create(name);
    go->transform()->position(position);
    if (body) go->AddComponent<Rigidbody>();
    return go;
}

} // namespace

GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size, bool body) {
    GameObject* go = Place(name, position, body);
    go->AddComponent<BoxCollider>()->size(size);
    return go;
}

GameObject* MakeBall(const std::string& name, Vector3 position, float radius, bool body) {
    GameObject* go = Place(name, position, body);
    go->AddComponent<SphereCollider>()->radius(radius);
    return go;
}

GameObject* MakeFloor() { return MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}); }

std::vector<std::string> Seen(const std::string& text) { return Journal::Matching(text); }

} // namespace physics_test
