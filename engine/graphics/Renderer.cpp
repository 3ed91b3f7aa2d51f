/*
 * Manages a renderer's material slots and tests its bounds against the main camera. A parallel
 * list of flags records which slots hold a private copy, made when material() or materials() is
 * first asked for. Assigning shared materials clears those flags and announces the change.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SortingLayer.h"

#include <algorithm>

namespace engine {

// Index 5, binary 101, gives max x, min y and max z.
Vector3 Renderer::Corner(const Bounds& box, int index) {
    return {index & 1 ? box.max().x : box.min().x, index & 2 ? box.max().y : box.min().y,
            index & 4 ? box.max().z : box.min().z};
}

Bounds Renderer::WorldBounds(const Bounds& local) const {
    Bounds world(transform()->TransformPoint(local.center()), Vector3::zero());
    // Rotation can make any corner the outermost on an axis, so all eight are transformed.
    for (int corner = 0; corner < 8; ++corner) world.Encapsulate(transform()->TransformPoint(Corner(local, corner)));
    return world;
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

bool Renderer::isVisible() const {
    const Camera* camera = Camera::main();
    if (!camera || !enabled() || !gameObject()->activeInHierarchy()) return false;
    // The box's corners in viewport space: visible when their extent overlaps the view.
    const Bounds box = bounds();
    // Starting from inverted infinities lets the first corner set both ends.
    Vector3 low = Vector3::positiveInfinity(), high = Vector3::negativeInfinity();
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 v = camera->WorldToViewportPoint(Corner(box, corner));
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    // Comparing extents rather than single corners keeps a box larger than the view visible: x
    // from -0.5 to 1.5 has no corner inside 0..1 but still overlaps it.
    return high.x >= 0.0f && low.x <= 1.0f && high.y >= 0.0f && low.y <= 1.0f &&
           high.z >= camera->nearClipPlane() && low.z <= camera->farClipPlane();
}

void Renderer::OwnSlot(std::size_t index) {
    // An empty slot is not marked as owned, and an owned one is not copied again, so changes made
    // to the copy persist.
    if (owned_[index] || !materials_[index]) return;
    auto copy = std::make_shared<Material>(*materials_[index]);
    copy->name(copy->name() + " (Instance)");
    materials_[index] = std::move(copy);
    owned_[index] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    OwnSlot(0);
    return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnSlot(i);
    return materials_;
}

void Renderer::sharedMaterial(std::shared_ptr<Material> value) {
    if (materials_.empty()) {
        materials_.push_back(std::move(value));
        // Both lists must grow together, as OwnSlot uses one index for both.
        owned_.push_back(false);
    } else {
        materials_.front() = std::move(value);
        owned_.front() = false;
    }
    LookChanged();
}

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials_ = std::move(value);
    // assign overwrites old flags as well as resizing; a leftover true would let changes through
    // material() reach a shared material.
    owned_.assign(materials_.size(), false);
    LookChanged();
}

int32_t Renderer::sortingLayerID() const { return SortingLayer::GetLayerValueFromName(sortingLayerName_); }

} // namespace engine
