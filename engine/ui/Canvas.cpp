/*
 * Works out where a canvas stands in the hierarchy and drawing order, lists the graphics drawn
 * with it, and fits a root canvas to the screen or its camera. Sorting questions go up to the
 * canvas that sorts for the group, which also holds the cached graphic lists. Those lists are
 * rebuilt when the shared draw-order stamp has changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/graphics/SortingLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Starts at the given transform itself, so callers pass the parent to leave out their own canvas.
// A null start gives null.
Canvas* Canvas::NearestEnabled(const Transform* from) {
    for (const Transform* t = from; t; t = t->parent())
        for (Canvas* canvas : t->GetComponents<Canvas>())
            if (canvas->enabled()) return canvas;
    return nullptr;
}

void Canvas::renderMode(RenderMode value) {
    SetSorting(renderMode_, value);
    DriveRootRect();
}

void Canvas::worldCamera(Camera* value) {
    // Compared before the assignment, so setting the same camera again does not count as a change.
    if (worldCamera_.get() != value) ChangeStamp::SettingsChanged();
    worldCamera_ = value;
    DriveRootRect();
}

void Canvas::planeDistance(float value) {
    planeDistance_ = value;
    DriveRootRect();
}

bool Canvas::isRootCanvas() const { return NearestEnabled(transform()->parent()) == nullptr; }

// Disabled canvases on the way up are skipped and do not end the search.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* above = NearestEnabled(root->transform()->parent())) root = above;
    return const_cast<Canvas*>(root);
}

// Climbs until a canvas overrides sorting or no enabled one is above, so the result may be this
// canvas.
Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        Canvas* above = NearestEnabled(c->transform()->parent());
        if (!above) break;
        c = above;
    }
    return const_cast<Canvas*>(c);
}

int32_t Canvas::sortingOrder() const { return sortingCanvas()->sortingOrder_; }

const std::string& Canvas::sortingLayerName() const { return sortingCanvas()->sortingLayerName_; }

int32_t Canvas::sortingLayerID() const { return SortingLayer::GetLayerValueFromName(sortingLayerName()); }

float Canvas::scaleFactor() const {
    // A nested canvas reports its root's factor, not the value stored on itself.
    const Canvas* root = rootCanvas();
    return root->scaleFactor_;
}

void Canvas::scaleFactor(float value) {
    scaleFactor_ = value;
    DriveRootRect();
}

int32_t Canvas::renderOrder() const {
    const auto& order = CanvasRegistry::SortingCanvasesInDrawOrder();
    auto it = std::find(order.begin(), order.end(), sortingCanvas());
    // The index in drawing order, or -1 when the sorting canvas is not in the list.
    return it == order.end() ? -1 : static_cast<int32_t>(it - order.begin());
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() { return CanvasRegistry::SortingCanvasesInDrawOrder(); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    for (const DrawnGraphic& drawn : DrawnGraphics()) out.push_back(drawn.graphic);
    return out;
}

const std::vector<Canvas::DrawnGraphic>& Canvas::DrawnGraphics() const {
    const Canvas* group = sortingCanvas();
    // The returned reference points into the group's cache, whose contents are replaced by the
    // next rebuild.
    group->RefreshDrawnGraphics();
    return group->drawn_;
}

const std::vector<Canvas::DrawnGraphic>& Canvas::RaycastTargets() const {
    const Canvas* group = sortingCanvas();
    group->RefreshDrawnGraphics();
    return group->raycastTargets_;
}

void Canvas::RefreshDrawnGraphics() const {
    const std::uint64_t stamp = CanvasRegistry::DrawOrderStamp();
    if (drawnStamp_ == stamp) return;
    drawn_.clear();
    raycastTargets_.clear();
    // Depth first in hierarchy order, stopping at nested canvases that sort on their own.
    auto visit = [&](auto& self, const Transform* t, const Canvas* nearest) -> void {
        const GameObject* go = t->gameObject();
        // An inactive object leaves out its whole subtree.
        if (!go->activeInHierarchy()) return;
        const Canvas* here = nullptr;
        for (Canvas* nested : go->GetComponents<Canvas>()) {
            if (!nested->enabled()) continue;
            // The canvas being refreshed is exempt, as it may override sorting itself and would
            // otherwise list nothing.
            if (t != transform() && nested->overrideSorting_) return;
            if (!here) here = nested;
        }
        if (here) nearest = here;
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            // Depth is the position in the full drawn list. Raycast targets keep that number, so
            // their depths can have gaps: if only the third graphic is a target, its depth is 2.
            const DrawnGraphic drawn{g, nearest, static_cast<int32_t>(drawn_.size())};
            g->drawDepth_ = drawn.depth;
            g->drawStamp_ = stamp;
            drawn_.push_back(drawn);
            if (g->raycastTarget()) raycastTargets_.push_back(drawn);
        }
        // Children come after the object's own graphics and so get higher depths.
        for (const Transform* child : t->children()) self(self, child, nearest);
    };
    visit(visit, transform(), this);
    // Stores the stamp read at the start, so a change during the walk causes another rebuild on
    // the next call.
    drawnStamp_ = stamp;
}

void Canvas::EnabledStateChanged(bool enabled) {
    if (enabled) CanvasRegistry::Add(this);
    else CanvasRegistry::Remove(this);
}

void Canvas::OnEnable() { DriveRootRect(); }

void Canvas::DriveRootRect() {
    auto* rt = internal::CastTo<RectTransform>(transform());
    // World-space and nested canvases keep the rectangle they were given.
    if (!rt || !enabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    // Camera mode without a camera falls back to the overlay layout.
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    const Vector2 pixels = camera ? camera->pixelRect().size()
                                  : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float factor = scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    rt->anchorMin(Vector2::zero());
    rt->anchorMax(Vector2::zero());
    rt->pivot({0.5f, 0.5f});
    // At 1920 by 1080 pixels and factor 2 the canvas measures 960 by 540 units, and the overlay
    // branch scales it by 2 to cover the screen.
    rt->sizeDelta(pixels / factor);
    if (!camera) {
        rt->rotation(Quaternion::identity());
        rt->localScale({factor, factor, factor});
        rt->position({pixels.x * 0.5f, pixels.y * 0.5f, 0.0f});
        return;
    }
    const Transform* eye = camera->transform();
    // The height visible at the plane's distance; for a perspective camera it grows with that
    // distance.
    const float viewHeight = camera->orthographic()
                                 ? 2.0f * camera->orthographicSize()
                                 : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * Mathf::Deg2Rad * 0.5f);
    // World units per canvas unit: an orthographic size of 5 over 1080 pixels at factor 1 gives 10
    // / 1080, about 0.0093. A height of zero pixels gives 1 and avoids the division.
    const float scale = pixels.y > 0.0f ? viewHeight / (pixels.y / factor) : 1.0f;
    rt->rotation(eye->rotation());
    rt->localScale({scale, scale, scale});
    rt->position(eye->position() + eye->forward() * planeDistance_);
}

} // namespace engine
