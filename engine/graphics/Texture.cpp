/*
 * Stores a texture's pixels and numbers their changes, so that derived facts can be cached by
 * version. Reshape and PixelsChanged take a new number from the shared counter; Opaque and
 * OpaqueBlock search the pixels again only when that number has moved. ScalePixels stands apart
 * and works on plain buffers.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

// Pixel versions and other changes are numbered from one counter of all textures.
std::atomic<uint64_t> lastChange{0};

} // namespace

Texture::Texture(int32_t width, int32_t height) { Reshape(width, height); }

void Texture::Reshape(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32());
    PixelsChanged();
}

// The atomic increment yields a number no other change gets, even from another thread; code that
// writes pixels_ must call this afterwards or the cached opaque block goes stale.
void Texture::PixelsChanged() { pixelVersion_ = ++lastChange; }

void Texture::wrapMode(TextureWrapMode value) {
    if (value == wrapMode_) return;
    wrapMode_ = value;
    // Moves the shared counter but not pixelVersion_, since the pixels and their opaque block stay
    // the same.
    ++lastChange;
}

uint64_t Texture::LastChange() { return lastChange.load(); }

bool Texture::Opaque() const {
    FindOpaqueBlock();
    // Without the empty check, a 0 by 0 texture would match the empty block and count as opaque.
    return !pixels_.empty() && opaqueBlock_ == Block{0, 0, width_, height_};
}

Texture::Block Texture::OpaqueBlock() const {
    FindOpaqueBlock();
    return opaqueBlock_;
}

void Texture::FindOpaqueBlock() const {
    if (opaqueVersion_ == pixelVersion_) return;
    // Recorded before the search so that an empty result is remembered as well.
    opaqueVersion_ = pixelVersion_;
    opaqueBlock_ = {};
    if (pixels_.empty() || pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        return;
    // Most pictures are opaque throughout: known from one look at their alphas.
    if (std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; })) {
        opaqueBlock_ = {0, 0, width_, height_};
        return;
    }
    // Row by row, how many opaque pixels stand in each column up to the row; the largest
    // rectangle resting on the row is found from those heights with a stack of rising ones.
    std::vector<int32_t> heights(static_cast<std::size_t>(width_) + 1, 0);
    std::vector<int32_t> rising;
    int64_t best = 0;
    for (int32_t y = 0; y < height_; ++y) {
        const Color32* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int32_t x = 0; x < width_; ++x) heights[x] = row[x].a == 255 ? heights[x] + 1 : 0;
        rising.clear();
        // The column past the last has no height and closes every rectangle still open.
        for (int32_t x = 0; x <= width_; ++x) {
            // Each popped column's height spans from just after the next lower column to x - 1.
            // For heights 2, 1, 2 in a width of 3, x = 1 closes an area of 2, and x = 3 closes 2
            // and then 1 * 3 = 3, giving the block {0, y, 3, y + 1}.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int32_t h = heights[rising.back()];
                rising.pop_back();
                const int32_t from = rising.empty() ? 0 : rising.back() + 1;
                // The strict comparison keeps the first of equally large rectangles.
                if (const int64_t area = int64_t{h} * (x - from); area > best) {
                    best = area;
                    opaqueBlock_ = {from, y + 1 - h, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
}

std::vector<Color32> ScalePixels(const std::vector<Color32>& source, int32_t sourceWidth, int32_t sourceHeight,
                                 int32_t width, int32_t height) {
    if (width == sourceWidth && height == sourceHeight) return source;
    std::vector<Color32> out(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
    if (sourceWidth <= 0 || sourceHeight <= 0) return out;
    auto at = [&](int32_t x, int32_t y) -> const Color32& {
        return source[static_cast<std::size_t>(std::clamp(y, 0, sourceHeight - 1)) * sourceWidth +
                      std::clamp(x, 0, sourceWidth - 1)];
    };
    const float scaleX = static_cast<float>(sourceWidth) / width, scaleY = static_cast<float>(sourceHeight) / height;
    for (int32_t y = 0; y < height; ++y) {
        // Maps pixel centres: shrinking 4 rows to 2 gives sy 0.5 and 2.5, so each output blends
        // two source rows equally.
        const float sy = (y + 0.5f) * scaleY - 0.5f;
        const auto y0 = static_cast<int32_t>(std::floor(sy));
        const float fy = sy - y0;
        for (int32_t x = 0; x < width; ++x) {
            const float sx = (x + 0.5f) * scaleX - 0.5f;
            // Floor matters for negative positions: at -0.25 it gives x0 = -1 and fx = 0.75, and
            // clamping makes both neighbours the edge pixel. Truncation would give a negative
            // weight.
            const auto x0 = static_cast<int32_t>(std::floor(sx));
            const float fx = sx - x0;
            const Color32 &a = at(x0, y0), &b = at(x0 + 1, y0), &c = at(x0, y0 + 1), &d = at(x0 + 1, y0 + 1);
            auto mix = [&](std::uint8_t Color32::*channel) {
                float top = a.*channel + (b.*channel - a.*channel) * fx;
                float bottom = c.*channel + (d.*channel - c.*channel) * fx;
                return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * fy));
            };
            out[static_cast<std::size_t>(y) * width + x] = {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
        }
    }
    return out;
}

} // namespace engine
