/*
 * Keeps a renderer's materials and sorting data and tests its bounds against the main camera's
 * view. The first material is either shared or this renderer's own copy, and ownsFirst_ tells
 * which.
 */
#include "engine/ui/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SortingLayer.h"

#include <algorithm>

namespace engine {

// Index 5 has bits 0 and 2 set and gives max x, min y, max z.
Vector3 Renderer::Corner(const Bounds& box, int index) {
    return {index & 1 ? box.max().x : box.min().x, index & 2 ? box.max().y : box.min().y,
            index & 4 ? box.max().z : box.min().z};
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

bool Renderer::isVisible() const {
    const Camera* camera = Camera::main();
    if (!camera || !enabled() || !gameObject()->activeInHierarchy()) return false;
    // The box's corners in viewport space: visible when their extent overlaps the view.
    const Bounds box = bounds();
    // Starts inside out, so the first corner sets both ends.
    Vector3 low = Vector3::positiveInfinity(), high = Vector3::negativeInfinity();
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 v = camera->WorldToViewportPoint(Corner(box, corner));
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    return high.x >= 0.0f && low.x <= 1.0f && high.y >= 0.0f && low.y <= 1.0f &&
           high.z >= camera->nearClipPlane() && low.z <= camera->farClipPlane();
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    if (!ownsFirst_) {
        // The copy replaces the shared material in the list, so sharedMaterial() returns the copy
        // from here on.
        materials_.front() = std::make_shared<Material>(*materials_.front());
        materials_.front()->name(materials_.front()->name() + " (Instance)");
        ownsFirst_ = true;
    }
    return materials_.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> value) {
    if (materials_.empty()) materials_.push_back(std::move(value));
    else materials_.front() = std::move(value);
    // The new material counts as shared again, so the next material() call copies it instead of
    // handing out the one others may use.
    ownsFirst_ = false;
}

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials_ = std::move(value);
    ownsFirst_ = false;
}

int32_t Renderer::sortingLayerID() const { return SortingLayer::GetLayerValueFromName(sortingLayerName_); }

} // namespace engine
