#pragma once
#include "engine/graphics/Renderer.h"

namespace engine {

// What the mesh renderers share. Headless there is no mesh to measure, so the box the mesh
// covers in the object's own space is data the scene sets (localBounds); until it is set the
// box is empty at the origin and the bounds are the plain renderer's point at the object.
class MeshBoundsRenderer : public Renderer {
public:
    Bounds localBounds() const { return localBounds_; }
    void localBounds(Bounds value) { localBounds_ = value; }
    Bounds bounds() const override { return WorldBounds(localBounds_); }

private:
    Bounds localBounds_;
};

// A renderer of a static mesh.
class MeshRenderer : public MeshBoundsRenderer {};

// A renderer of a mesh deformed by bones.
class SkinnedMeshRenderer : public MeshBoundsRenderer {};

} // namespace engine
