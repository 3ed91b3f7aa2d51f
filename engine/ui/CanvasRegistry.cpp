/*
 * Keeps the enabled canvases and layout groups in one shared state and derives the drawing order
 * of the sorting canvases from it on demand. Adding or removing an entry reports a hierarchy
 * change, so the next request for the order finds a different stamp and sorts again; with an
 * unchanged stamp the kept list is returned. Reset is registered with the engine's services and
 * empties all of it.
 */
#include "engine/ui/CanvasRegistry.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/core/EngineServices.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

struct State {
    std::vector<Canvas*> canvases;
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<Canvas*> drawOrder;
    std::uint64_t drawOrderStamp = 0;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
State& S() {
    static State state;
    return state;
}

template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
    // A second add leaves the list as it is, yet the hierarchy change is still reported.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    ChangeStamp::HierarchyChanged();
}

template <typename T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    std::erase(list, item);
    ChangeStamp::HierarchyChanged();
}

} // namespace

void CanvasRegistry::Add(Canvas* canvas) { AddOnce(S().canvases, canvas); }
void CanvasRegistry::Remove(Canvas* canvas) { RemoveFrom(S().canvases, canvas); }
void CanvasRegistry::Add(LayoutGroup* group) { AddOnce(S().layoutGroups, group); }
void CanvasRegistry::Remove(LayoutGroup* group) { RemoveFrom(S().layoutGroups, group); }

// This is the live list: adding or removing a canvas while iterating it can invalidate the
// iterators, so a caller that may trigger that must copy it first.
const std::vector<Canvas*>& CanvasRegistry::Canvases() { return S().canvases; }
const std::vector<LayoutGroup*>& CanvasRegistry::LayoutGroups() { return S().layoutGroups; }

std::uint64_t CanvasRegistry::DrawOrderStamp() { return ChangeStamp::Hierarchy() + ChangeStamp::Settings(); }

const std::vector<Canvas*>& CanvasRegistry::SortingCanvasesInDrawOrder() {
    State& s = S();
    const std::uint64_t stamp = DrawOrderStamp();
    if (s.drawOrderStamp == stamp) return s.drawOrder;
    struct Entry {
        Canvas* canvas;
        bool overlay;
        int32_t layer;
        int32_t order;
        std::vector<int32_t> sceneOrder;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : s.canvases) {
        if (!canvas->IsAlive() || canvas->sortingCanvas() != canvas) continue;
        const Canvas* root = canvas->rootCanvas();
        const bool overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay ||
                             (root->renderMode() == RenderMode::ScreenSpaceCamera && !root->worldCamera());
        entries.push_back(
            {canvas, overlay, canvas->sortingLayerID(), canvas->sortingOrder(), canvas->gameObject()->SceneOrder()});
    }
    // Camera and world-space canvases first, then overlay ones; each by
    // sorting layer, sorting order and finally scene order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // False sorts before true, which puts overlay canvases last. Scene orders compare element
        // by element with a prefix first: {1} comes before {1, 0}, which comes before {2}.
        return std::tie(a.overlay, a.layer, a.order, a.sceneOrder) <
               std::tie(b.overlay, b.layer, b.order, b.sceneOrder);
    });
    s.drawOrder.clear();
    for (const Entry& e : entries) s.drawOrder.push_back(e.canvas);
    s.drawOrderStamp = stamp;
    return s.drawOrder;
}

void CanvasRegistry::Reset() { S() = State{}; }

namespace {

[[maybe_unused]] const bool canvasRegistryRegistered =
    EngineServices::Register({.name = "CanvasRegistry", .order = 100, .reset = &CanvasRegistry::Reset});

} // namespace

} // namespace engine
