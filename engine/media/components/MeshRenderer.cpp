/*
 * Looks up the mesh filter's mesh on each call instead of caching it, so the bounds follow a
 * replaced mesh; the stored box is only the fallback.
 */
#include "engine/media/components/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/MeshFilter.h"

namespace engine {

const Mesh* MeshBoundsRenderer::mesh() const {
    const auto* filter = gameObject()->GetComponent<MeshFilter>();
    const Mesh* found = filter ? filter->sharedMesh().get() : nullptr;
    return found && !found->vertices().empty() ? found : nullptr;
}

Bounds MeshBoundsRenderer::localBounds() const {
    const Mesh* found = mesh();
    return found ? found->bounds() : localBounds_;
}

} // namespace engine
