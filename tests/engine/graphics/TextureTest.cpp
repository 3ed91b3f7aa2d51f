/*
 * Checks the pixel side of textures and render targets: PNG and JPEG coding, resizing, wrap modes,
 * temporary targets, blitting and the search for opaque pixels. Picture supplies small gradients
 * whose pixels can be told apart, so a flipped row or a swapped axis shows up as a wrong colour.
 * Pixels are addressed with y 0 as the bottom row, while encoded files hold the top row first. The
 * blit test depends on shared state, the active render texture, which Blit sets and ReadPixels
 * reads. Refused calls are checked twice, by the error in the captured log and by pixels that stay
 * as they were.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// A picture where every pixel differs: red grows to the right, green upwards.
std::shared_ptr<Texture2D> Picture(int32_t w, int32_t h) {
    // The max(..., 1) keeps a picture one pixel wide or high from dividing by zero. With w 5 the
    // reds are 0, 63, 127, 191, 255. Alpha drops by one per column, so only column 0 is fully
    // opaque and a lost alpha channel is noticed.
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            texture->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 255 / std::max(w - 1, 1)),
                                            static_cast<uint8_t>(y * 255 / std::max(h - 1, 1)), 40,
                                            static_cast<uint8_t>(255 - x)));
        }
    }
    texture->Apply();
    return texture;
}

// Takes just the red channel, in storage order, so that a one-row texture can be compared with a
// plain list of numbers.
std::vector<uint8_t> Reds(const Texture& texture) {
    std::vector<uint8_t> reds;
    for (const Color32& p : texture.pixelData()) reds.push_back(p.r);
    return reds;
}

TEST(TextureTest, PngRoundTripKeepsPixelsWithTheBottomRowFirst) {
    auto source = Picture(5, 3);
    const auto png = source->EncodeToPNG();
    ASSERT_FALSE(png.empty());

    // In the file the top row comes first.
    int w = 0, h = 0, channels = 0;
    // Decoded with stb directly rather than LoadImage, because a flip missing in both the encoder
    // and the decoder would cancel out in a plain round trip. The last argument asks for four
    // channels in the buffer, while channels reports what the file itself holds.
    std::unique_ptr<stbi_uc, void (*)(void*)> raw(stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4),
                                                  stbi_image_free);
    ASSERT_TRUE(raw);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(channels, 4);
    EXPECT_EQ(raw.get()[1], 255); // top-left pixel: x 0, y 2 -> full green

    Texture2D decoded(2, 2);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.width(), 5);
    EXPECT_EQ(decoded.height(), 3);
    EXPECT_EQ(decoded.format(), TextureFormat::RGBA32);
    EXPECT_EQ(decoded.GetPixels32(), source->GetPixels32());

    // Resized and encoded again, the new size and the scaled pixels survive.
    ASSERT_TRUE(decoded.Resize(10, 6));
    Texture2D again(1, 1);
    ASSERT_TRUE(again.LoadImage(decoded.EncodeToPNG()));
    EXPECT_EQ(again.width(), 10);
    EXPECT_EQ(again.height(), 6);
    EXPECT_EQ(again.GetPixels32(), decoded.GetPixels32());
    // The corners survive the doubling exactly: column 0 of 10 samples at 0.5 * 5 / 10 - 0.5 =
    // -0.25, which is held at column 0, and column 9 samples at 4.25, held at column 4.
    EXPECT_EQ(Color32(again.GetPixel(0, 0)), source->GetPixels32()[0]);
    EXPECT_EQ(Color32(again.GetPixel(9, 5)), source->GetPixels32().back());
}

// JPEG has no alpha channel, so the result is RGB24 and reads back as alpha 255 although the
// source alpha falls with x. The coding is lossy, hence the tolerance of 4 steps for red and
// green.
TEST(TextureTest, JpegAtQuality100DecodesCloseToTheSource) {
    auto source = Picture(16, 16);
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(source->EncodeToJPG(100)));
    ASSERT_EQ(decoded.width(), 16);
    EXPECT_EQ(decoded.format(), TextureFormat::RGB24);
    const auto a = source->GetPixels32(), b = decoded.GetPixels32();
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_LE(std::abs(a[i].r - b[i].r), 4) << i;
        EXPECT_LE(std::abs(a[i].g - b[i].g), 4) << i;
        EXPECT_EQ(b[i].a, 255) << i;
    }
    EXPECT_LT(source->EncodeToJPG(10).size(), source->EncodeToJPG(100).size());
}

TEST(TextureTest, BadBytesLeaveTheTextureUnchanged) {
    auto texture = Picture(3, 2);
    const auto before = texture->GetPixels32();
    auto png = texture->EncodeToPNG();
    // No bytes, a few stray bytes, a PNG cut off and a block of zeros. Twenty bytes end inside the
    // PNG header: 8 of signature, 8 of chunk length and type, and the 4 of the width, so the
    // height is never reached.
    const std::vector<std::vector<uint8_t>> bad = {
        {}, {1, 2, 3, 4, 5}, std::vector<uint8_t>(png.begin(), png.begin() + 20), std::vector<uint8_t>(100, 0)};
    // The same texture goes through all cases, so damage done by one failed load would also fail
    // the ones after it.
    for (const auto& bytes : bad) {
        EXPECT_FALSE(texture->LoadImage(bytes)) << bytes.size();
        EXPECT_EQ(texture->width(), 3);
        EXPECT_EQ(texture->height(), 2);
        EXPECT_EQ(texture->GetPixels32(), before);
    }
}

TEST(TextureTest, ResizeScalesBilinearlyOverPixelCentres) {
    struct Case {
        std::vector<uint8_t> row;
        int32_t width;
        std::vector<uint8_t> expected;
    };
    // Target pixel x samples the source at (x + 0.5) * from / to - 0.5, held inside the row. For
    // {0, 255} widened to 4 the positions are -0.25, 0.25, 0.75 and 1.25, giving 0, 63.75, 191.25
    // and 255 before rounding. Shrinking 4 to 2 samples at 0.5 and 2.5, so 50 and 225.
    const std::vector<Case> cases = {
        {{0, 255}, 4, {0, 64, 191, 255}},
        {{0, 100, 200, 250}, 2, {50, 225}},
        {{10, 20, 30}, 3, {10, 20, 30}},
        {{80}, 3, {80, 80, 80}},
    };
    for (const auto& c : cases) {
        Texture2D texture(static_cast<int32_t>(c.row.size()), 1);
        std::vector<Color32> pixels;
        for (uint8_t r : c.row) pixels.push_back({r, 0, 0, 255});
        texture.SetPixels32(pixels);
        ASSERT_TRUE(texture.Resize(c.width, 1));
        EXPECT_EQ(Reds(texture), c.expected) << c.width;
    }
    Texture2D texture(2, 2);
    // A size of zero is refused, and the texture keeps the size it had.
    EXPECT_FALSE(texture.Resize(0, 4));
    EXPECT_EQ(texture.width(), 2);
}

TEST(TextureTest, PixelAccessFollowsWrapModeFormatAndReadability) {
    Texture2D texture(3, 1);
    texture.SetPixels({Color(0, 0, 0, 0.5f), Color(0.2f, 0, 0), Color(1, 0, 0)});
    struct Case {
        TextureWrapMode mode;
        int32_t x;
        int32_t expectedX;
    };
    // Mirror repeats the edge pixel, so columns run 0 1 2 2 1 0 and x 3 reads column 2. MirrorOnce
    // reflects a single time and then clamps: -2 lands on 1, while -9 would land on 8 and is held
    // at 2.
    const std::vector<Case> cases = {
        {TextureWrapMode::Repeat, -1, 2}, {TextureWrapMode::Repeat, 4, 1},   {TextureWrapMode::Clamp, -5, 0},
        {TextureWrapMode::Clamp, 7, 2},   {TextureWrapMode::Mirror, -1, 0},  {TextureWrapMode::Mirror, 3, 2},
        {TextureWrapMode::Mirror, 4, 1},  {TextureWrapMode::MirrorOnce, -2, 1}, {TextureWrapMode::MirrorOnce, -9, 2},
    };
    for (const auto& c : cases) {
        texture.wrapMode(c.mode);
        EXPECT_EQ(texture.GetPixel(c.x, 0), texture.GetPixel(c.expectedX, 0)) << c.x;
    }
    EXPECT_NEAR(texture.GetPixel(0, 0).a, 0.5f, 0.01f);

    testing_support::LogCapture log;
    // One colour for a texture of three pixels: the call is refused as a whole, so pixel 1 still
    // has its red of 0.2.
    texture.SetPixels({Color()});
    EXPECT_TRUE(log.Contains(LogType::Error, "SetPixels"));
    EXPECT_NEAR(texture.GetPixel(1, 0).r, 0.2f, 0.01f);

    Texture2D rgb(1, 1, TextureFormat::RGB24, false);
    // RGB24 stores no alpha, so the 0.25 is dropped and reads back as 1.
    rgb.SetPixel(0, 0, Color(1, 0, 0, 0.25f));
    EXPECT_EQ(rgb.GetPixel(0, 0).a, 1);
    EXPECT_EQ(rgb.mipmapCount(), 1);
    // The longer side decides: 256, 128, 64, 32, 16, 8, 4, 2, 1 makes 9 levels.
    EXPECT_EQ(Texture2D(256, 64).mipmapCount(), 9);

    const uint32_t updates = texture.updateCount();
    // The second argument gives up the CPU copy after this upload. From here on reads return empty
    // results and log an error, so this has to come last for this texture.
    texture.Apply(false, true);
    EXPECT_EQ(texture.updateCount(), updates + 1);
    EXPECT_FALSE(texture.isReadable());
    EXPECT_TRUE(texture.GetPixels().empty());
    EXPECT_TRUE(texture.EncodeToPNG().empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "not readable"));
}

TEST(TextureTest, TemporaryTargetsAreReusedByDescription) {
    struct Case {
        int32_t depth;
        int32_t bits;
    };
    // Depth is rounded up to the next of 16, 24 or 32 bits, and 0 stays without a depth buffer.
    for (const auto& c : std::vector<Case>{{0, 0}, {1, 16}, {16, 16}, {17, 24}, {24, 24}, {25, 32}, {32, 32}}) {
        EXPECT_EQ(RenderTexture(4, 4, c.depth).depth(), c.bits) << c.depth;
    }
    auto first = RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::ARGB32);
    EXPECT_TRUE(first->IsCreated());
    EXPECT_EQ(first->width(), 64);
    RenderTexture::ReleaseTemporary(first);
    // first is free again at this point, but a differing depth alone is enough to keep it from
    // being handed out.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 16, RenderTextureFormat::ARGB32), first);
    auto second = RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::ARGB32);
    EXPECT_EQ(second, first);
    // Asked for while second is still out, the same description must give another target, or two
    // users would draw over each other.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::ARGB32), first);
    RenderTexture::ReleaseTemporary(second);
}

// The way a picture the CPU cannot read is copied or resized: blit it into a
// temporary target, read the target back into a new texture, restore the target.
TEST(TextureTest, BlitThenReadPixelsCopiesAnUnreadableTextureScaled) {
    auto source = Picture(2, 2);
    Texture2D unreadable(1, 1);
    ASSERT_TRUE(unreadable.LoadImage(source->EncodeToPNG(), true));
    ASSERT_FALSE(unreadable.isReadable());

    auto previous = std::make_shared<RenderTexture>(8, 8, 0);
    RenderTexture::active(previous);
    auto target = RenderTexture::GetTemporary(4, 4, 32);
    Graphics::Blit(unreadable, target);
    // Blit leaves its destination active, which is why ReadPixels below needs no call to select
    // the target.
    EXPECT_EQ(RenderTexture::active(), target);

    Texture2D copy(4, 4);
    copy.ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    copy.Apply();
    // Resized as a copy, since source is blitted again further down. The exact comparison means
    // Blit and Resize must scale by the same rule.
    auto expected = *source;
    expected.Resize(4, 4);
    EXPECT_EQ(copy.GetPixels32(), expected.GetPixels32());

    // A rectangle partly outside either texture copies only what overlaps.
    Texture2D part(3, 3);
    // Of the 4x4 rectangle starting at (2, 2) only columns and rows 2 and 3 lie in the target.
    // They land on 1 and 2 of part, so its row 0 and column 0 keep their initial value.
    part.ReadPixels(Rect(2, 2, 4, 4), 1, 1);
    EXPECT_EQ(Color32(part.GetPixel(0, 0)), Color32());
    EXPECT_EQ(Color32(part.GetPixel(1, 1)), Color32(copy.GetPixel(2, 2)));
    EXPECT_EQ(Color32(part.GetPixel(2, 2)), Color32(copy.GetPixel(3, 3)));

    RenderTexture::active(previous);
    RenderTexture::ReleaseTemporary(target);
    // A null destination stands for the screen and leaves no render texture active, which sets up
    // the ReadPixels failure below.
    Graphics::Blit(*source, nullptr);
    EXPECT_EQ(RenderTexture::active(), nullptr);

    testing_support::LogCapture log;
    copy.ReadPixels(Rect(0, 0, 1, 1), 0, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "no active render texture"));
}

TEST(TextureTest, IsOpaqueWhileEveryPixelHasFullAlphaAsItsPixelsChange) {
    Texture2D texture(3, 2);
    EXPECT_FALSE(texture.Opaque()); // a new texture is transparent black
    texture.SetPixels32(std::vector<Color32>(6, Color32(10, 20, 30, 255)));
    EXPECT_TRUE(texture.Opaque());
    // One step below 255 in a single pixel is enough to lose opacity, and restoring it must bring
    // the answer back, so a result remembered from before the write would fail here.
    texture.SetPixel(2, 1, Color32(10, 20, 30, 254));
    EXPECT_FALSE(texture.Opaque());
    texture.SetPixel(2, 1, Color32(10, 20, 30, 255));
    EXPECT_TRUE(texture.Opaque());
    // A texture without pixels counts as not opaque, although no pixel in it contradicts that.
    EXPECT_FALSE(Texture2D(0, 0).Opaque());
}

// The largest rectangle of opaque pixels, of pictures drawn as rows of '#' (opaque), '+' (soft)
// and '.' (clear), bottom row first.
TEST(TextureTest, TheOpaqueBlockIsTheLargestRectangleOfOpaquePixels) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        // Written as left, bottom, right, top, with right and top exclusive: {1, 1, 4, 3} covers
        // columns 1 to 3 and rows 1 to 2. All zeros means no opaque pixel was found.
        Texture::Block block;
    };
    // Area decides: 2 x 4 = 8 beats 4 x 1 = 4, and 5 x 2 = 10 beats 1 x 4. With the middle pixel
    // clear, four strips of area 3 tie and the bottom row is the expected answer.
    const std::vector<Case> cases = {
        {"all opaque", {"####", "####"}, {0, 0, 4, 2}},
        {"soft edges", {"+++++", "+###+", "+###+", "+++++"}, {1, 1, 4, 3}},
        {"none opaque", {"+.", ".+"}, {0, 0, 0, 0}},
        // A tall narrow block beats a short wide one, and the reverse.
        {"tall over wide", {"####.", "##...", "##...", "##..."}, {0, 0, 2, 4}},
        {"wide over tall", {"#####", "#####", "#....", "#...."}, {0, 0, 5, 2}},
        {"one clear pixel in the middle", {"###", "#.#", "###"}, {0, 0, 3, 1}},
    };
    for (const Case& c : cases) {
        const int32_t w = static_cast<int32_t>(c.rows[0].size()), h = static_cast<int32_t>(c.rows.size());
        Texture2D texture(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const char texel = c.rows[y][x];
                texture.SetPixel(x, y, Color32(9, 9, 9, texel == '#' ? 255 : texel == '+' ? 254 : 0));
            }
        EXPECT_EQ(texture.OpaqueBlock(), c.block) << c.what;
        // Ties the two queries together: a texture is opaque exactly when its block covers the
        // whole picture.
        EXPECT_EQ(texture.Opaque(), c.block == (Texture::Block{0, 0, w, h})) << c.what;
    }
    // Found again once the pixels change.
    Texture2D texture(2, 2);
    texture.SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 255)));
    EXPECT_EQ(texture.OpaqueBlock(), (Texture::Block{0, 0, 2, 2}));
    // The bottom row and the left column now tie with area 2, and again the bottom row is
    // expected.
    texture.SetPixel(1, 1, Color32());
    EXPECT_EQ(texture.OpaqueBlock(), (Texture::Block{0, 0, 2, 1}));
}

} // namespace
} // namespace engine
