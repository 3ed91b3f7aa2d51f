#pragma once
#include "engine/core/Component.h"
#include "engine/media/Mesh.h"

#include <memory>

namespace engine {

// Holds the mesh that the object's mesh renderer draws; several objects may share one. A
// mesh set tells that the object's look changed; the mesh's own changes move its version.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void sharedMesh(std::shared_ptr<Mesh> value) {
        if (value == sharedMesh_) return;
        sharedMesh_ = std::move(value);
        LookChanged();
    }

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

} // namespace engine
