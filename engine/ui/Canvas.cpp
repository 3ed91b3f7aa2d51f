#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/graphics/SortingLayer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

Canvas* Canvas::NearestEnabled(const Transform* from) {
    for (const Transform* t = from; t; t = t->parent())
        for (Canvas* canvas : t->GetComponents<Canvas>())
            if (canvas->enabled()) return canvas;
    return nullptr;
}

void Canvas::renderMode(RenderMode value) {
    renderMode_ = value;
    DriveRootRect();
}

void Canvas::worldCamera(Camera* value) {
    worldCamera_ = value;
    DriveRootRect();
}

void Canvas::planeDistance(float value) {
    planeDistance_ = value;
    DriveRootRect();
}

bool Canvas::isRootCanvas() const { return NearestEnabled(transform()->parent()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* above = NearestEnabled(root->transform()->parent())) root = above;
    return const_cast<Canvas*>(root);
}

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
    const Canvas* root = rootCanvas();
    return root->scaleFactor_;
}

void Canvas::scaleFactor(float value) {
    scaleFactor_ = value;
    DriveRootRect();
}

int32_t Canvas::renderOrder() const {
    const auto order = CanvasesInDrawOrder();
    auto it = std::find(order.begin(), order.end(), sortingCanvas());
    return it == order.end() ? -1 : static_cast<int32_t>(it - order.begin());
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* canvas : FindObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->sortingCanvas() == canvas) out.push_back(canvas);
    auto key = [](const Canvas* c) {
        const bool overlay = c->rootCanvas()->renderMode_ == RenderMode::ScreenSpaceOverlay ||
                             (c->rootCanvas()->renderMode_ == RenderMode::ScreenSpaceCamera &&
                              !c->rootCanvas()->worldCamera_);
        return std::make_tuple(overlay, c->sortingLayerID(), c->sortingOrder_);
    };
    std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    const Canvas* group = sortingCanvas();
    auto visit = [&](auto& self, const Transform* t) -> void {
        const GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        if (t != group->transform())
            for (Canvas* nested : go->GetComponents<Canvas>())
                if (nested->enabled() && nested->overrideSorting_) return;
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->isActiveAndEnabled()) out.push_back(g);
        for (const Transform* child : t->children()) self(self, child);
    };
    visit(visit, group->transform());
    return out;
}

void Canvas::OnEnable() { DriveRootRect(); }

void Canvas::DriveRootRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || !enabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    const Vector2 pixels = camera ? camera->pixelRect().size()
                                  : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float factor = scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    rt->anchorMin(Vector2::zero());
    rt->anchorMax(Vector2::zero());
    rt->pivot({0.5f, 0.5f});
    rt->sizeDelta(pixels / factor);
    if (!camera) {
        rt->rotation(Quaternion::identity());
        rt->localScale({factor, factor, factor});
        rt->position({pixels.x * 0.5f, pixels.y * 0.5f, 0.0f});
        return;
    }
    const Transform* eye = camera->transform();
    const float viewHeight = camera->orthographic()
                                 ? 2.0f * camera->orthographicSize()
                                 : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * Mathf::Deg2Rad * 0.5f);
    const float scale = pixels.y > 0.0f ? viewHeight / (pixels.y / factor) : 1.0f;
    rt->rotation(eye->rotation());
    rt->localScale({scale, scale, scale});
    rt->position(eye->position() + eye->forward() * planeDistance_);
}

} // namespace engine
