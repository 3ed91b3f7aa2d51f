/*
 * Supplies the building blocks of the navigation tests: surfaces, box colliders placed under them,
 * and agents. A surface is made first, because blocks and floors need it as their parent.
 */
#include "tests/engine/navigation/NavigationScene.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"

#include <cmath>

namespace navigation_test {

using namespace engine;

GameObject* MakeSurface(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<NavMeshSurface>();
    return go;
}

GameObject* MakeBlock(GameObject* parent, const std::string& name, Vector3 center, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->position(center);
    go->AddComponent<BoxCollider>()->size(size);
    return go;
}

GameObject* MakeFloor(GameObject* parent) {
    // Centre -0.5 plus half the height of 1 puts the top at 0, where the tests place their
    // walkers' feet.
    return MakeBlock(parent, "Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
}

GameObject* MakeWalker(const std::string& name, Vector3 feet) {
    GameObject* go = GameObject::Create(name);
    go->transform()->position(feet);
    go->AddComponent<NavMeshAgent>();
    return go;
}

float Flat(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

} // namespace navigation_test
