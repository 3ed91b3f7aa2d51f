#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ChangeStamp.h"
#include "engine/graphics/SameValue.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the scene, as data: projection settings, the viewport and the
// conversions between world, viewport (0..1 across the view) and screen
// (pixels from the lower-left corner) coordinates. The camera looks along its
// transform's forward axis; the pixel size is its target texture's, else the
// screen's, times the viewport rectangle.
class Camera : public Behaviour {
public:
    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Enabled cameras on active objects, in scene order.
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

    bool orthographic() const { return orthographic_; }
    void orthographic(bool value) { Set(orthographic_, value); }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float value) { Set(orthographicSize_, value); }
    // The vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void fieldOfView(float value) { Set(fieldOfView_, value); }
    // Width ÷ height of the pixel rectangle unless set; ResetAspect returns to that.
    float aspect() const;
    void aspect(float value) { Set(aspect_, std::optional<float>(value)); }
    void ResetAspect() { Set(aspect_, std::optional<float>()); }
    float nearClipPlane() const { return nearClipPlane_; }
    void nearClipPlane(float value) { Set(nearClipPlane_, value); }
    float farClipPlane() const { return farClipPlane_; }
    void farClipPlane(float value) { Set(farClipPlane_, value); }
    float depth() const { return depth_; }
    void depth(float value) { Set(depth_, value); }
    int32_t cullingMask() const { return cullingMask_; }
    void cullingMask(int32_t value) { Set(cullingMask_, value); }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void clearFlags(CameraClearFlags value) { Set(clearFlags_, value); }
    Color backgroundColor() const { return backgroundColor_; }
    void backgroundColor(Color value) { Set(backgroundColor_, value); }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void targetTexture(std::shared_ptr<RenderTexture> value) { Set(targetTexture_, std::move(value)); }

    // Renders one frame into targetTexture (or the screen) now. Nothing is
    // drawn headless; the count tells a viewer that a frame was taken.
    void Render() { ++renderCount_; }
    int32_t renderCount() const { return renderCount_; }

    // The viewport in normalised coordinates, and in pixels.
    Rect rect() const { return rect_; }
    void rect(Rect value) { Set(rect_, value); }
    Rect pixelRect() const;
    int32_t pixelWidth() const { return static_cast<int32_t>(pixelRect().width); }
    int32_t pixelHeight() const { return static_cast<int32_t>(pixelRect().height); }

    // World to camera space (right-handed: the camera looks down its -z).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    // z of a viewport or screen point is the distance in front of the camera,
    // along its forward axis, in world units.
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // A ray from the near plane through the point: from the camera's position
    // outwards in perspective, along the forward axis when orthographic.
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

private:
    // What the camera shows changes with each setting: the frame renderer looks again.
    template <typename T>
    void Set(T& field, T value) {
        if (SameValue(field, value)) return;
        field = std::move(value);
        ChangeStamp::LookChanged();
    }

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    std::optional<float> aspect_;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    int32_t cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
    std::shared_ptr<RenderTexture> targetTexture_;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    int32_t renderCount_ = 0;
};

} // namespace engine
