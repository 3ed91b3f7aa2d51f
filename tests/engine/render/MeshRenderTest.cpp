#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/Light.h"
#include "engine/media/components/MeshFilter.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr Color kSky{0.55f, 0.8f, 1.0f, 1.0f};
constexpr Color kCubeColor{0.9f, 0.3f, 0.2f, 1.0f};
constexpr Color kFloorColor{0.4f, 0.75f, 0.35f, 1.0f};

// A floor of 8 × 8 units with a unit cube standing on its centre, turned 30° about the
// vertical, seen from above and in front through a perspective camera on a small screen.
class MeshRenderTest : public testing_support::CanvasFixture {
protected:
    static constexpr int kWidth = 80, kHeight = 60;

    MeshRenderTest() {
        Screen::SetResolution(kWidth, kHeight);
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->position({0, 2.5f, -3.5f});
        eye->transform()->LookAt(Vector3{0, 0.5f, 0});
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView(60);
        camera->clearFlags(CameraClearFlags::SolidColor);
        camera->backgroundColor(kSky);
        floor = Shape("Floor", Mesh::Plane({8, 8}, 4), kFloorColor, {0, 0, 0});
        cube = Shape("Cube", Mesh::Box({1, 1, 1}), kCubeColor, {0, 0.5f, 0});
        cube->transform()->eulerAngles({0, 30, 0});
    }
    static GameObject* Shape(const std::string& name, Mesh mesh, Color color, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->position(at);
        go->AddComponent<MeshFilter>()->sharedMesh(std::make_shared<Mesh>(std::move(mesh)));
        auto material = std::make_shared<Material>("Standard");
        material->color(color);
        go->AddComponent<MeshRenderer>()->sharedMaterial(material);
        return go;
    }
    static Light* Sun() {
        GameObject* go = GameObject::Create("Sun");
        go->transform()->eulerAngles({50, 30, 0});
        return go->AddComponent<Light>();
    }
    const FrameBuffer& Render() {
        Step();
        return renderer.Render();
    }

    Camera* camera = nullptr;
    GameObject* floor = nullptr;
    GameObject* cube = nullptr;
    FrameRenderer renderer;
};

TEST_F(MeshRenderTest, ALitCubeOnAFloorMatchesItsReferencePicture) {
    Sun();
    const FrameBuffer& frame = Render();
    const std::string reference = std::string(RENDER_REFERENCE_DIR) + "/lit-cube-on-floor.png";
    // Every pixel differs from a reference that cannot be read.
    int differing = kWidth * kHeight;
    Texture2D expected(1, 1);
    if (const auto bytes = Files::ReadBytes(reference);
        bytes && expected.LoadImage(*bytes) && expected.width() == kWidth && expected.height() == kHeight) {
        differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (frame.GetPixel(x, y) != Color32(expected.GetPixel(x, y))) ++differing;
    }
    if (differing > 0) {
        std::string error;
        const std::string actual = testing::TempDir() + "lit-cube-on-floor.png"; // kept after the test
        EXPECT_TRUE(frame.SavePNG(actual, error)) << error;
        ADD_FAILURE() << differing << " pixels differ from " << reference << "; the frame drawn: " << actual;
    }
}

TEST_F(MeshRenderTest, TheFaceTheLightFallsOnIsLighterAndNoLightShadesByTheCamera) {
    // Inside the cube's front face (turned a little to the left) and its right face.
    const int left = kWidth / 2 - 4, right = kWidth / 2 + 5, y = kHeight / 2 - 3;
    const Color32 unlitLeft = Render().GetPixel(left, y), unlitRight = Render().GetPixel(right, y);
    Light* sun = Sun();
    const Color32 sunLeft = Render().GetPixel(left, y), sunRight = Render().GetPixel(right, y);
    // The sun shines from the left front: that face is lighter than the other, and both
    // differ from what the camera's own lamp makes of them.
    EXPECT_GT(sunLeft.r, sunRight.r);
    EXPECT_NE(sunLeft, unlitLeft);
    EXPECT_NE(sunRight, unlitRight);
    sun->enabled(false);
    EXPECT_EQ(Render().GetPixel(left, y), unlitLeft);
}

TEST_F(MeshRenderTest, AFloorReachingBehindTheCameraIsCutAtTheNearPlaneNotDropped) {
    floor->transform()->localScale({10, 1, 10}); // 80 units across, around the camera too
    const FrameBuffer& frame = Render();
    // The bottom row, just in front of the camera, shows the floor rather than the sky.
    EXPECT_NE(frame.GetPixel(0, 0), Color32(kSky));
    EXPECT_NE(frame.GetPixel(kWidth - 1, 0), Color32(kSky));
    EXPECT_EQ(frame.GetPixel(kWidth / 2, kHeight - 1), Color32(kSky));
}

TEST_F(MeshRenderTest, TheCubeHidesTheFloorBehindItAndTheRendererBoundsFollowTheMesh) {
    const FrameBuffer& frame = Render();
    const Color32 centre = frame.GetPixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, centre.g); // the red cube, not the green floor behind it
    const Bounds bounds = cube->GetComponent<MeshRenderer>()->localBounds();
    testing_support::ExpectNear(bounds.size(), {1, 1, 1});
    floor->GetComponent<MeshFilter>()->sharedMesh(std::make_shared<Mesh>());
    floor->GetComponent<MeshRenderer>()->localBounds(Bounds({0, -0.5f, 0}, {8, 1, 8}));
    // A mesh without vertices leaves the renderer its own box, drawn in place of the floor.
    testing_support::ExpectNear(floor->GetComponent<MeshRenderer>()->localBounds().size(), {8, 1, 8});
    EXPECT_NE(Render().GetPixel(2, 2), Color32(kSky));
}

} // namespace
