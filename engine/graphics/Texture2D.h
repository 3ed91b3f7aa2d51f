#pragma once
#include "engine/graphics/Texture.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// How a texture's pixels are kept on the device. The pixels here are always
// RGBA32; RGB24 drops alpha (it reads back as opaque) and encodes without it.
enum class TextureFormat { RGB24, RGBA32, ARGB32 };

// A texture whose pixels the CPU reads and writes: decoded from PNG or JPEG bytes,
// encoded back, read from the active render texture, resized. Pixel (0, 0) is the
// lower-left corner, as pictures are shown.
class Texture2D : public Texture {
public:
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return format_; }
    int32_t mipmapCount() const;
    // False after LoadImage(…, true) or Apply(…, true): pixel reads and writes then fail.
    bool isReadable() const { return readable_; }
    // Grows with every Apply, so that a viewer can tell the pixels were uploaded.
    uint32_t updateCount() const { return updateCount_; }

    // Replaces size, pixels and format (RGBA32 when the picture has alpha, else
    // RGB24) with the decoded PNG or JPEG. False for bytes that are neither, leaving
    // the texture as it was.
    bool LoadImage(std::span<const std::uint8_t> data, bool markNonReadable = false);
    std::vector<std::uint8_t> EncodeToPNG() const;
    // quality 1 to 100.
    std::vector<std::uint8_t> EncodeToJPG(int32_t quality = 75) const;

    // Coordinates outside the texture follow the wrap mode.
    Color GetPixel(int32_t x, int32_t y) const;
    // Coordinates outside the texture are ignored.
    void SetPixel(int32_t x, int32_t y, Color color);
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // The array holds width × height pixels, bottom row first.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Scales the picture to the new size (bilinear); false for a size below 1.
    bool Resize(int32_t width, int32_t height);
    // Copies the rectangle `source` of the active render texture to (destX, destY);
    // what falls outside either is skipped.
    void ReadPixels(Rect source, int32_t destX, int32_t destY);

private:
    bool CheckReadable() const;
    // Pixels top row first, with 3 (RGB) or 4 (RGBA) bytes each, as image files hold them.
    std::vector<std::uint8_t> TopDownBytes(int channels) const;
    void Store(std::size_t index, Color32 color);
    template <typename T> void SetAll(const std::vector<T>& colors);

    TextureFormat format_;
    bool mipChain_;
    bool readable_ = true;
    uint32_t updateCount_ = 0;
};

} // namespace engine
