#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A face's points in camera-image pixels (origin at the upper-left, y down).
struct FaceLandmarks {
    Vector2 leftEye;
    Vector2 rightEye;
    Vector2 nose;
    Vector2 mouth;
};

// The device's camera, as this machine has none: one front-facing camera
// that delivers what the frame source paints (a moving test pattern unless
// a test gives another), with the permission the user gave, the rotation of
// its image against the screen and the face a landmark detector would find
// in it (none unless a test gives one). Per engine.
class WebCamDevice {
public:
    static constexpr const char* kFrontCamera = "Front Camera";

    // Paints camera frame `index` (from 0) of width x height pixels, row by row from the top.
    using FrameSource =
        std::function<std::vector<Color32>(std::int64_t index, std::int32_t width, std::int32_t height)>;

    // The camera names; empty while the device has no camera.
    static std::vector<std::string> devices();
    static void available(bool value);
    static bool permissionGranted();
    static void permissionGranted(bool value);
    // Clockwise degrees (0, 90, 180 or 270) the camera's image is turned against the screen.
    static std::int32_t videoRotationAngle();
    static void videoRotationAngle(std::int32_t degrees);

    static void frameSource(FrameSource source);
    static std::vector<Color32> Paint(std::int64_t index, std::int32_t width, std::int32_t height);
    // Vertical colour bars that move one pixel a frame.
    static std::vector<Color32> TestPattern(std::int64_t index, std::int32_t width, std::int32_t height);

    // The face in the camera's picture, as the detector reports it.
    static void face(std::optional<FaceLandmarks> landmarks);
    static std::optional<FaceLandmarks> DetectFace(const std::vector<Color32>& colors);
};

} // namespace engine
