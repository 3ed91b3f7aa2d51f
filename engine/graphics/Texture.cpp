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

void Texture::PixelsChanged() { pixelVersion_ = ++lastChange; }

void Texture::wrapMode(TextureWrapMode value) {
    if (value == wrapMode_) return;
    wrapMode_ = value;
    ++lastChange;
}

uint64_t Texture::LastChange() { return lastChange.load(); }

bool Texture::Opaque() const {
    if (opaqueVersion_ != pixelVersion_) {
        opaque_ = !pixels_.empty() && std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; });
        opaqueVersion_ = pixelVersion_;
    }
    return opaque_;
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
        const float sy = (y + 0.5f) * scaleY - 0.5f;
        const auto y0 = static_cast<int32_t>(std::floor(sy));
        const float fy = sy - y0;
        for (int32_t x = 0; x < width; ++x) {
            const float sx = (x + 0.5f) * scaleX - 0.5f;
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
