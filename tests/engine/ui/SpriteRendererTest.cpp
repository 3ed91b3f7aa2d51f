/*
 * Checks what a sprite renderer reports about itself: its world bounds, whether the main camera
 * sees it, and its material and sorting layer. Each test builds its renderer through MakeRenderer,
 * changes properties and reads the result without running a frame, so the answers must follow from
 * the current state.
 */
#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::ExpectNear;

class SpriteRendererTest : public testing_support::CanvasFixture {
protected:
    SpriteRenderer* MakeRenderer(Vector2 pivot) {
        auto* go = GameObject::Create("Sprite");
        go->transform()->position({1, 2, 0});
        go->transform()->localScale({2, 2, 2});
        auto* renderer = go->AddComponent<SpriteRenderer>();
        // The sprite covers 200 by 100 pixels of a larger texture, so its size of 2 by 1 units has
        // to come from the rectangle, at 100 pixels per unit, and not from the texture.
        renderer->sprite(Sprite::Create(std::make_shared<Texture2D>(256, 256), {0, 0, 200, 100}, pivot));
        return renderer;
    }
};

TEST_F(SpriteRendererTest, BoundsFollowTheSpriteTheDrawModeTheFlipsAndTheTransform) {
    struct Case {
        Vector2 pivot;
        SpriteDrawMode mode;
        bool flipX;
        Vector3 center, size;
    };
    // The centre is the position plus the scaled offset from pivot to middle. For pivot (0, 0) in
    // simple mode the offset is (1, 0.5), doubled to (2, 1), giving (3, 3). Flipping mirrors it
    // about the pivot to x = 1 - 2 = -1. Sliced at 3 by 3 the offset is 1.5 * 2 = 3, giving (4,
    // 5).
    const Case cases[] = {
        {{0.5f, 0.5f}, SpriteDrawMode::Simple, false, {1, 2, 0}, {4, 2, 0.4f}},
        {{0, 0}, SpriteDrawMode::Simple, false, {3, 3, 0}, {4, 2, 0.4f}},
        {{0, 0}, SpriteDrawMode::Simple, true, {-1, 3, 0}, {4, 2, 0.4f}},
        {{0, 0}, SpriteDrawMode::Sliced, false, {4, 5, 0}, {6, 6, 0.4f}},
        {{1, 0.5f}, SpriteDrawMode::Tiled, false, {-2, 2, 0}, {6, 6, 0.4f}},
    };
    for (const Case& c : cases) {
        SpriteRenderer* renderer = MakeRenderer(c.pivot);
        ExpectNear(renderer->size(), {2, 1});  // simple mode: the sprite's size
        renderer->drawMode(c.mode);
        // Only the sliced and tiled modes take their size from this property; simple mode is
        // checked with the sprite's own size.
        if (c.mode != SpriteDrawMode::Simple) renderer->size({3, 3});
        renderer->flipX(c.flipX);
        ExpectNear(renderer->bounds().center(), c.center);
        ExpectNear(renderer->bounds().size(), c.size);
    }
}

TEST_F(SpriteRendererTest, VisibleInsideTheMainCamerasView) {
    SpriteRenderer* renderer = MakeRenderer({0.5f, 0.5f});
    EXPECT_FALSE(renderer->isVisible());  // no camera
    auto* camera = GameObject::Create("Main Camera");
    // The tag is what makes this the main camera, the one visibility is judged against.
    camera->tag("MainCamera");
    camera->AddComponent<Camera>()->orthographic(true);
    camera->transform()->position({0, 0, -10});
    EXPECT_TRUE(renderer->isVisible());
    renderer->transform()->position({11, 0, 0});  // the box reaches x = 9, the view ends at 8.33
    EXPECT_FALSE(renderer->isVisible());
    // The scaled sprite is 4 wide, so its left edge is now at 10 - 2 = 8, just inside the view.
    renderer->transform()->position({10, 0, 0});
    EXPECT_TRUE(renderer->isVisible());
    renderer->enabled(false);
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(SpriteRendererTest, MaterialIsCopiedOnFirstUseAndSortingLayersOrderByTheList) {
    SpriteRenderer* renderer = MakeRenderer({0.5f, 0.5f});
    const auto shared = renderer->sharedMaterial();
    EXPECT_EQ(shared->shaderName(), "Sprites/Default");
    const auto own = renderer->material();
    EXPECT_NE(own, shared);
    // Only the first call copies; later calls return the same copy, so changes made through it
    // last.
    EXPECT_EQ(renderer->material(), own);
    own->color(Color::red());
    EXPECT_EQ(shared->color(), Color::white());

    SortingLayer::SetLayers({"BackGround", "Default", "UI"});
    renderer->sortingLayerName("UI");
    EXPECT_EQ(renderer->sortingLayerID(), 2);
    renderer->sortingLayerName("Missing");
    // The ID is the layer's place in the list. An unknown name falls back to "Default", which is
    // at 1 here and not at 0.
    EXPECT_EQ(renderer->sortingLayerID(), 1);
}

} // namespace
} // namespace engine
