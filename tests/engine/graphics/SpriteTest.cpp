/*
 * Checks how Sprite::Create derives pivot and bounds from a texture rectangle, which rectangles it
 * refuses, and how a SpriteAtlas hands out its sprites. A refused sprite is a null pointer, with
 * an error in the log. Sprites from an atlas are fresh copies that share the texture of the
 * original.
 */
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Size is the rectangle divided by pixels per unit, and the center is (0.5 - pivot) times that
// size. In the third case 100 pixels at 50 per unit give 2 units, so the center is (0.5 - 1) * 2 =
// -1 and (0.5 - 0.25) * 2 = 0.5. Where the rectangle lies in the texture makes no difference.
TEST(SpriteTest, BoundsFollowRectPivotAndPixelsPerUnit) {
    auto texture = std::make_shared<Texture2D>(400, 200);
    struct Case {
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit;
        Vector3 center;
        Vector3 size;
    };
    const std::vector<Case> cases = {
        {{0, 0, 400, 200}, {0.5f, 0.5f}, 100, {0, 0, 0}, {4, 2, 0.2f}},
        {{0, 0, 400, 200}, {0, 0}, 100, {2, 1, 0}, {4, 2, 0.2f}},
        {{100, 50, 100, 100}, {1, 0.25f}, 50, {-1, 0.5f, 0}, {2, 2, 0.2f}},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::Create(texture, c.rect, c.pivot, c.pixelsPerUnit);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->texture(), texture);
        EXPECT_EQ(sprite->rect(), c.rect);
        // Create takes the pivot as a fraction of the rectangle, but the sprite reports it in
        // pixels: (1, 0.25) of 100x100 is (100, 25).
        EXPECT_EQ(sprite->pivot(), Vector2(c.pivot.x * c.rect.width, c.pivot.y * c.rect.height));
        EXPECT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit);
        EXPECT_EQ(sprite->bounds().center(), c.center) << c.rect.x;
        EXPECT_EQ(sprite->bounds().size(), c.size) << c.rect.x;
    }
    auto bordered = Sprite::Create(texture, {0, 0, 40, 40}, {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect, {1, 2, 3, 4});
    EXPECT_EQ(bordered->border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(bordered->meshType(), SpriteMeshType::FullRect);
}

TEST(SpriteTest, RectanglesOutsideTheTextureMakeNoSprite) {
    auto texture = std::make_shared<Texture2D>(100, 50);
    testing_support::LogCapture log;
    // Each one breaks a single limit: too wide, negative start, 60 + 50 past the width of 100, 45
    // + 10 past the height of 50, and no width at all.
    for (Rect rect : {Rect(0, 0, 101, 50), Rect(-1, 0, 10, 10), Rect(60, 10, 50, 10), Rect(0, 45, 10, 10),
                      Rect(0, 0, 0, 10)}) {
        EXPECT_FALSE(Sprite::Create(texture, rect, {0.5f, 0.5f}, 100)) << rect.x << "," << rect.y;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "Could not create sprite (0, 0, 101, 50) from a 100x50 texture"));
    EXPECT_FALSE(Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}));
    // A rectangle that reaches the edges exactly is still inside.
    EXPECT_TRUE(Sprite::Create(texture, {0, 0, 100, 50}, {0, 0}));
}

TEST(SpriteTest, AtlasHandsOutNamedCopies) {
    auto texture = std::make_shared<Texture2D>(64, 64);
    SpriteAtlas atlas("Backgrounds");
    for (std::string name : {"bg_02", "bg_04", "obstacle1"}) {
        auto sprite = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f});
        sprite->name(name);
        atlas.Add(sprite);
    }
    EXPECT_EQ(atlas.spriteCount(), 3);
    auto found = atlas.GetSprite("bg_04");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name(), "bg_04(Clone)");
    EXPECT_EQ(found->texture(), texture);
    // A second request makes another copy, so callers can change theirs without sharing it.
    EXPECT_NE(atlas.GetSprite("bg_04"), found);
    EXPECT_FALSE(atlas.GetSprite("bg_03"));

    std::vector<std::shared_ptr<Sprite>> all;
    EXPECT_EQ(atlas.GetSprites(all), 3);
    std::vector<std::string> names;
    for (const auto& s : all) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"bg_02(Clone)", "bg_04(Clone)", "obstacle1(Clone)"}));
}

} // namespace
} // namespace engine
