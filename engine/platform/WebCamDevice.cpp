/*
 * Simulates a camera whose availability, permission, rotation, picture and face are set by the
 * caller and kept per engine. Paint takes its pixels from the frame source, or from TestPattern
 * when none is set. The settings are independent: neither Paint nor DetectFace checks the
 * permission or the availability, which is left to the caller.
 */
#include "engine/platform/WebCamDevice.h"

#include "engine/core/PerEngine.h"

#include <algorithm>

namespace engine {
namespace {

struct WebCamState {
    bool available = true;
    bool permission = true;
    std::int32_t rotation = 0;
    WebCamDevice::FrameSource source;
    std::optional<FaceLandmarks> face;
};

WebCamState& SharedWebCam() { return PerEngineState<WebCamState>(); }

} // namespace

std::vector<std::string> WebCamDevice::devices() {
    if (!SharedWebCam().available) return {};
    return {kFrontCamera};
}

void WebCamDevice::available(bool value) { SharedWebCam().available = value; }

bool WebCamDevice::permissionGranted() { return SharedWebCam().permission; }

void WebCamDevice::permissionGranted(bool value) { SharedWebCam().permission = value; }

std::int32_t WebCamDevice::videoRotationAngle() { return SharedWebCam().rotation; }

// Brings any angle into 0 to 359: -90 gives -90 + 360 = 270, and 450 gives 90. The inner addition
// is needed because % keeps the sign of a negative operand.
void WebCamDevice::videoRotationAngle(std::int32_t degrees) { SharedWebCam().rotation = ((degrees % 360) + 360) % 360; }

void WebCamDevice::frameSource(FrameSource source) { SharedWebCam().source = std::move(source); }

// The result holds width * height pixels whatever the source returned: a surplus is cut off and a
// shortfall is filled with opaque black.
std::vector<Color32> WebCamDevice::Paint(std::int64_t index, std::int32_t width, std::int32_t height) {
    std::vector<Color32> pixels =
        SharedWebCam().source ? SharedWebCam().source(index, width, height) : TestPattern(index, width, height);
    // A source that paints the wrong size gives a black frame rather than a short one.
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{0, 0, 0, 255});
    return pixels;
}

std::vector<Color32> WebCamDevice::TestPattern(std::int64_t index, std::int32_t width, std::int32_t height) {
    static constexpr Color32 kBars[] = {{255, 255, 255, 255}, {255, 255, 0, 255}, {0, 255, 255, 255}, {0, 255, 0, 255},
                                        {255, 0, 255, 255},   {255, 0, 0, 255},   {0, 0, 255, 255},   {0, 0, 0, 255}};
    constexpr std::int64_t kBarCount = sizeof(kBars) / sizeof(kBars[0]);
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // At least 1, as a width below 8 would otherwise lead to a division by zero. For a width of
    // 640 each bar is 80 pixels wide: pixel 79 is white in frame 0 and yellow in frame 1, because
    // (79 + 1) / 80 = 1, so the bars move left. The final modulo starts the colours again after
    // the eighth bar.
    const std::int64_t barWidth = std::max<std::int64_t>(1, width / kBarCount);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) pixels.push_back(kBars[((x + index) / barWidth) % kBarCount]);
    return pixels;
}

void WebCamDevice::face(std::optional<FaceLandmarks> landmarks) { SharedWebCam().face = landmarks; }

// The pixels are not examined; only an empty picture matters, and it has no face whatever was set.
std::optional<FaceLandmarks> WebCamDevice::DetectFace(const std::vector<Color32>& colors) {
    if (colors.empty()) return std::nullopt;
    return SharedWebCam().face;
}

} // namespace engine
