/*
 * Opens a camera view on a simulated device and checks its texture, pixels and state. Each test
 * first sets the device through static settings, such as permission, rotation or frame source,
 * then opens a view and runs two frames before looking at it. The last test asks the device's face
 * detector directly, with no view.
 */
#include "engine/platform/WebCamDevice.h"
#include "engine/platform/WebCamFaceDetect.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts the calls of the hook for a finished texture, so a test can tell a camera that opened
// once from one that never did.
class CameraView final : public WebCamFaceDetect {
public:
    int textures = 0;

protected:
    void OnInitTextureFinished(const std::shared_ptr<Texture2D>&) override { ++textures; }
};

// Each pixel names where it was painted: red = x, green = y, from the top.
std::vector<Color32> Coordinates(std::int64_t, std::int32_t width, std::int32_t height) {
    std::vector<Color32> pixels;
    // Rows go in from the top: in a 4 × 3 frame the pixel (3, 2) has index 2 * 4 + 3 = 11. A
    // coordinate must stay below 256 to fit its colour channel.
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    return pixels;
}

class WebCamFaceDetectTest : public testing_support::EngineFixture {
protected:
    // Makes a new object and view on each call and points view at the latest. The requested size
    // is set before Initialize, and the two frames run before the view is handed back, whether it
    // opened or not.
    CameraView& Open(std::int32_t width = 320, std::int32_t height = 240) {
        view = GameObject::Create("Camera")->AddComponent<CameraView>();
        view->requestedWidth = width;
        view->requestedHeight = height;
        view->Initialize();
        Step(2);
        return *view;
    }

    CameraView* view = nullptr;
};

TEST_F(WebCamFaceDetectTest, TheFrontCameraOpensAtTheRequestedSizeOnceThePermissionIsGiven) {
    CameraView& camera = Open();
    ASSERT_TRUE(camera.hasInitDone());
    EXPECT_EQ(camera.textures, 1);
    EXPECT_EQ(camera.texture()->width(), 320);
    EXPECT_EQ(camera.texture()->height(), 240);
    EXPECT_TRUE(camera.webCamTexture()->isPlaying());
    EXPECT_EQ(camera.GetColors().size(), 320u * 240u);
    camera.Dispose();
    EXPECT_FALSE(camera.hasInitDone());
    // After Dispose the view has no picture to give: its colours are empty, not the last frame.
    EXPECT_TRUE(camera.GetColors().empty());
}

TEST_F(WebCamFaceDetectTest, NoPermissionOrNoCameraLeavesItClosed) {
    // Exactly one thing is missing in each round: first the permission, with a camera present,
    // then the camera, with the permission given.
    for (bool permission : {false, true}) {
        // A capture for each round, so the warning of the first can't pass for that of the second.
        testing_support::LogCapture log;
        WebCamDevice::permissionGranted(permission);
        WebCamDevice::available(permission ? false : true);
        CameraView& camera = Open();
        EXPECT_FALSE(camera.hasInitDone()) << permission;
        EXPECT_EQ(camera.textures, 0);
        EXPECT_TRUE(log.Contains(LogType::Warning, "[Camera]")) << permission;
    }
}

TEST_F(WebCamFaceDetectTest, FramesAreTurnedToTheScreenBottomRowFirst) {
    WebCamDevice::frameSource(&Coordinates);
    struct Case {
        std::int32_t angle;
        std::int32_t width, height;    // of the turned picture
        Color32 lowerLeft, lowerRight; // its corners as painted (x, y)
    };
    // At 90 degrees the 4 × 3 frame becomes 3 × 4, turned clockwise: the painted lower right
    // corner (3, 2) comes to the lower left, and the upper right (3, 0) to the lower right. At 180
    // degrees the bottom row is the painted top row backwards, from (3, 0) to (0, 0).
    for (const Case& c : {Case{0, 4, 3, {0, 2, 0, 255}, {3, 2, 0, 255}}, Case{90, 3, 4, {3, 2, 0, 255}, {3, 0, 0, 255}},
                          Case{180, 4, 3, {3, 0, 0, 255}, {0, 0, 0, 255}}}) {
        WebCamDevice::videoRotationAngle(c.angle);
        CameraView& camera = Open(4, 3);
        const std::vector<Color32> colors = camera.GetColors();
        ASSERT_EQ(colors.size(), 12u);
        EXPECT_EQ(camera.texture()->width(), c.width) << c.angle;
        // The bottom row comes first, so index 0 is the lower left corner and index width - 1 the
        // lower right: 3 for the upright frame, 2 for the one turned by 90 degrees.
        EXPECT_EQ(colors[0], c.lowerLeft) << c.angle;
        EXPECT_EQ(colors[static_cast<std::size_t>(c.width - 1)], c.lowerRight) << c.angle;
    }
}

TEST_F(WebCamFaceDetectTest, TheDetectorFindsOnlyTheFaceATestGives) {
    // The same frame is used before and after a face is given, so the result depends on that
    // setting and not on the pixels.
    const std::vector<Color32> frame = WebCamDevice::TestPattern(0, 8, 8);
    EXPECT_FALSE(WebCamDevice::DetectFace(frame));
    WebCamDevice::face(FaceLandmarks{{5, 3}, {2, 3}, {4, 5}, {4, 6}});
    ASSERT_TRUE(WebCamDevice::DetectFace(frame));
    EXPECT_EQ(WebCamDevice::DetectFace(frame)->nose, Vector2(4, 5));
    // A frame without pixels has no face, even while one is set.
    EXPECT_FALSE(WebCamDevice::DetectFace({}));
}

} // namespace
} // namespace engine
