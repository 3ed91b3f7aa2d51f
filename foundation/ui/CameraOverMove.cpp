/*
 * Splits panning into a goal and a chase: CameraOverMove changes cameraFollowPosition from the
 * pointer in LateUpdate, and CameraFollow moves its own transform towards that point in Update.
 * Setup must run first, since it computes the limits, passes the follower a function that reads
 * the point and sets isReady, which both classes check. Press decides between dragging and edge
 * scrolling for the whole hold, and Hold carries the choice out.
 */
#include "foundation/ui/CameraOverMove.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/core/PerEngine.h"

namespace Demo {

void CameraFollow::Update() {
    const CameraOverMove* mover = CameraOverMove::Instance();
    if (!mover || !mover->isReady || !GetCameraFollowPositionFunc) return;
    const engine::Vector3 target = GetCameraFollowPositionFunc();
    const engine::Vector3 position = transform()->position();
    const float distance = engine::Vector3::Distance(position, target);
    if (distance <= 0.0f) return;
    const engine::Vector3 direction = distance > 1e-5f ? (target - position) / distance : engine::Vector3{};
    // Direction times distance is the whole gap, so at speed 2 a frame of 0.02 s closes 4% of it.
    engine::Vector3 next = position + direction * distance * cameraMoveSpeed * engine::Time::deltaTime();
    // A step of more than twice the gap would end farther off than it began, so it lands on the
    // target instead; at speed 2 that takes a frame longer than one second.
    if (engine::Vector3::Distance(next, target) > distance) next = target;
    transform()->position(next);
}

} // namespace Demo

void CameraOverMove::Setup() {
    myCamera = GetComponent<engine::Camera>();
    cameraFollowPosition = transform()->position();
    if (cameraFollow) cameraFollow->Setup([this] { return cameraFollowPosition; });
    objectWidth = bound ? bound->bounds().size().x / 2.0f : 0.0f;
    const engine::Camera* main = engine::Camera::main();
    const float depth = main ? main->transform()->position().z : 0.0f;
    if (myCamera)
        screenBounds = myCamera->ScreenToWorldPoint(
            {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), depth});
    dist = transform()->position().z;
    // For a background 30 wide objectWidth is 15; with the view's right edge at x 5, xMin becomes
    // 10 and xMax -10. The two limits mirror each other around x 0.
    xMin = objectWidth - screenBounds.x;
    xMax = screenBounds.x - objectWidth;
    isReady = true;
}

engine::Vector3 CameraOverMove::PointerWorld(engine::Vector3 pointer) const {
    const engine::Camera* main = engine::Camera::main();
    return main ? main->ScreenToWorldPoint({pointer.x, pointer.y, dist}) : engine::Vector3{};
}

void CameraOverMove::Press(engine::Vector3 pointer) {
    isClick = true;
    v3OrgMouse = PointerWorld(pointer);
    // Hold gives its point this object's y as well, so a drag has no vertical part while the
    // height stays the same.
    v3OrgMouse.y = transform()->position().y;
    // A press on no collider grabs the background; one on an object scrolls at the edges.
    const engine::Vector3 at = myCamera ? myCamera->ScreenToWorldPoint(pointer) : engine::Vector3{};
    hitEmpty = engine::Physics2D::OverlapPoint({at.x, at.y}) == nullptr;
}

bool CameraOverMove::Hold(engine::Vector3 pointer) {
    if (hitEmpty) {
        const engine::Vector2 flat{pointer.x, pointer.y};
        if (!isClick || flat == lastMousePosition) return false;
        lastMousePosition = flat;
        const engine::Vector3 w = PointerWorld(pointer);
        // With dragSensitive 0.3, a pointer 1.5 units right of the press point gives 5, and
        // subtracting it sends the camera left, so the background appears to go with the pointer.
        dis = (engine::Vector3{w.x, transform()->position().y, w.z} - v3OrgMouse) / dragSensitive;
        cameraFollowPosition -= dis;
        return true;
    }
    const float width = static_cast<float>(engine::Screen::width());
    // On a screen 1920 wide with edge 0.1, the left zone ends at pixel 192 and the right one
    // starts at 1728.
    if (pointer.x <= edge * width) cameraFollowPosition.x -= moveAmount * engine::Time::deltaTime();
    if (pointer.x >= (1.0f - edge) * width) cameraFollowPosition.x += moveAmount * engine::Time::deltaTime();
    return true;
}

void CameraOverMove::LateUpdate() {
    if (!isReady || (isPointerOverUIElement && isPointerOverUIElement())) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // One branch runs per frame, so the frame of the press records the starting point and does not
    // pan yet.
    if (engine::Input::GetMouseButtonUp(0)) {
        isClick = false;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        Press(pointer);
    } else if (engine::Input::GetMouseButton(0) && isCameraMoveAble) {
        if (!Hold(pointer)) return;
    }
    // For a background wider than the view xMax is negative and xMin positive.
    if (cameraFollowPosition.x < xMax)
        cameraFollowPosition.x = xMax;
    else if (cameraFollowPosition.x > xMin)
        cameraFollowPosition.x = xMin;
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics cameraOverMoveStatics(CameraOverMove::isPointerOverUIElement);

} // namespace
