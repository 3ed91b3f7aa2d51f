/*
 * Turns a scene object into screen points a pointer can press, and a screen point back into the
 * object it would reach. An object with a rectangle is measured through its canvas, and one
 * without through its collider as the main camera sees it; the rectangle wins when both exist.
 * Nothing is cached, so each answer holds only for the layout and camera at the time of the call.
 * A caller can take candidates from TouchPoints, pass each to FirstHit and use IsSelfOrBelow to
 * check that the hit belongs to the intended object.
 */
#include "app/ScreenPoints.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ObjectUnderPointer.h"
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
    // The root canvas decides the camera, since nested canvases draw through it. A null camera
    // means the corners are converted without one, as an overlay canvas needs.
    const engine::Camera* camera =
        root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
    // Corners 0 and 2 lie diagonally opposite. Taking the minimum and maximum of each axis keeps
    // the rectangle's size positive even when the object is flipped or turned: x values 300 and
    // 100 give 100 to 300.
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

namespace {

// Where the main camera sees a world point; none behind it.
std::optional<engine::Vector2> Seen(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 point = camera.WorldToScreenPoint(world);
    if (point.z <= 0.0f) return std::nullopt;
    return engine::Vector2{point.x, point.y};
}

// The object's collider, when it has one that takes the pointer, and the main camera.
const engine::Collider* SeenCollider(engine::GameObject& object, const engine::Camera*& camera) {
    const auto* collider = object.GetComponent<engine::Collider>();
    camera = engine::Camera::main();
    return collider && collider->enabled() && camera ? collider : nullptr;
}

} // namespace

std::optional<engine::Vector2> CentreOnScreen(engine::GameObject& object) {
    if (const auto rect = RectOnScreen(object)) return rect->center();
    // An object of the world: the middle of its collider as the main camera sees it.
    const engine::Camera* camera = nullptr;
    const engine::Collider* collider = SeenCollider(object, camera);
    return collider ? Seen(*camera, collider->bounds().center()) : std::nullopt;
}

std::vector<engine::Vector2> TouchPoints(engine::GameObject& object) {
    std::vector<engine::Vector2> points;
    const auto centre = CentreOnScreen(object);
    if (!centre) return points;
    points.push_back(*centre);
    const engine::Camera* camera = nullptr;
    // An object with a rectangle offers its centre alone. The camera is then left null, so the
    // collider test below must come before any use of it.
    const engine::Collider* collider = RectOnScreen(object) ? nullptr : SeenCollider(object, camera);
    if (!collider) return points;
    // Then points through its bounds, so that a finger finds the part of it nothing stands in front of.
    const engine::Bounds bounds = collider->bounds();
    // Shares of the bounds' size along each axis: with a minimum of 10 and a size of 10 they give
    // 12, 15 and 18. The three loops try 27 points, dropping those behind the camera, so the list
    // holds at most 28 with the centre in front.
    constexpr float kShares[] = {0.2f, 0.5f, 0.8f};
    for (const float x : kShares)
        for (const float y : kShares)
            for (const float z : kShares)
                if (const auto seen = Seen(*camera, bounds.min() + engine::Vector3::Scale(bounds.size(), {x, y, z})))
                    points.push_back(*seen);
    return points;
}

engine::GameObject* FirstHit(engine::Vector2 point) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return engine::ObjectUnderPointer(point);
    engine::PointerEventData pointer(events);
    pointer.position(point);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    // With no interface hit the result carries a null object, and the search goes on to the
    // world's colliders.
    if (engine::GameObject* shown = engine::EventSystemInputModule::FindFirstRaycast(hits).gameObject()) return shown;
    return engine::ObjectUnderPointer(point);
}

bool IsSelfOrBelow(const engine::GameObject* object, const engine::GameObject& root) {
    // The walk starts at the object itself, so root counts as its own match, and a null object
    // gives false.
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &root) return true;
    return false;
}

} // namespace vorlex
