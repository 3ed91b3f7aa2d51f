#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/EngineServices.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::shared_ptr<Material>& DefaultMaterialSlot() {
    static std::shared_ptr<Material> material;
    return material;
}

// The stamps the last update saw: the rectangle walk and the children check
// run again only when the tree or a placement changed since.
struct Seen {
    std::uint64_t treeAndPlacement = 0;
    std::uint64_t tree = 0;
};

Seen& LastSeen() {
    static Seen seen;
    return seen;
}

} // namespace

void CanvasUpdateRegistry::PerformUpdate() {
    Seen& seen = LastSeen();
    // Read before the work: what the walk and the rebuild change is looked at again next time.
    const std::uint64_t treeAndPlacement = ChangeStamp::Hierarchy() + ChangeStamp::Placement();
    const std::uint64_t tree = ChangeStamp::Hierarchy();
    const bool walk = treeAndPlacement != seen.treeAndPlacement;
    // Hooks run by the rectangle updates may enable or disable canvases: work on a copy.
    const std::vector<Canvas*> canvases = CanvasRegistry::Canvases();
    for (Canvas* canvas : canvases) {
        if (!canvas->IsAlive() || !canvas->enabled() || !canvas->isRootCanvas()) continue;
        canvas->DriveRootRect();
        if (!walk) continue;
        if (auto* rt = internal::CastTo<RectTransform>(canvas->transform())) rt->ForceUpdateRectTransforms();
    }
    if (tree != seen.tree) {
        const std::vector<LayoutGroup*> groups = CanvasRegistry::LayoutGroups();
        for (LayoutGroup* group : groups)
            if (group->IsAlive() && group->IsActive()) group->CheckChildren();
    }
    seen = {treeAndPlacement, tree};
    LayoutRebuilder::RebuildPending();
}

void CanvasUpdateRegistry::Reset() {
    LastSeen() = {};
    DefaultMaterialSlot().reset();
}

const std::shared_ptr<Material>& CanvasUpdateRegistry::DefaultGraphicMaterial() {
    auto& slot = DefaultMaterialSlot();
    if (!slot) slot = std::make_shared<Material>("UI/Default");
    return slot;
}


namespace {

[[maybe_unused]] const bool canvasUpdateRegistryRegistered =
    EngineServices::Register({.name = "CanvasUpdateRegistry",
                              .order = 100,
                              .reset = &CanvasUpdateRegistry::Reset,
                              .afterLateUpdate = &CanvasUpdateRegistry::PerformUpdate});

} // namespace

} // namespace engine
