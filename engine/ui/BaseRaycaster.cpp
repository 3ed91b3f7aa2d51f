/*
 * Keeps the list of enabled raycasters and defines the order in which their hits are sorted.
 * Components enter the list when enabled and leave it when disabled. The comparison runs through
 * its criteria in a fixed order, moving on when one ties or does not apply.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/graphics/Camera.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

} // namespace

bool RaycastResult::isValid() const { return module && gameObject(); }

const std::vector<BaseRaycaster*>& BaseRaycaster::GetRaycasters() { return Registry(); }

void BaseRaycaster::ClearRegistry() { Registry().clear(); }

void BaseRaycaster::OnEnable() {
    // The search keeps a raycaster from being listed twice, which would report its hits twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(Registry(), this); }

bool BaseRaycaster::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster* ma = a.module.get();
    BaseRaycaster* mb = b.module.get();
    if (ma && mb && ma != mb) {
        // Raycasters of cameras drawn later (higher depth) come first.
        Camera* ca = ma->eventCamera();
        Camera* cb = mb->eventCamera();
        if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
        if (ma->renderOrderPriority() != mb->renderOrderPriority())
            return ma->renderOrderPriority() > mb->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depths are positions within one canvas tree, so they are compared only when both raycasters
    // share a root; otherwise distance decides.
    if (a.depth != b.depth && ma && mb && ma->rootRaycaster() == mb->rootRaycaster()) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

} // namespace engine
