/*
 * Builds a scene object from a fresh box mesh and a fresh Standard material, so changing one box's
 * material leaves the others alone.
 */
#include "games/quiz/word_walk/DrawnBox.h"

#include "engine/graphics/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/MeshFilter.h"
#include "engine/media/components/MeshRenderer.h"

#include <memory>

namespace WordWalk {

engine::GameObject* DrawnBox(const std::string& name, engine::Transform* parent, engine::Vector3 size) {
    engine::GameObject* made = engine::GameObject::Create(name);
    // False keeps the local pose, so the box takes its place relative to the parent.
    if (parent) made->transform()->SetParent(parent, false);
    made->AddComponent<engine::MeshFilter>()->sharedMesh(std::make_shared<engine::Mesh>(engine::Mesh::Box(size)));
    made->AddComponent<engine::MeshRenderer>()->material(std::make_shared<engine::Material>("Standard"));
    return made;
}

} // namespace WordWalk
