/*
 * Opens the simulated camera in a coroutine and turns its pictures into upright texture pixels.
 * Initialize starts Open, which creates the camera and the texture and then reports through
 * OnInitTextureFinished. From then on CopyNewFrame, called each frame, asks the camera's clock
 * whether a new picture is due and, if so, fetches it with GetColors and writes it to the texture.
 * Dispose returns everything to the unopened state.
 */
#include "engine/platform/WebCamFaceDetect.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/WebCamDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::int64_t WebCamFaceDetect::WebCamTexture::IndexAt(float time) const {
    // Rounds down, also below zero: at 30 pictures a second, a time 1/60 s before the start gives
    // -0.5 and so -1. That differs from picture 0, which therefore counts as new.
    return static_cast<std::int64_t>(std::floor((time - startedAt_) * fps_));
}

void WebCamFaceDetect::WebCamTexture::Refresh() const {
    const int frame = Time::frameCount();
    // Worked out once per engine frame, so repeated questions within a frame get the same answer.
    if (frame == seenFrameCount_) return;
    // Compared with what the last frame saw, so that no camera frame counts twice.
    previousIndex_ = seenFrameCount_ == frame - 1 ? index_ : IndexAt(Time::time() - Time::deltaTime());
    index_ = IndexAt(Time::time());
    seenFrameCount_ = frame;
}

std::int64_t WebCamFaceDetect::WebCamTexture::frameIndex() const {
    if (!playing_) return -1;
    Refresh();
    return index_;
}

bool WebCamFaceDetect::WebCamTexture::didUpdateThisFrame() const {
    if (!playing_) return false;
    Refresh();
    return index_ != previousIndex_;
}

void WebCamFaceDetect::Initialize() {
    // Must come first: it stops all coroutines, so a pending Open of an earlier call cannot finish
    // beside the new one.
    Dispose();
    StartCoroutine(Open());
}

IEnumerator WebCamFaceDetect::Open() {
    // The permission dialog and the camera's start take at least a frame.
    co_yield nullptr;
    if (!WebCamDevice::permissionGranted()) {
        Debug::LogWarning("[Camera] the camera permission was denied");
        co_return;
    }
    const std::vector<std::string> devices = WebCamDevice::devices();
    const bool named = !requestedDeviceName.empty();
    const auto chosen = named ? std::find(devices.begin(), devices.end(), requestedDeviceName) : devices.begin();
    // The stand-in's only camera faces the child.
    if (chosen == devices.end() || (!named && !requestedIsFrontFacing)) {
        Debug::LogWarning("[Camera] no camera " + (named ? requestedDeviceName : std::string("facing the way asked")));
        co_return;
    }
    webCamTexture_ = std::make_unique<WebCamTexture>();
    webCamTexture_->width_ = requestedWidth;
    webCamTexture_->height_ = requestedHeight;
    webCamTexture_->fps_ = requestedFPS > 0.0f ? requestedFPS : 30.0f;
    webCamTexture_->startedAt_ = Time::time();
    webCamTexture_->playing_ = true;
    // A quarter turn swaps the sides: 640 x 480 at 90 degrees needs a 480 x 640 texture.
    const bool sideways = WebCamDevice::videoRotationAngle() % 180 != 0;
    texture_ = std::make_shared<Texture2D>(sideways ? requestedHeight : requestedWidth,
                                           sideways ? requestedWidth : requestedHeight, TextureFormat::RGBA32, false);
    // Set before the notification, so that its handler can already fetch pixels.
    hasInitDone_ = true;
    OnInitTextureFinished(texture_);
}

std::vector<Color32> WebCamFaceDetect::GetColors() const {
    if (!hasInitDone_ || !webCamTexture_) return {};
    const std::int32_t w = webCamTexture_->width();
    const std::int32_t h = webCamTexture_->height();
    const std::vector<Color32> frame = WebCamDevice::Paint(webCamTexture_->frameIndex(), w, h);
    const std::int32_t angle = WebCamDevice::videoRotationAngle();
    const bool sideways = angle % 180 != 0;
    const std::int32_t outW = sideways ? h : w;
    const std::int32_t outH = sideways ? w : h;
    std::vector<Color32> colors(frame.size());
    // (x, y) on screen, y from the top, taken from the camera's picture turned clockwise by the angle.
    for (std::int32_t y = 0; y < outH; ++y) {
        for (std::int32_t x = 0; x < outW; ++x) {
            std::int32_t sx = x, sy = y;
            if (angle == 90) sx = y, sy = h - 1 - x;
            else if (angle == 180) sx = w - 1 - x, sy = h - 1 - y;
            else if (angle == 270) sx = w - 1 - y, sy = x;
            // Rows are stored from the bottom up, while the camera's run from the top. With a 4 x
            // 2 picture at 90 degrees, screen pixel (0, 0) comes from camera pixel (0, 1), so
            // frame[4] goes to colors[6].
            colors[static_cast<std::size_t>(outH - 1 - y) * outW + x] = frame[static_cast<std::size_t>(sy) * w + sx];
        }
    }
    return colors;
}

bool WebCamFaceDetect::CopyNewFrame(std::vector<Color32>& colors) {
    const WebCamTexture* camera = webCamTexture_.get();
    // Without a new picture the caller's pixels are left as they were.
    if (!hasInitDone_ || !camera || !camera->isPlaying() || !camera->didUpdateThisFrame()) return false;
    colors = GetColors();
    if (colors.empty() || !texture_) return false;
    texture_->SetPixels32(colors);
    texture_->Apply(false);
    return true;
}

// Can be called at any time, also before opening or twice. The texture is shared, so a holder
// elsewhere keeps it alive after this reset.
void WebCamFaceDetect::Dispose() {
    StopAllCoroutines();
    webCamTexture_.reset();
    texture_.reset();
    hasInitDone_ = false;
}

void WebCamFaceDetect::OnDestroy() { Dispose(); }

} // namespace engine
