#pragma once
#include "engine/graphics/Renderer.h"

namespace engine {

class Mesh;

// What the mesh renderers share. The box the mesh covers in the object's own space is the
// bounds of the mesh of the object's mesh filter when it has one with vertices; otherwise it is
// data the scene sets (localBounds), and until it is set the box is empty at the origin and the
// bounds are the plain renderer's point at the object.
class MeshBoundsRenderer : public Renderer {
public:
    Bounds localBounds() const;
    void localBounds(Bounds value) { Announce(localBounds_, value); }
    Bounds bounds() const override { return WorldBounds(localBounds()); }
    // The mesh of the object's mesh filter when it has vertices, else null.
    const Mesh* mesh() const;

private:
    Bounds localBounds_;
};

// A renderer of a static mesh.
class MeshRenderer : public MeshBoundsRenderer {};

// A renderer of a mesh deformed by bones.
class SkinnedMeshRenderer : public MeshBoundsRenderer {};

} // namespace engine
