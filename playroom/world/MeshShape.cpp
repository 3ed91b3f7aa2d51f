/*
 * Builds single-colour scene objects from a shared mesh and provides the unit meshes that the
 * scale then shapes.
 */
#include "playroom/world/MeshShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/MeshFilter.h"
#include "engine/media/components/MeshRenderer.h"

namespace Zerezore3V {
namespace {

// Enough rings and segments for a sphere to read as round on a phone's screen.
constexpr int32_t kSphereRings = 8;
constexpr int32_t kSphereSegments = 12;

} // namespace

engine::GameObject* MeshShape::Make(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                                    engine::Vector3 scale) const {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Parented without keeping its world placement; the position and scale set next are local, so
    // they are read in the parent's space.
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->localPosition(at);
    go->transform()->localScale(scale);
    go->AddComponent<engine::MeshFilter>()->sharedMesh(mesh);
    // Each object gets a material of its own, so recolouring one leaves the others alone, while
    // the mesh is shared.
    auto material = std::make_shared<engine::Material>("Standard");
    material->color(color);
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial(std::move(material));
    return go;
}

std::shared_ptr<engine::Mesh> MeshShape::UnitBox() {
    return std::make_shared<engine::Mesh>(engine::Mesh::Box({1.0f, 1.0f, 1.0f}));
}

std::shared_ptr<engine::Mesh> MeshShape::UnitSphere() {
    // A radius of 0.5 gives a diameter of 1, so a scale of 2 makes the sphere 2 units wide, just
    // as it does with the box.
    return std::make_shared<engine::Mesh>(engine::Mesh::Sphere(0.5f, kSphereRings, kSphereSegments));
}

} // namespace Zerezore3V
