#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Mesh;
class Transform;
} // namespace engine

namespace Zerezore3V {

// The room's solid pieces: an object under the parent, at a local position and scale,
// that draws the mesh in one colour.
struct MeshShape {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Color color;

    engine::GameObject* Make(const std::string& name, engine::Transform* parent, engine::Vector3 at,
                             engine::Vector3 scale) const;

    // A unit cube and a sphere of unit diameter, to be scaled into shape.
    static std::shared_ptr<engine::Mesh> UnitBox();
    static std::shared_ptr<engine::Mesh> UnitSphere();
};

} // namespace Zerezore3V
