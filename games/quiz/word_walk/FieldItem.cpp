/*
 * Reads a piece's size from its mesh's own bounds, or zero without a mesh.
 */
#include "games/quiz/word_walk/FieldItem.h"

#include "engine/media/Mesh.h"

namespace WordWalk {

engine::Vector2 FieldItem::MeshSize() const {
    if (!mesh || !mesh->sharedMesh()) return {0.0f, 0.0f};
    const engine::Vector3 size = mesh->sharedMesh()->bounds().size();
    return {size.x, size.y};
}

} // namespace WordWalk
