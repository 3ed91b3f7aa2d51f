/*
 * Turns a screen point into a list of hit graphics for one canvas. Raycast first rejects points
 * outside the view, then filters the canvas's targets by rectangle, far plane and
 * Graphic::Raycast, reverses them to topmost first, and finally drops reversed or behind-camera
 * ones while filling in the results. A null event camera switches the whole calculation to screen
 * pixels. Results are appended, so a list can be shared between raycasters.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <limits>

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

// Null also when a camera-mode canvas has no world camera set; Raycast then treats its points as
// it does for an overlay.
Camera* GraphicRaycaster::eventCamera() const {
    Canvas* own = canvas();
    if (!own || own->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return own->worldCamera();
}

int32_t GraphicRaycaster::sortOrderPriority() const {
    Canvas* own = canvas();
    if (own && own->renderMode() == RenderMode::ScreenSpaceOverlay) return own->sortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

int32_t GraphicRaycaster::renderOrderPriority() const {
    Canvas* own = canvas();
    if (own && own->renderMode() == RenderMode::ScreenSpaceOverlay) return own->rootCanvas()->renderOrder();
    return BaseRaycaster::renderOrderPriority();
}

// Falls back to this raycaster when there is no canvas or its root carries none, so the result is
// never null.
BaseRaycaster* GraphicRaycaster::rootRaycaster() const {
    Canvas* own = canvas();
    Canvas* root = own ? own->rootCanvas() : nullptr;
    BaseRaycaster* found = root ? root->GetComponent<GraphicRaycaster>() : nullptr;
    return found ? found : const_cast<GraphicRaycaster*>(this);
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    Camera* camera = eventCamera();
    Vector2 position = eventData.position();

    // Only points on the screen (or the camera's view) hit anything.
    Vector2 view = camera ? Vector2(camera->ScreenToViewportPoint(Vector3(position.x, position.y, 0.0f)).x,
                                    camera->ScreenToViewportPoint(Vector3(position.x, position.y, 0.0f)).y)
                          : Vector2(position.x / static_cast<float>(Screen::width()),
                                    position.y / static_cast<float>(Screen::height()));
    // The edges count as inside. On a screen 1920 wide, x = 960 gives 0.5 and x = 1920 gives 1,
    // which still passes.
    if (view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f) return;

    Ray ray;
    if (camera) ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));

    // The group's raycast targets come in drawing order: the topmost hit is the
    // last one found. A copy, as reading rectangles may run hooks that change the tree.
    targets_ = own->RaycastTargets();
    // The buffer is a member and still holds the hits of the previous call.
    hits_.clear();
    for (const Canvas::DrawnGraphic& target : targets_) {
        // The list can include graphics of other canvases in the group; those are left out here.
        if (target.canvas != own) continue;
        Graphic* graphic = target.graphic;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), position, camera)) continue;
        // Measured at the transform's position, not at the point that was hit.
        if (camera && camera->WorldToScreenPoint(graphic->transform()->position()).z > camera->farClipPlane()) continue;
        if (graphic->Raycast(position, camera)) hits_.push_back(target);
    }
    std::reverse(hits_.begin(), hits_.end());

    for (const Canvas::DrawnGraphic& hit : hits_) {
        Graphic* graphic = hit.graphic;
        Transform* t = graphic->transform();
        Vector3 forward = t->forward();
        if (ignoreReversedGraphics_) {
            // A graphic seen from the front has its forward pointing away from the viewer. With a
            // camera, the test uses the direction from the near plane's centre to the graphic;
            // without one, the fixed forward axis, so a graphic turned half round gives -1 and is
            // skipped.
            bool facing = camera ? Vector3::Dot(t->position() - camera->transform()->position() -
                                                    camera->transform()->forward() * camera->nearClipPlane(),
                                                forward) >= 0.0f
                                 : Vector3::Dot(Vector3::forward(), forward) > 0.0f;
            if (!facing) continue;
        }
        float distance = 0.0f;
        if (camera && own->renderMode() != RenderMode::ScreenSpaceOverlay) {
            // Where the ray meets the graphic's plane: with forward and ray both along z, the
            // origin at z = 0 and the graphic at z = 10, the distance is 10. A negative value lies
            // behind the ray's origin.
            distance = Vector3::Dot(forward, t->position() - ray.origin()) / Vector3::Dot(forward, ray.direction());
            if (distance < 0.0f) continue;
        }
        RaycastResult result;
        result.gameObject(graphic->gameObject());
        result.module = this;
        result.distance = distance;
        result.screenPosition = position;
        // Position in the shared list: if other raycasters already added three results, the first
        // one here gets 3.
        result.index = static_cast<float>(resultAppendList.size());
        result.depth = hit.depth;
        result.sortingLayer = own->sortingLayerID();
        result.sortingOrder = own->sortingOrder();
        // Overlay canvases lie in screen pixels: the hit is the screen point on the graphic's plane.
        result.worldPosition = camera ? ray.origin() + ray.direction() * distance
                                      : Vector3(position.x, position.y, t->position().z);
        result.worldNormal = -forward;
        resultAppendList.push_back(result);
    }
}

} // namespace engine
