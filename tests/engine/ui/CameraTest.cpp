/*
 * Checks how a camera converts between world, viewport and screen coordinates, and how the main
 * camera is chosen. The fixture's 1000 by 600 screen sets the aspect unless a viewport rectangle,
 * a target texture or an explicit value changes it. Screen and viewport points start at the bottom
 * left, and their z is the distance in front of the camera, not a world coordinate.
 */
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/math/Plane.h"
#include "engine/graphics/Camera.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using testing_support::ExpectNear;

class CameraTest : public testing_support::CanvasFixture {
protected:
    // The default tag makes the new camera a candidate for Camera::main(); passing another one
    // gives a camera that lookup must skip.
    static Camera* MakeCamera(const char* tag = "MainCamera") {
        auto* go = GameObject::Create("Camera");
        go->tag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, OrthographicConversions) {
    Camera* camera = MakeCamera();
    camera->orthographic(true);
    camera->orthographicSize(5);
    camera->transform()->position({0, 0, -10});
    // The orthographic size is half the view's height, so 5 gives a half width of 5 × 1000 / 600,
    // about 8.33.
    const float halfWidth = 5.0f * 1000.0f / 600.0f;
    EXPECT_NEAR(camera->aspect(), 1000.0f / 600.0f, 1e-5f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {500, 300, 10});
    ExpectNear(camera->WorldToScreenPoint({halfWidth, 5, 2}), {1000, 600, 12});
    ExpectNear(camera->WorldToViewportPoint({0, -5, 0}), {0.5f, 0, 10});
    // x 250 is a quarter of the way across, half of the half width left of centre; depth 10 from a
    // camera at z -10 lands on z 0.
    ExpectNear(camera->ScreenToWorldPoint({250, 150, 10}), {-halfWidth / 2, -2.5f, 0});
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 4}), {halfWidth, 5, -6});
    const Ray ray = camera->ScreenPointToRay({250, 450, 0});
    // Orthographic rays run parallel: the screen point shifts the origin on the near plane, not
    // the direction.
    ExpectNear(ray.origin(), {-halfWidth / 2, 2.5f, -10 + camera->nearClipPlane()});
    ExpectNear(ray.direction(), {0, 0, 1});
}

TEST_F(CameraTest, PerspectiveConversions) {
    Camera* camera = MakeCamera();
    camera->fieldOfView(60);
    // The field of view is the full vertical angle, so half of it gives a half height of 10 × tan
    // 30°, about 5.77, at depth 10.
    const float halfHeight = 10.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    const float halfWidth = halfHeight * 1000.0f / 600.0f;
    ExpectNear(camera->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 10});
    ExpectNear(camera->WorldToScreenPoint({halfWidth, -halfHeight, 10}), {1000, 0, 10}, 1e-2f);
    // Half the offset at half the depth projects to the same pixel column.
    ExpectNear(camera->WorldToScreenPoint({halfWidth / 2, 0, 5}), {1000, 300, 5}, 1e-2f);
    ExpectNear(camera->ScreenToWorldPoint({1000, 600, 10}), {halfWidth, halfHeight, 10});

    // The ray through a screen point passes through the points at every depth.
    const Ray ray = camera->ScreenPointToRay({1000, 300, 0});
    EXPECT_NEAR(ray.origin().z, camera->nearClipPlane(), 1e-4f);
    float enter = 0;
    ASSERT_TRUE(Plane(Vector3::back(), Vector3{0, 0, 10}).Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), {halfWidth, 0, 10});

    // Placed and turned: viewport points survive the round trip through the world.
    camera->transform()->position({1, 2, 3});
    camera->transform()->rotation(Quaternion::Euler(20, 90, 0));
    for (Vector3 viewport : {Vector3{0.3f, 0.7f, 5}, Vector3{0, 1, 50}, Vector3{0.5f, 0.5f, 0.5f}}) {
        const Vector3 world = camera->ViewportToWorldPoint(viewport);
        ExpectNear(camera->WorldToViewportPoint(world), viewport);
    }
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 4}), Vector3{1, 2, 3} + camera->transform()->forward() * 4);
}

TEST_F(CameraTest, PixelRectComesFromTheTargetOrTheScreenAndTheViewport) {
    Camera* camera = MakeCamera();
    camera->rect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->pixelRect(), (Rect{500, 0, 500, 600}));
    EXPECT_NEAR(camera->aspect(), 500.0f / 600.0f, 1e-5f);
    // The right half of the screen starts at 500 and is 500 wide, so its centre is at 750.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {750, 300, 10});
    // The texture replaces the screen as the base while the viewport still takes its right half:
    // 200 × 0.5 gives a width of 100.
    camera->targetTexture(std::make_shared<RenderTexture>(200, 100, 24));
    EXPECT_EQ(camera->pixelWidth(), 100);
    EXPECT_EQ(camera->pixelHeight(), 100);
    // An assigned aspect wins over the pixel size until ResetAspect() brings the computed one
    // back.
    camera->aspect(2);
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    Camera* other = MakeCamera("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera is still listed, while a disabled camera and one on an inactive object
    // are left out.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

} // namespace
} // namespace engine
