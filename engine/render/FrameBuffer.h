#pragma once
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PictureRuns.h"
#include "engine/render/PngFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// What a frame is drawn into: RGBA pixels with 8 bits a channel, row by row from the
// bottom row up (pixel (0, 0) is the screen's lower-left corner, as screen points
// count), and a depth for each pixel that the 3D part of a frame tests against.
class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int32_t width, int32_t height) { Resize(width, height); }

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // Changes the size; the pixels become opaque black.
    void Resize(int32_t width, int32_t height);
    void Clear(Color32 color);
    // The pixels [x0, x1) × [y0, y1) in the colour (those inside the limit).
    void Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color32 color);
    // Every pixel (or those of the rectangle) as far away as can be. Only a depth that
    // a draw has used since the last whole clear is written again.
    void ClearDepth();
    void ClearDepth(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    // Sets to 0 the pixels of a mask of the frame's size that lie in the area (and the limit).
    void ClearMask(std::vector<std::uint8_t>& mask, const ClipArea& area);
    // Said by a draw before it tests and writes depths.
    void UseDepth() { depthUsed_ = true; }

    // While a list is given, draws and clears change no pixel: each notes in it what it
    // would do (DrawList), to be drawn from there.
    void Record(DrawList* list) { recording_ = list; }
    DrawList* recording() const { return recording_; }
    // The draws that change pixels (fills, triangles, glyphs) are numbered in order from the
    // start of each pass over the scene, so that a pass finds what the recording noted of them;
    // a list drawn again gives each draw its number (SeekDraw).
    void BeginPass() { draws_ = 0; }
    uint32_t NextDraw() { return draws_++; }
    uint32_t DrawsSoFar() const { return draws_; }
    void SeekDraw(uint32_t draw) { draws_ = draw; }
    // While set (and not recording), the draw numbered `draw` may leave alone the pixels that
    // Hidden gives: later draws of the pass paint over them whole.
    void Occlude(const Occlusion* occlusion) { occlusion_ = occlusion; }
    std::span<const ClipArea> Hidden(uint32_t draw) const {
        return occlusion_ && !recording_ ? occlusion_->Above(draw) : std::span<const ClipArea>();
    }
    // Where draws may change pixels: the whole frame unless limited.
    void Limit(const ClipArea& area) { limit_ = area; }
    // The clip's pixels that lie in the frame and its limit (its mask kept).
    ClipArea Drawable(const ClipArea& clip) const {
        return clip.Intersect(0, 0, width_, height_).Intersect(limit_.x0, limit_.y0, limit_.x1, limit_.y1);
    }

    // The runs of opaque pictures drawn into this frame before, kept to be copied again.
    PictureRuns& pictureRuns() { return pictureRuns_; }

    Color32 GetPixel(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
    Color32& At(int32_t x, int32_t y) { return pixels_[Index(x, y)]; }
    float& DepthAt(int32_t x, int32_t y) { return depth_[Index(x, y)]; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& pixels() { return pixels_; }

    // The frame as a PNG picture (top row first, as pictures are stored).
    PngBytes EncodeToPNG(PngCompression compression = PngCompression::Fast) const;
    // Writes EncodeToPNG() to the file, creating its folder; false with `error` set when it cannot.
    bool SavePNG(const std::string& path, std::string& error, PngCompression compression = PngCompression::Fast) const;

private:
    std::size_t Index(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Color32> pixels_;
    std::vector<float> depth_;
    bool depthUsed_ = false;
    DrawList* recording_ = nullptr;
    uint32_t draws_ = 0;
    const Occlusion* occlusion_ = nullptr;
    ClipArea limit_;
    PictureRuns pictureRuns_;
};

} // namespace engine
