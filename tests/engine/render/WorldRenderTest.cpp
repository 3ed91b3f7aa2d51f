#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace engine;

constexpr Color32 kRed(255, 0, 0, 255);
constexpr Color32 kBlue(0, 0, 255, 255);

// An orthographic camera 10 units in front of the origin, 5 units half-height, on the
// 1000 × 600 screen: 60 pixels a unit, the origin at the screen's centre (500, 300).
class WorldRenderTest : public testing_support::CanvasFixture {
protected:
    WorldRenderTest() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag("MainCamera");
        go->transform()->position({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographic(true);
        camera->orthographicSize(5);
        camera->clearFlags(CameraClearFlags::SolidColor);
        camera->backgroundColor({0, 1, 0, 0});
    }
    const FrameBuffer& Render() {
        Step();
        return renderer.Render();
    }
    static std::shared_ptr<Texture2D> Halves(Color32 left, Color32 right) {
        auto texture = std::make_shared<Texture2D>(60, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) texture->SetPixel(x, y, x < 30 ? left : right);
        texture->Apply();
        return texture;
    }
    static MeshRenderer* Box(Vector3 at, float size, Color color) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->position(at);
        auto* mesh = go->AddComponent<MeshRenderer>();
        mesh->localBounds(Bounds({0, 0, 0}, {size, size, size}));
        auto material = std::make_shared<Material>("Standard");
        material->color(color);
        mesh->sharedMaterial(material);
        return mesh;
    }

    Camera* camera = nullptr;
    FrameRenderer renderer;
};

TEST_F(WorldRenderTest, TheCameraClearsToItsBackgroundAndASpriteIsFlippedAndTinted) {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite(Sprite::Create(Halves(kRed, kBlue), {0, 0, 60, 60}, {0.5f, 0.5f}, 60.0f));
    const FrameBuffer& plain = Render();
    EXPECT_EQ(plain.GetPixel(5, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(plain.GetPixel(480, 300), kRed);
    EXPECT_EQ(plain.GetPixel(520, 300), kBlue);
    EXPECT_EQ(plain.GetPixel(469, 300), Color32(0, 255, 0, 255));
    sprite->flipX(true);
    sprite->color({1, 1, 1, 0.5f});
    const FrameBuffer& flipped = Render();
    EXPECT_EQ(flipped.GetPixel(480, 300), Color32(0, 128, 128, 255));
    EXPECT_EQ(flipped.GetPixel(520, 300), Color32(128, 128, 0, 255));
}

TEST_F(WorldRenderTest, TheNearerMeshHidesTheFartherWhateverTheirOrder) {
    Box({0, 0, -2}, 1, {0, 0, 1, 1});
    Box({0, 0, 0}, 4, {1, 0, 0, 1});
    const FrameBuffer& frame = Render();
    const Color32 centre = frame.GetPixel(500, 300), side = frame.GetPixel(500 + 90, 300);
    EXPECT_GT(centre.b, 0);
    EXPECT_EQ(centre.r, 0);
    EXPECT_GT(side.r, 0);
    EXPECT_EQ(side.b, 0);
    EXPECT_EQ(frame.GetPixel(500 + 150, 300), Color32(0, 255, 0, 255));
}

TEST_F(WorldRenderTest, EachFrameStartsFromAnEmptyDepthAndIsBlackOutsideTheCamerasView) {
    MeshRenderer* box = Box({0, 0, -2}, 1, {0, 0, 1, 1});
    EXPECT_GT(Render().GetPixel(500, 300).b, 0);
    // Farther than the last frame's depth there: drawn all the same.
    box->transform()->position({0, 0, 5});
    EXPECT_GT(Render().GetPixel(500, 300).b, 0);
    // The camera now sees the left half only; what the last frame drew on the right is gone.
    camera->rect({0, 0, 0.5f, 1});
    const FrameBuffer& half = Render();
    EXPECT_EQ(half.GetPixel(499, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(half.GetPixel(500, 5), Color32(0, 0, 0, 255));
    EXPECT_EQ(half.GetPixel(999, 599), Color32(0, 0, 0, 255));
}

TEST_F(WorldRenderTest, ALineRunsThroughItsPointsAtItsWidthFromItsStartColourToItsEnd) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    const Vector3 points[] = {{-4, 0, 0}, {4, 0, 0}};
    line->SetPositions(points);
    line->startWidth = line->endWidth = 1.0f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    const FrameBuffer& frame = Render();
    EXPECT_GT(frame.GetPixel(270, 300).r, 240);
    EXPECT_GT(frame.GetPixel(730, 300).b, 240);
    EXPECT_EQ(frame.GetPixel(500, 329).g, 0);
    EXPECT_EQ(frame.GetPixel(500, 331), Color32(0, 255, 0, 255));
}

TEST_F(WorldRenderTest, ARawImageShowsTheTexturePartItsUvRectanglePicks) {
    Canvas* canvas = MakeCanvas();
    auto* raw = Add<RawImage>(MakeRect("Raw", canvas->transform(), {100, 100}));
    raw->texture(Halves(kRed, kBlue));
    raw->uvRect({0.5f, 0, 0.5f, 1});
    const FrameBuffer& frame = Render();
    EXPECT_EQ(frame.GetPixel(460, 300), kBlue);
    EXPECT_EQ(frame.GetPixel(540, 300), kBlue);
}

} // namespace
