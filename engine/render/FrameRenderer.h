#pragma once
#include "engine/render/CanvasPainter.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/WorldPainter.h"

namespace engine {

// Draws one frame of the loaded scenes, as they stand, into a frame buffer of the
// screen's size, without a GPU and in the engine's drawing order: the cameras by
// depth, each clearing its view and drawing its meshes (depth-tested), then its
// sprites, lines, particles and the camera and world-space canvases it shows, by
// sorting layer and order; then the overlay canvases by their sorting. The same
// scene gives the same pixels on every run.
class FrameRenderer {
public:
    FrameRenderer() : world_(frame_), canvases_(frame_) {}
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    const FrameBuffer& Render();
    const FrameBuffer& frame() const { return frame_; }

private:
    void DrawCamera(const Camera& camera, const std::vector<const Canvas*>& canvases);

    FrameBuffer frame_;
    WorldPainter world_;
    CanvasPainter canvases_;
};

} // namespace engine
