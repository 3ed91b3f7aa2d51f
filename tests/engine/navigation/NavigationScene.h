#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "tests/support/EngineFixture.h"

#include <string>

namespace navigation_test {

// A surface object at the root of the scene, its shapes made under it.
engine::GameObject* MakeSurface(const std::string& name);
// A box collider of the given centre and size under parent.
engine::GameObject* MakeBlock(engine::GameObject* parent, const std::string& name, engine::Vector3 center,
                              engine::Vector3 size);
// A 20 × 1 × 20 floor whose top is at y = 0, under parent.
engine::GameObject* MakeFloor(engine::GameObject* parent);
// An object with a NavMeshAgent standing at feet.
engine::GameObject* MakeWalker(const std::string& name, engine::Vector3 feet);

// The length of the x-z part of a vector.
float Flat(engine::Vector3 v);

using NavigationTest = testing_support::EngineFixture;

} // namespace navigation_test
