#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/EngineServices.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::shared_ptr<Material>& DefaultMaterialSlot() {
    static std::shared_ptr<Material> material;
    return material;
}

} // namespace

void CanvasUpdateRegistry::PerformUpdate() {
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
        canvas->DriveRootRect();
        if (auto* rt = dynamic_cast<RectTransform*>(canvas->transform())) rt->ForceUpdateRectTransforms();
    }
    for (LayoutGroup* group : Object::FindObjectsOfType<LayoutGroup>())
        if (group->IsActive()) group->CheckChildren();
    LayoutRebuilder::RebuildPending();
}

void CanvasUpdateRegistry::Reset() {
    LayoutRebuilder::Reset();
    SortingLayer::Reset();
    DefaultMaterialSlot().reset();
}

const std::shared_ptr<Material>& CanvasUpdateRegistry::DefaultGraphicMaterial() {
    auto& slot = DefaultMaterialSlot();
    if (!slot) slot = std::make_shared<Material>("UI/Default");
    return slot;
}


namespace {

[[maybe_unused]] const bool registered = EngineServices::Register(
    {.name = "CanvasUpdateRegistry", .order = 100, .reset = &CanvasUpdateRegistry::Reset, .afterLateUpdate = &CanvasUpdateRegistry::PerformUpdate});

} // namespace

} // namespace engine
