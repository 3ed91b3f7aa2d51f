#include "app/ScreenPoints.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemInputModule.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <vector>

namespace vorlex {

std::optional<engine::Rect> RectOnScreen(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    std::vector<engine::Vector3> corners;
    rect->GetWorldCorners(corners);
    if (corners.size() != 4) return std::nullopt;
    auto* canvas = object.GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const engine::Camera* camera =
        root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

std::optional<engine::Vector2> CentreOnScreen(engine::GameObject& object) {
    const auto rect = RectOnScreen(object);
    if (!rect) return std::nullopt;
    return rect->center();
}

engine::GameObject* FirstHit(engine::Vector2 point) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    engine::PointerEventData pointer(events);
    pointer.position(point);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    return engine::EventSystemInputModule::FindFirstRaycast(hits).gameObject();
}

bool IsSelfOrBelow(const engine::GameObject* object, const engine::GameObject& root) {
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &root) return true;
    return false;
}

} // namespace vorlex
