#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

#include <functional>

namespace Demo {

// Moves its camera towards a point it asks for every frame, closing a fixed
// share of the gap per second, never past the point.
class CameraFollow : public engine::MonoBehaviour {
public:
    float cameraMoveSpeed = 2.0f;
    std::function<engine::Vector3()> GetCameraFollowPositionFunc;

    void Setup(std::function<engine::Vector3()> func) { GetCameraFollowPositionFunc = std::move(func); }

protected:
    void Update() override;
};

} // namespace Demo

// A 2D camera panned by dragging on the background, or, when the press began
// on an object, by holding the pointer near the screen's left or right edge;
// the follow point stays within the background's width.
class CameraOverMove : public Singleton<CameraOverMove> {
public:
    // Whether the pointer is over the interface; the app's input layer fills
    // it in. While it says so the camera moves nothing. Unset: never.
    static inline std::function<bool()> isPointerOverUIElement;

    engine::Ref<Demo::CameraFollow> cameraFollow;
    engine::Ref<engine::SpriteRenderer> bound;
    float moveAmount = 10.0f;
    float edge = 0.1f;
    float dragSensitive = 0.3f;
    engine::Vector3 cameraFollowPosition{};
    engine::Ref<engine::Camera> myCamera;
    engine::Vector3 v3OrgMouse{};
    bool hitEmpty = false;
    engine::Vector3 screenBounds{};
    float objectWidth = 0.0f;
    float dist = 0.0f;
    float xMin = 0.0f;
    float xMax = 0.0f;
    bool isClick = false;
    engine::Vector3 dis{};
    engine::Vector2 lastMousePosition{};
    bool isCameraMoveAble = true;
    bool isReady = false;

    // Measures the limits and hands the follow point to the follower; nothing
    // moves before it has run. The follow point starts where this object is.
    void Setup();

protected:
    void LateUpdate() override;

private:
    void Press(engine::Vector3 pointer);
    // False when the frame's handling stops before the clamp.
    bool Hold(engine::Vector3 pointer);
    engine::Vector3 PointerWorld(engine::Vector3 pointer) const;
};
