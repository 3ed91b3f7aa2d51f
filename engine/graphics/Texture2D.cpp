/*
 * Gives a texture pixel access from the CPU, image decoding and encoding, and copying from the
 * active render texture. Pixels stay in memory as four channels whatever the format; Store applies
 * the format's alpha rule for individual writes. Most accessors first pass CheckReadable, which
 * logs an error and makes them return empty or do nothing once the texture is marked unreadable.
 */
#include "engine/graphics/Texture2D.h"

#include "engine/core/Debug.h"
#include "engine/graphics/RenderTexture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// Maps a coordinate outside [0, size) back into it by the wrap mode.
int32_t Wrap(int32_t i, int32_t size, TextureWrapMode mode) {
    if (i >= 0 && i < size) return i;
    switch (mode) {
    // The second remainder handles negative values: for size 4, -1 % 4 is -1, and (-1 + 4) % 4
    // gives 3.
    case TextureWrapMode::Repeat: return ((i % size) + size) % size;
    case TextureWrapMode::Mirror: {
        // One period is the row followed by its reverse. For size 4, i = 4 gives 8 - 1 - 4 = 3,
        // and i = -1 becomes 7 and gives 0.
        int32_t period = ((i % (2 * size)) + 2 * size) % (2 * size);
        return period < size ? period : 2 * size - 1 - period;
    }
    // Reflects once about the lower edge and then clamps: for size 4, -2 gives 1 and -10 gives 3.
    case TextureWrapMode::MirrorOnce: return std::clamp(i < 0 ? -1 - i : i, 0, size - 1);
    case TextureWrapMode::Clamp: break;
    }
    return std::clamp(i, 0, size - 1);
}

// Write callback for the stb encoders; it appends because the output can arrive in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain)
    : Texture(width, height), format_(format), mipChain_(mipChain) {}

int32_t Texture2D::mipmapCount() const {
    if (!mipChain_) return 1;
    // Counts halvings of the larger side down to 1, itself included: 256 by 64 gives 9.
    return std::bit_width(static_cast<uint32_t>(std::max({width_, height_, 1})));
}

bool Texture2D::CheckReadable() const {
    if (!readable_) Debug::LogError("Texture '" + name() + "' is not readable");
    return readable_;
}

void Texture2D::Store(std::size_t index, Color32 color) {
    // RGB24 has no alpha, so stored pixels are forced opaque whatever colour is passed in.
    if (format_ == TextureFormat::RGB24) color.a = 255;
    pixels_[index] = color;
    PixelsChanged();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data, bool markNonReadable) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for four channels per pixel, while channels still reports what the image
    // itself had. The unique_ptr frees the buffer on every return.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4), stbi_image_free);
    // A failed decode returns before anything is touched, so the previous picture stays.
    if (!decoded) return false;
    Reshape(w, h);
    // Two channels mean grey with alpha, and four mean colour with alpha; other counts have no
    // alpha.
    format_ = channels == 2 || channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    // Decoded rows run from the top; the texture's from the bottom.
    for (int y = 0; y < h; ++y) {
        const stbi_uc* row = decoded.get() + static_cast<std::size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = row + x * 4;
            pixels_[static_cast<std::size_t>(y) * w + x] = {p[0], p[1], p[2], p[3]};
        }
    }
    readable_ = !markNonReadable;
    ++updateCount_;
    // Reshape numbered the blank pixels, so the decoded ones need a new version.
    PixelsChanged();
    return true;
}

// channels must be at most 4, the length of the rgba array; the first ones are taken, so 3 drops
// alpha.
std::vector<std::uint8_t> Texture2D::TopDownBytes(int channels) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * channels);
    for (int32_t y = height_ - 1; y >= 0; --y) {
        for (int32_t x = 0; x < width_; ++x) {
            const Color32& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            const std::uint8_t rgba[] = {p.r, p.g, p.b, p.a};
            bytes.insert(bytes.end(), rgba, rgba + channels);
        }
    }
    return bytes;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (!CheckReadable() || pixels_.empty()) return out;
    const int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    const auto bytes = TopDownBytes(channels);
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, channels, bytes.data(), width_ * channels);
    return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int32_t quality) const {
    std::vector<std::uint8_t> out;
    if (!CheckReadable() || pixels_.empty()) return out;
    const auto bytes = TopDownBytes(3);
    stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 3, bytes.data(), std::clamp(quality, 1, 100));
    return out;
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    if (!CheckReadable() || pixels_.empty()) return {};
    // Each axis wraps on its own, so coordinates outside the texture are valid here, unlike in
    // SetPixel.
    return pixels_[static_cast<std::size_t>(Wrap(y, height_, wrapMode())) * width_ + Wrap(x, width_, wrapMode())];
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
    if (!CheckReadable() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Store(static_cast<std::size_t>(y) * width_ + x, color);
}

std::vector<Color> Texture2D::GetPixels() const {
    if (!CheckReadable()) return {};
    return {pixels_.begin(), pixels_.end()};
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable()) return {};
    return pixels_;
}

template <typename T> void Texture2D::SetAll(const std::vector<T>& colors) {
    if (!CheckReadable()) return;
    // The sizes must match exactly; on a mismatch nothing is written.
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture '" + name() + "': SetPixels needs " + std::to_string(pixels_.size()) +
                        " pixels, got " + std::to_string(colors.size()));
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) Store(i, Color32(colors[i]));
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetAll(colors); }
void Texture2D::SetPixels32(const std::vector<Color32>& colors) { SetAll(colors); }

// Stored pixels are already current, so this only counts the update and can end readability; the
// first argument has no effect.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    ++updateCount_;
    if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::Resize(int32_t width, int32_t height) {
    if (width < 1 || height < 1) return false;
    // Scaling needs the old width_ and height_, so they are replaced only afterwards.
    pixels_ = ScalePixels(pixels_, width_, height_, width, height);
    PixelsChanged();
    width_ = width;
    height_ = height;
    return true;
}

void Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY) {
    if (!CheckReadable()) return;
    auto target = RenderTexture::active();
    if (!target) {
        Debug::LogError("ReadPixels: there is no active render texture to read from");
        return;
    }
    const auto& from = target->pixelData();
    const auto x0 = static_cast<int32_t>(std::lround(source.x)), y0 = static_cast<int32_t>(std::lround(source.y));
    const auto w = static_cast<int32_t>(std::lround(source.width)), h = static_cast<int32_t>(std::lround(source.height));
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int32_t sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
            // Clipping is per pixel, so the rest keeps its offset: with source x -2 and
            // destination 0, two columns are skipped and source column 0 lands in column 2.
            if (sx < 0 || sy < 0 || sx >= target->width() || sy >= target->height()) continue;
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            Store(static_cast<std::size_t>(dy) * width_ + dx, from[static_cast<std::size_t>(sy) * target->width() + sx]);
        }
    }
}

} // namespace engine
