/*
 * Draws small worlds of meshes, sprites, lines, particles and canvas images through one
 * `FrameRenderer` and compares pixels of the frame with values worked out from the camera's scale.
 * The fixture's constructor builds the camera, each test adds objects, and `Render` steps the
 * engine before it draws, so a change made by a test is seen in the next frame. The renderer lives
 * as long as the test, and the last two tests rely on that: they count what it draws anew after a
 * change, and check that keeping the rest gives the same bytes as a renderer that has drawn
 * nothing before.
 */
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/MeshFilter.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/render/FreshFrameChecks.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace engine;

constexpr Color32 kRed(255, 0, 0, 255);
constexpr Color32 kBlue(0, 0, 255, 255);

// An orthographic camera 10 units in front of the origin, 5 units half-height, on the
// 1000 × 600 screen: 60 pixels a unit, the origin at the screen's centre (500, 300).
class WorldRenderTest : public testing_support::CanvasFixture {
protected:
    // Sets up the view the pixel numbers in the tests rest on: a half-height of 5 units on 600
    // pixels gives 600 / 10 = 60 pixels a unit. Changing the size or the position moves the
    // expected pixels of nearly every test here.
    WorldRenderTest() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag("MainCamera");
        go->transform()->position({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographic(true);
        camera->orthographicSize(5);
        camera->clearFlags(CameraClearFlags::SolidColor);
        // The alpha is 0, yet the tests expect (0, 255, 0, 255) where nothing is drawn: the frame
        // comes out opaque whatever alpha the background has. Pure green also makes gaps easy to
        // tell from the red and blue objects.
        camera->backgroundColor({0, 1, 0, 0});
    }
    // Steps the engine first, so that components take in the test's changes before the frame is
    // drawn. The result is a reference, so read it before the next call, or copy the pixels if
    // they must outlast it.
    const FrameBuffer& Render() {
        Step();
        return renderer.Render();
    }
    // A 60 × 60 texture whose columns 0 to 29 have one colour and 30 to 59 the other, so a flip or
    // a wrong part of the texture shows in a single pixel. The same colour given twice makes a
    // plain texture.
    static std::shared_ptr<Texture2D> Halves(Color32 left, Color32 right) {
        auto texture = std::make_shared<Texture2D>(60, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) texture->SetPixel(x, y, x < 30 ? left : right);
        texture->Apply();
        return texture;
    }
    // A renderer without a `MeshFilter`: its shape comes from `localBounds` alone, a cube of side
    // `size` centred on the object. Each call makes a new material, so recolouring one box leaves
    // the others as they are.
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

    // A room of the world's kinds of drawn things: a mesh of its own with a shared material, a
    // box, two overlapping sprites, a line, a still particle system and a canvas over them.
    struct Room {
        // The raw pointers are to objects and components that the tests never delete. The mesh,
        // material and texture are shared pointers, so a test can edit the very asset a component
        // draws.
        GameObject* floor = nullptr;
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        MeshRenderer* box = nullptr;
        std::shared_ptr<Texture2D> texture;
        SpriteRenderer* back = nullptr;
        SpriteRenderer* front = nullptr;
        LineRenderer* line = nullptr;
        Image* badge = nullptr;
    };
    // Builds the room in the poses the two tests below start from. Where an object stands and its
    // sorting order decide which section it is drawn in, so moving things here can change the
    // counts that the last test expects.
    Room MakeRoom() {
        Room room;
        room.floor = GameObject::Create("Floor");
        room.floor->transform()->position({-3, -3, 0});
        // The floor takes its shape from a mesh and its colour from a material, both kept in
        // `room`, unlike the box below, which has only bounds.
        room.mesh = std::make_shared<Mesh>(Mesh::Box({2, 1, 1}));
        room.floor->AddComponent<MeshFilter>()->sharedMesh(room.mesh);
        room.material = std::make_shared<Material>("Standard");
        room.material->color({0.8f, 0.6f, 0.2f, 1});
        room.floor->AddComponent<MeshRenderer>()->sharedMaterial(room.material);
        room.box = Box({3, -3, 0}, 1, {0.2f, 0.4f, 0.9f, 1});
        room.texture = Halves(kRed, kBlue);
        room.back = GameObject::Create("Back")->AddComponent<SpriteRenderer>();
        // 60 pixels at 60 pixels a unit make a square of one unit, and the pivot of a half centres
        // it on the object: the back sprite covers -0.5 to 0.5 on both axes.
        room.back->sprite(Sprite::Create(room.texture, {0, 0, 60, 60}, {0.5f, 0.5f}, 60.0f));
        room.front = GameObject::Create("Front")->AddComponent<SpriteRenderer>();
        room.front->sprite(Sprite::Create(Halves(kBlue, kBlue), {0, 0, 60, 60}, {0.5f, 0.5f}, 60.0f));
        // The front sprite covers 0 to 1 on both axes, so it shares the quarter from 0 to 0.5 with
        // the back one. The higher sorting order settles which of them is on top there.
        room.front->transform()->position({0.5f, 0.5f, 0});
        room.front->sortingOrder(1);
        room.line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        const Vector3 points[] = {{-4, 2, 0}, {4, 2, 0}};
        room.line->SetPositions(points);
        room.line->startWidth(0.5f);
        room.line->endWidth(0.5f);
        // Stopped and cleared, so that no particle moves between frames. A running system would
        // change the picture by itself, and no frame of the room would count as still.
        GameObject::Create("Sparks")->AddComponent<ParticleSystem>()->Stop(
            true, ParticleSystemStopBehavior::StopEmittingAndClear);
        Canvas* canvas = MakeCanvas();
        room.badge = Add<Image>(MakeRect("Badge", canvas->transform(), {80, 40}));
        room.badge->color({1, 1, 0, 1});
        room.badge->rectTransform()->anchoredPosition({-400, 250});
        return room;
    }

    Camera* camera = nullptr;
    // One renderer for all frames of a test, so that what it keeps from the last frame is put to
    // the test too. GoogleTest makes a new fixture for each test, so nothing carries over to the
    // next.
    FrameRenderer renderer;
};

// The sprite is 60 pixels wide around column 500, so it covers columns 470 to 529: 480 lies in its
// left half, 520 in its right half, and 469 is the last column of background.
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
    // The flip brings blue to the left, and half alpha mixes it with the green behind: 0.5 × 255 =
    // 127.5, which rounds to 128 in both channels. The frame itself stays opaque.
    EXPECT_EQ(flipped.GetPixel(480, 300), Color32(0, 128, 128, 255));
    EXPECT_EQ(flipped.GetPixel(520, 300), Color32(128, 128, 0, 255));
}

// The near box is created first, so drawing in order of creation without a depth test would cover
// it with the far one. Its front face is at z = -2.5, that of the large box at z = -2, and the
// camera looks from z = -10.
TEST_F(WorldRenderTest, TheNearerMeshHidesTheFartherWhateverTheirOrder) {
    Box({0, 0, -2}, 1, {0, 0, 1, 1});
    Box({0, 0, 0}, 4, {1, 0, 0, 1});
    const FrameBuffer& frame = Render();
    // The small box covers columns 470 to 530 and the large one 380 to 620, so 590 is on the large
    // box only and 650 is past both. The box colours are checked only as zero or more than zero,
    // so shading may change their strength.
    const Color32 centre = frame.GetPixel(500, 300), side = frame.GetPixel(500 + 90, 300);
    EXPECT_GT(centre.b, 0);
    EXPECT_EQ(centre.r, 0);
    EXPECT_GT(side.r, 0);
    EXPECT_EQ(side.b, 0);
    EXPECT_EQ(frame.GetPixel(500 + 150, 300), Color32(0, 255, 0, 255));
}

// Checks that neither depth nor colour is left over from an earlier frame. The box goes from a
// front face at z = -2.5 to one at z = 4.5, so a depth kept from the first frame would reject it.
TEST_F(WorldRenderTest, EachFrameStartsFromAnEmptyDepthAndIsBlackOutsideTheCamerasView) {
    MeshRenderer* box = Box({0, 0, -2}, 1, {0, 0, 1, 1});
    EXPECT_GT(Render().GetPixel(500, 300).b, 0);
    // Farther than the last frame's depth there: drawn all the same.
    box->transform()->position({0, 0, 5});
    EXPECT_GT(Render().GetPixel(500, 300).b, 0);
    // The camera now sees the left half only; what the last frame drew on the right is gone.
    camera->rect({0, 0, 0.5f, 1});
    const FrameBuffer& half = Render();
    // Half of 1000 columns is 500: column 499 is the last one the camera clears to green, and 500
    // the first outside its view, which must be opaque black.
    EXPECT_EQ(half.GetPixel(499, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(half.GetPixel(500, 5), Color32(0, 0, 0, 255));
    EXPECT_EQ(half.GetPixel(999, 599), Color32(0, 0, 0, 255));
}

// The line runs from column 260 to 740 and, one unit wide, from row 270 to 330. Column 270 is
// about 2% of the way along, so red is still near 249 there, and blue likewise at 730.
TEST_F(WorldRenderTest, ALineRunsThroughItsPointsAtItsWidthFromItsStartColourToItsEnd) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    const Vector3 points[] = {{-4, 0, 0}, {4, 0, 0}};
    line->SetPositions(points);
    line->startWidth(1.0f);
    line->endWidth(1.0f);
    line->startColor({1, 0, 0, 1});
    line->endColor({0, 0, 1, 1});
    const FrameBuffer& frame = Render();
    EXPECT_GT(frame.GetPixel(270, 300).r, 240);
    EXPECT_GT(frame.GetPixel(730, 300).b, 240);
    // Row 329 is the last one inside the line: no green means that no background shows through.
    // Row 331 is just past the edge.
    EXPECT_EQ(frame.GetPixel(500, 329).g, 0);
    EXPECT_EQ(frame.GetPixel(500, 331), Color32(0, 255, 0, 255));
}

// The image covers columns 450 to 550, and its rectangle picks the right half of the texture,
// which is blue. Column 460 would be red if the whole texture were shown.
TEST_F(WorldRenderTest, ARawImageShowsTheTexturePartItsUvRectanglePicks) {
    Canvas* canvas = MakeCanvas();
    auto* raw = Add<RawImage>(MakeRect("Raw", canvas->transform(), {100, 100}));
    raw->texture(Halves(kRed, kBlue));
    raw->uvRect({0.5f, 0, 0.5f, 1});
    const FrameBuffer& frame = Render();
    EXPECT_EQ(frame.GetPixel(460, 300), kBlue);
    EXPECT_EQ(frame.GetPixel(540, 300), kBlue);
}

TEST_F(WorldRenderTest, AStillWorldIsNotGoneOverAndEachChangeToItDrawsTheBytesOfAFreshFrame) {
    // Frames where nothing changed stand as drawn, so each change must be told and reach the pixels.
    const Room room = MakeRoom();
    auto* back = room.back;
    auto* front = room.front;
    auto* line = room.line;
    auto* box = room.box;
    const auto& mesh = room.mesh;
    const auto& material = room.material;
    const auto& texture = room.texture;
    GameObject* floor = room.floor;
    // The entries build on one another in this order: a later one starts from the world the
    // earlier ones left. Each must alter something that is drawn at that point, so take care when
    // moving or adding one.
    const testing_support::FrameChanges changes = {
        {"a sprite moved",
         [&] {
             back->transform()->position({-1, 0, 0});
         }},
        {"a sprite's colour",
         [&] {
             back->color({1, 1, 1, 0.5f});
         }},
        {"a sprite's colour by less than colours' == tells apart",
         [&] {
             // 0.5 + 1e-6 is a different float from 0.5, though the colours compare as equal.
             // Finding changes with that comparison would miss this one.
             back->color({1, 1, 1, 0.5f + 1e-6f});
         }},
        {"a texture's pixels set again",
         [&] {
             // The back sprite still shows this texture here. The next entry gives it another
             // picture, after which editing these pixels would no longer touch it.
             std::vector<Color32> pixels(60 * 60, Color32(0, 0, 0, 255));
             texture->SetPixels32(pixels);
             texture->Apply();
         }},
        {"a sprite's picture",
         [&] {
             // The pivot changes along with the picture: at (0, 0) the sprite extends right and up
             // from its object instead of around it.
             back->sprite(Sprite::Create(Halves(kBlue, kRed), {0, 0, 60, 60}, {0, 0}, 60.0f));
         }},
        {"a sprite flipped", [&] { back->flipX(true); }},
        {"a sprite flipped upside down", [&] { back->flipY(true); }},
        {"a sprite tiled at a size",
         [&] {
             back->drawMode(SpriteDrawMode::Tiled);
             back->size({3, 2});
         }},
        {"a sprite drawn above the other", [&] { back->sortingOrder(2); }},
        {"a sprite on a sorting layer below", [&] { front->sortingLayerName("Floor"); }},
        {"a sprite on a layer the camera does not show",
         [&] {
             // The mask leaves out bit 5 only, and the object then moves to layer 5. Both are
             // needed for the sprite to vanish.
             camera->cullingMask(~(1 << 5));
             front->gameObject()->layer(5);
         }},
        {"a line's point",
         [&] {
             line->SetPosition(1, {4, 3, 0});
         }},
        {"a line's points",
         [&] {
             line->SetPositions(std::vector<Vector3>{{-4, 1, 0}, {0, 2, 0}, {4, 1, 0}});
         }},
        {"a line's point count", [&] { line->positionCount(2); }},
        {"a line's width", [&] { line->endWidth(1.5f); }},
        {"a line's width multiplier", [&] { line->widthMultiplier(0.5f); }},
        {"a line's colours",
         [&] {
             line->startColor({1, 0, 1, 1});
             line->endColor({0, 1, 1, 1});
         }},
        {"a line closed into a loop", [&] { line->loop(true); }},
        {"a line's points in its object's space",
         [&] {
             // Once world space is off, the points count from the object, so moving it to y = -1
             // lowers the line by one unit.
             line->transform()->position({0, -1, 0});
             line->useWorldSpace(false);
         }},
        {"a mesh's vertices",
         [&] {
             std::vector<Vector3> vertices = mesh->vertices();
             for (Vector3& v : vertices) v.y *= 2;
             mesh->vertices(vertices);
         }},
        {"a mesh's triangles",
         [&] { mesh->triangles(std::vector<int32_t>(mesh->triangles().begin(), mesh->triangles().begin() + 18)); }},
        {"a mesh given another shape",
         [&] {
             *mesh = Mesh::Box({1, 1, 3});
         }},
        {"a mesh swapped",
         [&] {
             // From here on the floor draws another mesh, so the entries that edit `mesh` have to
             // come before this one.
             floor->GetComponent<MeshFilter>()->sharedMesh(std::make_shared<Mesh>(Mesh::Box({1, 2, 1})));
         }},
        {"a material's colour",
         [&] {
             material->color({0.1f, 0.9f, 0.3f, 1});
         }},
        {"a renderer's own material's colour",
         [&] {
             box->material()->color({0.9f, 0.1f, 0.1f, 1});
         }},
        {"a material swapped", [&] { box->sharedMaterial(material); }},
        {"a box's size",
         [&] {
             box->localBounds(Bounds({0, 0, 0}, {1.5f, 0.5f, 1}));
         }},
        {"the camera moved",
         [&] {
             camera->transform()->position({0.5f, 0, -10});
         }},
        {"the camera zoomed", [&] { camera->orthographicSize(4); }},
        {"the camera's background",
         [&] {
             camera->backgroundColor({0.3f, 0.3f, 0.3f, 1});
         }},
    };
    // Puts "Floor" below "Default", which the sorting layer entry needs. It is set before the
    // first frame, so that it does not count as a change itself.
    SortingLayer::SetLayers({"Floor", "Default"});
    Render();
    Render();
    // The count is taken after two frames of the finished room, so the third has nothing new to
    // draw: it must redraw no area and leave the count of passes as it was.
    const uint64_t passes = renderer.Passes();
    Render();
    EXPECT_TRUE(renderer.Redrawn().empty()) << "a still world";
    EXPECT_EQ(renderer.Passes(), passes) << "a still world is not gone over";
    testing_support::ExpectEachChangeDrawsAFreshFrame(
        renderer, [&]() -> const FrameBuffer& { return Render(); }, changes);
}

// Changes one thing at a time and counts the sections painted again. Too high a count means wasted
// work; too low a one would leave old pixels, which the comparison with a fresh renderer catches.
TEST_F(WorldRenderTest, OnlyTheSectionsOfTheWorldWhoseInputsChangedAreDrawnAnew) {
    // The sections: the camera's clear with the meshes, the back sprite with the line, the
    // particles, the front sprite, and the canvas.
    const Room room = MakeRoom();
    Render();
    Render();
    // Each entry holds a name for the failure message, the change, and the number of sections
    // expected to be painted again. The changes add up from one entry to the next.
    const std::vector<std::tuple<const char*, std::function<void()>, std::size_t>> changes = {
        {"the canvas's badge recoloured",
         [&] {
             room.badge->color({0, 1, 1, 1});
         },
         1},
        {"the front sprite recoloured",
         [&] {
             room.front->color({1, 0.5f, 0.5f, 1});
         },
         1},
        {"the line's point",
         [&] {
             room.line->SetPosition(0, {-4, 3, 0});
         },
         1},
        {"the floor's material",
         [&] {
             room.material->color({0.5f, 0.5f, 0.5f, 1});
         },
         1},
        {"the box moved",
         [&] {
             room.box->transform()->position({3, -2, 0});
         },
         1},
        {"the camera moved",
         [&] {
             camera->transform()->position({0, 0.5f, -10});
         },
         4},
    };
    for (const auto& [what, change, repainted] : changes) {
        change();
        // A copy of the pixels, to be held against another renderer's frame. The fresh renderer is
        // called directly rather than through `Render`, so the engine does not step in between and
        // both draw the same world.
        const std::vector<Color32> drawn = Render().pixels();
        EXPECT_EQ(renderer.Repainted(), repainted) << what;
        FrameRenderer fresh;
        EXPECT_TRUE(fresh.Render().pixels() == drawn) << what;
    }
}

} // namespace
