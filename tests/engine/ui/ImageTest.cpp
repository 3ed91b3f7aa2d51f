/*
 * Checks the sizes that images report and take on from their sprite or texture, and which sprite
 * is in effect. The tests use one 256 x 128 texture and sprites that cover 200 x 100 of it, so the
 * expected sizes follow from those numbers. Native size is written to the rect transform, while
 * preferred size is just reported.
 */
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::ExpectNear;

class ImageTest : public testing_support::CanvasFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        texture = std::make_shared<Texture2D>(256, 128);
    }
    RectTransform* Rect(Vector2 size = {10, 10}) { return MakeRect("Image", canvas->transform(), size); }
    std::shared_ptr<Sprite> MakeSprite(float pixelsPerUnit, Vector4 border = {}) {
        return Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, pixelsPerUnit, 0, SpriteMeshType::FullRect,
                              border);
    }
    Canvas* canvas = nullptr;
    std::shared_ptr<Texture2D> texture;
};

TEST_F(ImageTest, NativeAndPreferredSizeFollowTheSpriteAndTheCanvasReference) {
    struct Case {
        float spritePixelsPerUnit, canvasReference;
        Vector2 expected;
    };
    // The size is the sprite's pixels times the canvas reference divided by the sprite's pixels
    // per unit. For the second case that is 200 * 100 / 200 = 100 wide, for the third 200 * 50 /
    // 100 = 100.
    const Case cases[] = {{100, 100, {200, 100}}, {200, 100, {100, 50}}, {100, 50, {100, 50}}};
    for (const Case& c : cases) {
        canvas->referencePixelsPerUnit(c.canvasReference);
        RectTransform* rt = Rect();
        // With anchors apart, the rect would stretch with its parent. SetNativeSize has to bring
        // them together for the size to hold, which the last check of the loop confirms.
        rt->anchorMin({0.2f, 0.2f});
        rt->anchorMax({0.8f, 0.8f});
        Image* image = Add<Image>(rt);
        image->sprite(MakeSprite(c.spritePixelsPerUnit));
        EXPECT_FLOAT_EQ(image->preferredWidth(), c.expected.x);
        EXPECT_FLOAT_EQ(image->preferredHeight(), c.expected.y);
        image->SetNativeSize();
        ExpectNear(rt->rect().size(), c.expected);
        EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
    }
}

TEST_F(ImageTest, SlicedSpritesPreferTheirBordersAndOverrideSpritesWin) {
    Image* image = Add<Image>(Rect());
    EXPECT_FLOAT_EQ(image->preferredWidth(), 0);
    image->sprite(MakeSprite(100, {10, 20, 30, 40}));
    EXPECT_TRUE(image->hasBorder());
    image->type(Image::Type::Sliced);
    // A sliced sprite can shrink until just its borders are left: 10 + 30 = 40 wide and 20 + 40 =
    // 60 high, not the full 200 x 100.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 40);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 60);

    auto other = MakeSprite(100);
    image->overrideSprite(other);
    EXPECT_EQ(image->activeSprite(), other);
    EXPECT_NE(image->sprite(), other);
    EXPECT_EQ(image->mainTexture(), texture);
    image->overrideSprite(nullptr);
    EXPECT_EQ(image->activeSprite(), image->sprite());

    image->type(Image::Type::Filled);
    image->fillMethod(Image::FillMethod::Horizontal);
    // Fill amounts are clamped to the range 0 to 1 when set, so 1.5 is read back as 1 and -2 as 0.
    image->fillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->fillAmount(-2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(ImageTest, RawImageNativeSizeIsTheShownPartOfItsTexture) {
    RectTransform* rt = Rect();
    auto* raw = Add<RawImage>(rt);
    raw->SetNativeSize();
    ExpectNear(rt->rect().size(), {10, 10});  // no texture: nothing to size by
    raw->texture(texture);
    // The width and height of the uv rect scale the texture: 0.5 * 256 = 128 and 0.5 * 128 = 64.
    // The 0.25 offset moves the shown part without changing its size.
    raw->uvRect({0.25f, 0, 0.5f, 0.5f});
    raw->SetNativeSize();
    ExpectNear(rt->rect().size(), {128, 64});
    EXPECT_EQ(raw->mainTexture(), texture);
}

} // namespace
} // namespace engine
