/*
 * Gathers the shapes under an object as world-space triangles for the navigation-mesh build. Each
 * collider or renderer is first reduced to a box in its own frame, then AddBox places it with the
 * object's matrix and appends its corners, faces and extent to the shared arrays. The accumulated
 * bounds later decide which surfaces a changed obstacle touches.
 */
#include "engine/navigation/internal/NavMeshGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <array>

namespace engine::internal {
namespace {

// The box a collider occupies in its object's frame, as (centre, size);
// false for a kind that has no volume to walk on.
bool LocalBox(const Collider& collider, Vector3& center, Vector3& size) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        center = box->center();
        size = box->size();
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        center = sphere->center();
        size = Vector3::one() * (sphere->radius() * 2.0f);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        center = capsule->center();
        size = Vector3::one() * (capsule->radius() * 2.0f);
        // The height includes the round ends, so it cannot be less than the diameter. Radius 0.5,
        // height 2 and direction 1 give the size (1, 2, 1).
        size[capsule->direction()] = std::max(capsule->height(), capsule->radius() * 2.0f);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        // An empty mesh has no first point to start the box from, so it is reported as having no
        // volume.
        if (mesh->points().empty()) return false;
        Bounds around(mesh->points().front(), Vector3::zero());
        for (Vector3 p : mesh->points()) around.Encapsulate(p);
        center = around.center();
        size = around.size();
    } else {
        return false;
    }
    return true;
}

} // namespace

std::array<Vector3, 8> BoxCorners(const Matrix4x4& localToWorld, Vector3 center, Vector3 size) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        // The offset is applied in the local frame, before the matrix, so that the box turns,
        // scales and shears with its object. Corner 6 (binary 110) of a unit box is the centre
        // plus (-0.5, 0.5, 0.5).
        corners[static_cast<std::size_t>(i)] = localToWorld.MultiplyPoint3x4(center + Vector3::Scale(corner, size));
    }
    return corners;
}

void NavMeshGeometry::AddBox(const Matrix4x4& localToWorld, Vector3 center, Vector3 size) {
    // Must be read before the corners are appended: it shifts the face table's indices to this
    // box. The second box starts at vertex 8.
    const int first = vertexCount();
    // The first box restarts the bounds at its own centre, so that they do not take in the origin.
    // This relies on no triangle having been added yet.
    if (empty()) bounds = Bounds(localToWorld.MultiplyPoint3x4(center), Vector3::zero());
    for (Vector3 world : BoxCorners(localToWorld, center, size)) {
        vertices.insert(vertices.end(), {world.x, world.y, world.z});
        bounds.Encapsulate(world);
    }
    // Each face as two triangles wound counter-clockwise seen from outside (Recast's up is +y).
    static constexpr std::array<int, 36> kFaces = {
        2, 6, 7, 2, 7, 3, // top (+y)
        0, 1, 5, 0, 5, 4, // bottom (-y)
        1, 3, 7, 1, 7, 5, // +x
        0, 4, 6, 0, 6, 2, // -x
        4, 5, 7, 4, 7, 6, // +z
        0, 2, 3, 0, 3, 1, // -z
    };
    // A mirroring matrix (a negative scale) turns the winding inside out.
    const Vector3 ax = localToWorld.MultiplyVector(Vector3::right());
    const Vector3 ay = localToWorld.MultiplyVector(Vector3::up());
    const Vector3 az = localToWorld.MultiplyVector(Vector3::forward());
    // The sign of the matrix's determinant. A scale of (-1, 1, 1) gives -1, and the triangle 2, 6,
    // 7 is then written as 2, 7, 6, so that the top still faces up and counts as walkable.
    const bool mirrored = Vector3::Dot(Vector3::Cross(ax, ay), az) < 0.0f;
    for (std::size_t i = 0; i < kFaces.size(); i += 3) {
        triangles.push_back(first + kFaces[i]);
        triangles.push_back(first + kFaces[mirrored ? i + 2 : i + 1]);
        triangles.push_back(first + kFaces[mirrored ? i + 1 : i + 2]);
    }
}

NavMeshGeometry CollectNavMeshGeometry(const Transform& root, NavMeshCollectGeometry use) {
    NavMeshGeometry geometry;
    if (use == NavMeshCollectGeometry::PhysicsColliders) {
        for (Collider* collider : root.GetComponentsInChildren<Collider>()) {
            Vector3 center;
            Vector3 size;
            // Triggers are left out because they do not hold anything up. LocalBox comes last and
            // fills in the centre and size that AddBox needs.
            if (!collider->enabled() || collider->isTrigger() || !LocalBox(*collider, center, size)) continue;
            geometry.AddBox(collider->transform()->localToWorldMatrix(), center, size);
        }
    } else {
        for (MeshBoundsRenderer* mesh : root.GetComponentsInChildren<MeshBoundsRenderer>()) {
            if (!mesh->enabled()) continue;
            const Bounds box = mesh->localBounds();
            geometry.AddBox(mesh->transform()->localToWorldMatrix(), box.center(), box.size());
        }
    }
    return geometry;
}

} // namespace engine::internal
