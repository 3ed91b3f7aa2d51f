#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// The camera base of a face view: asks for the camera permission, opens the
// camera its settings choose (a device name, else the first camera facing the
// requested way) at the requested size and rate, and once the camera runs
// makes an RGBA32 output texture of its size and calls OnInitTextureFinished.
// Frames arrive at the camera's rate as engine time passes.
class WebCamFaceDetect : public MonoBehaviour {
public:
    // What the camera delivers: its size, whether it runs, and whether a new
    // frame arrived during this engine frame.
    class WebCamTexture {
    public:
        std::int32_t width() const { return width_; }
        std::int32_t height() const { return height_; }
        bool isPlaying() const { return playing_; }
        bool didUpdateThisFrame() const;
        // The frame on show now, counted from 0.
        std::int64_t frameIndex() const;

    private:
        friend class WebCamFaceDetect;
        std::int64_t IndexAt(float time) const;
        // Brings the frame numbers of this and the previous engine frame up to date.
        void Refresh() const;

        mutable int seenFrameCount_ = -1;
        mutable std::int64_t index_ = -1;
        mutable std::int64_t previousIndex_ = -1;
        std::int32_t width_ = 0;
        std::int32_t height_ = 0;
        float fps_ = 30.0f;
        float startedAt_ = 0.0f;
        bool playing_ = false;
    };

    std::string requestedDeviceName;
    bool requestedIsFrontFacing = true;
    std::int32_t requestedWidth = 320;
    std::int32_t requestedHeight = 240;
    float requestedFPS = 30.0f;

    // Starts opening the camera; a denied permission or no camera logs a warning and leaves it closed.
    void Initialize();
    bool hasInitDone() const { return hasInitDone_; }
    const WebCamTexture* webCamTexture() const { return webCamTexture_.get(); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // The current frame's pixels turned to the screen's orientation, row by
    // row from the bottom; empty while the camera is closed.
    std::vector<Color32> GetColors() const;
    // Stops the camera and releases both textures.
    void Dispose();

protected:
    virtual void OnInitTextureFinished(const std::shared_ptr<Texture2D>& texture) = 0;
    // After a frame: when the running camera has a new frame, its colours (GetColors) go
    // into `colors` and the output texture, which is applied. False when nothing was copied.
    bool CopyNewFrame(std::vector<Color32>& colors);
    void OnDestroy() override;

private:
    IEnumerator Open();

    std::unique_ptr<WebCamTexture> webCamTexture_;
    std::shared_ptr<Texture2D> texture_;
    bool hasInitDone_ = false;
};

} // namespace engine
