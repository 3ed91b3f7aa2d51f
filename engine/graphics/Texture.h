#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
enum class FilterMode { Point, Bilinear, Trilinear };

// What every texture has: a name, a size, sampling settings (kept as data, nothing
// samples with them but GetPixel's wrapping) and its pixels, RGBA with 8 bits a
// channel, row by row from the bottom row up.
class Texture {
public:
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void wrapMode(TextureWrapMode value);
    FilterMode filterMode() const { return filterMode_; }
    void filterMode(FilterMode value) { filterMode_ = value; }

    // The pixels as the device holds them, readable or not (blits and viewers read them).
    const std::vector<Color32>& pixelData() const { return pixels_; }
    // Moves on whenever a pixel may have changed, so that what was drawn from them is drawn
    // again; no two textures ever share a version, so that a texture made where one was
    // destroyed is never taken for it.
    uint64_t pixelVersion() const { return pixelVersion_; }
    // Whether every pixel has full alpha (none for an empty texture), so that whatever it
    // is drawn over shows nowhere through it; looked through once a pixel version.
    bool Opaque() const;
    // The largest rectangle of pixels all at full alpha, [x0, x1) × [y0, y1) (empty for none):
    // what a part of the picture drawn from inside it is drawn over shows nowhere through it,
    // though the picture has clear or soft edges. Found with Opaque.
    struct Block {
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const Block&) const = default;
    };
    Block OpaqueBlock() const;
    // Moves on whenever any texture's pixels or wrap mode change (from any thread), so that a
    // frame renderer knows when no picture it draws can have changed.
    static uint64_t LastChange();

protected:
    Texture(int32_t width, int32_t height);
    // Changes the size; the pixels become transparent black.
    void Reshape(int32_t width, int32_t height);
    void PixelsChanged();

    std::vector<Color32> pixels_;
    int32_t width_ = 0;
    int32_t height_ = 0;

private:
    std::string name_;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    uint64_t pixelVersion_ = 0;
    // Finds the opaque block for the pixel version, unless it is known.
    void FindOpaqueBlock() const;

    mutable uint64_t opaqueVersion_ = UINT64_MAX;
    mutable Block opaqueBlock_;
};

// Scales a pixel buffer to a new size with bilinear filtering over pixel centres
// (edges clamped); the same size copies it unchanged.
std::vector<Color32> ScalePixels(const std::vector<Color32>& source, int32_t sourceWidth, int32_t sourceHeight,
                                 int32_t width, int32_t height);

} // namespace engine
