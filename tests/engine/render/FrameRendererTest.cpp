#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FontFace.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "tests/engine/render/FreshFrameChecks.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>

namespace {

using namespace engine;

constexpr Color32 kBlack(0, 0, 0, 255);

// A small screen (1000 × 600) with an overlay canvas at its centre: canvas units are pixels,
// and a rectangle of the canvas's centre covers the screen's middle.
class FrameRendererTest : public testing_support::CanvasFixture {
protected:
    FrameRendererTest() { canvas = MakeCanvas(); }

    Image* MakeImage(const std::string& name, Transform* parent, Vector2 size, Color color) {
        Image* image = Add<Image>(MakeRect(name, parent, size));
        image->color(color);
        return image;
    }
    const FrameBuffer& Render() {
        Step();
        return renderer.Render();
    }
    using Areas = std::vector<std::array<int32_t, 4>>;
    // The areas the last frame redrew.
    Areas Redrawn() const {
        Areas areas;
        for (const ClipArea& a : renderer.Redrawn()) areas.push_back({a.x0, a.y0, a.x1, a.y1});
        return areas;
    }
    static std::size_t Count(const FrameBuffer& frame, Color32 color, int x0, int y0, int x1, int y1) {
        std::size_t n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += frame.GetPixel(x, y) == color;
        return n;
    }

    Canvas* canvas = nullptr;
    FrameRenderer renderer;
};

// A texture whose pixels all differ, so that any scaling or shift shows.
std::shared_ptr<Texture2D> Pattern(int w, int h) {
    auto texture = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texture->SetPixel(x, y, Color32(static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), 200, 255));
    texture->Apply();
    return texture;
}

TEST_F(FrameRendererTest, TheFrameHasTheScreensSizeAndTheSameSceneGivesTheSameBytes) {
    MakeImage("Panel", canvas->transform(), {300, 200}, {0.2f, 0.6f, 0.9f, 0.7f});
    const FrameBuffer& first = Render();
    EXPECT_EQ(first.width(), 1000);
    EXPECT_EQ(first.height(), 600);
    const PngBytes png = first.EncodeToPNG();
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.width(), 1000);
    EXPECT_EQ(decoded.height(), 600);
    EXPECT_EQ(Color32(decoded.GetPixel(500, 300)), first.GetPixel(500, 300));
    EXPECT_EQ(renderer.Render().EncodeToPNG(), png);
}

TEST_F(FrameRendererTest, AnImageCoversExactlyItsRectangleInItsColour) {
    MakeImage("Panel", canvas->transform(), {300, 200}, Color32(40, 120, 220, 255));
    const FrameBuffer& frame = Render();
    // 350..650 × 200..400
    EXPECT_EQ(Count(frame, Color32(40, 120, 220, 255), 0, 0, 1000, 600), 300u * 200u);
    EXPECT_EQ(frame.GetPixel(350, 200), Color32(40, 120, 220, 255));
    EXPECT_EQ(frame.GetPixel(349, 200), kBlack);
    EXPECT_EQ(frame.GetPixel(650, 399), kBlack);
}

TEST_F(FrameRendererTest, ACanvasGroupAtHalfAlphaBlendsItsImageHalfWay) {
    MakeImage("Back", canvas->transform(), {400, 400}, Color32(0, 0, 255, 255));
    RectTransform* group = MakeRect("Group", canvas->transform(), {400, 400});
    Add<CanvasGroup>(group)->alpha(0.5f);
    MakeImage("Front", group, {200, 200}, Color32(255, 0, 0, 255));
    const Color32 mixed = Render().GetPixel(500, 300);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.b, 128, 1);
    EXPECT_EQ(mixed.g, 0);
}

TEST_F(FrameRendererTest, AScrollViewsContentIsClippedByItsMask) {
    RectTransform* view = MakeRect("Scroll View", canvas->transform(), {200, 200});
    MakeImage("Viewport", view, {200, 200}, Color32(255, 255, 255, 255));
    RectTransform* viewport = static_cast<RectTransform*>(view->Find("Viewport"));
    Add<Mask>(viewport)->showMaskGraphic(false);
    Image* content = MakeImage("Content", viewport, {600, 100}, Color32(0, 200, 0, 255));
    auto* scroll = Add<ScrollRect>(view);
    scroll->viewport(viewport);
    scroll->content(content->rectTransform());
    const FrameBuffer& frame = Render();
    // The content is 600 wide but shows only across the viewport's 200 (400..600), 100 high.
    EXPECT_EQ(Count(frame, Color32(0, 200, 0, 255), 0, 0, 1000, 600), 200u * 100u);
    EXPECT_EQ(frame.GetPixel(399, 300), kBlack);
    EXPECT_EQ(frame.GetPixel(400, 300), Color32(0, 200, 0, 255));
    // The hidden mask graphic itself is not drawn.
    EXPECT_EQ(frame.GetPixel(500, 390), kBlack);
}

TEST_F(FrameRendererTest, ARectangleMaskClipsToItsRectangleLessPadding) {
    RectTransform* clip = MakeRect("Clip", canvas->transform(), {200, 200});
    Add<RectMask2D>(clip)->padding({10, 0, 0, 0});
    MakeImage("Inside", clip, {400, 100}, Color32(255, 255, 0, 255));
    EXPECT_EQ(Count(Render(), Color32(255, 255, 0, 255), 0, 0, 1000, 600), 190u * 100u);
}

TEST_F(FrameRendererTest, ASlicedSpritesCornersAreDrawnAtTheirOwnSize) {
    auto texture = Pattern(30, 30);
    Image* image = MakeImage("Sliced", canvas->transform(), {200, 100}, Color::white());
    image->sprite(
        Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, 0, SpriteMeshType::FullRect, {10, 10, 10, 10}));
    image->type(Image::Type::Sliced);
    const FrameBuffer& frame = Render();
    // The rectangle spans 400..600 × 250..350; each 10 × 10 corner is the texture's own.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(frame.GetPixel(400 + x, 250 + y), texture->GetPixels32()[y * 30 + x]) << x << "," << y;
            EXPECT_EQ(frame.GetPixel(590 + x, 340 + y), texture->GetPixels32()[(20 + y) * 30 + 20 + x])
                << x << "," << y;
        }
}

TEST_F(FrameRendererTest, ARadialFillAtAQuarterCoversAQuarterFromItsOrigin) {
    Image* image = MakeImage("Filled", canvas->transform(), {200, 200}, Color32(255, 0, 255, 255));
    image->type(Image::Type::Filled);
    image->fillMethod(Image::FillMethod::Radial360);
    image->fillOrigin(static_cast<int>(Image::Origin360::Top));
    image->fillAmount(0.25f);
    const FrameBuffer& frame = Render();
    const Color32 fill(255, 0, 255, 255);
    const std::size_t covered = Count(frame, fill, 0, 0, 1000, 600);
    EXPECT_NEAR(static_cast<double>(covered), 200.0 * 200.0 / 4.0, 200.0);
    // Clockwise from the top: the upper right quarter (500..600 × 300..400).
    EXPECT_EQ(Count(frame, fill, 500, 300, 600, 400), covered);
    image->fillAmount(0.0f);
    EXPECT_EQ(Count(Render(), fill, 0, 0, 1000, 600), 0u);
}

TEST_F(FrameRendererTest, AnUnchangedFrameDrawsNothingAndAMovedCardRedrawsItsOldAndNewRectangles) {
    // The card lies on a board that masks what lies on it.
    Image* board = MakeImage("Board", canvas->transform(), {1000, 600}, Color32(20, 40, 60, 255));
    Add<Mask>(board->rectTransform());
    Image* card = MakeImage("Card", board->rectTransform(), {100, 80}, Color::white());
    card->sprite(Sprite::Create(Pattern(20, 16), {0, 0, 20, 16}, {0.5f, 0.5f}, 100.0f));
    Text* label = Add<Text>(MakeRect("Label", card->rectTransform(), {90, 40}));
    label->text("Cat");
    label->fontSize(24);
    Render();
    EXPECT_EQ(Redrawn(), (Areas{{0, 0, 1000, 600}}));
    Render();
    EXPECT_EQ(Redrawn(), Areas{});
    // 450..550 × 260..340 to 650..750 × 270..350.
    card->rectTransform()->anchoredPosition({200, 10});
    const std::vector<Color32> moved = Render().pixels();
    EXPECT_EQ(Redrawn(), (Areas{{450, 260, 550, 340}, {650, 270, 750, 350}}));
    FrameRenderer fresh;
    EXPECT_EQ(fresh.Render().pixels(), moved);
    // A picture's pixels changed in place are drawn again too.
    card->sprite()->texture()->SetPixel(3, 3, Color32(255, 255, 0, 255));
    const std::vector<Color32> repainted = Render().pixels();
    EXPECT_EQ(Redrawn(), (Areas{{650, 270, 750, 350}}));
    FrameRenderer again;
    EXPECT_EQ(again.Render().pixels(), repainted);
}

TEST_F(FrameRendererTest, ParticlesAreDrawnWhileTheyLiveAndAStillSystemLetsFramesStandAsDrawn) {
    MakeImage("Board", canvas->transform(), {400, 300}, Color32(20, 40, 60, 255));
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags(CameraClearFlags::SolidColor);
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->position({0, 0, 10});
    auto* system = sparks->AddComponent<ParticleSystem>();
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Render();
    Render();
    uint64_t passes = renderer.Passes();
    Render();
    EXPECT_EQ(renderer.Passes(), passes) << "a system without particles";
    // Particles in view: each frame is gone over while they live, and the one after they are
    // gone draws where they were.
    system->Emit(3);
    for (const char* what : {"emitted", "living"}) {
        passes = renderer.Passes();
        Render();
        EXPECT_EQ(renderer.Passes(), passes + 1) << what;
        EXPECT_FALSE(renderer.Redrawn().empty()) << what;
    }
    system->Clear();
    const std::vector<Color32> cleared = Render().pixels();
    EXPECT_FALSE(renderer.Redrawn().empty());
    FrameRenderer fresh;
    EXPECT_EQ(fresh.Render().pixels(), cleared);
    passes = renderer.Passes();
    Render();
    EXPECT_EQ(renderer.Passes(), passes) << "the particles gone";
}

// Living particles that stand still draw as they did: a moved card among them redraws its two
// rectangles alone, and a frame where nothing changed is not gone over; once the particles move,
// their area is redrawn and the card's is not.
TEST_F(FrameRendererTest, AMovedCardAmongStillParticlesRedrawsItsTwoRectanglesAndMovedParticlesTheirArea) {
    auto sameAsFresh = [&](const char* what) {
        FrameRenderer fresh;
        EXPECT_EQ(fresh.Render().pixels(), renderer.frame().pixels()) << what;
    };
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags(CameraClearFlags::SolidColor);
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->position({0, 0, 10});
    auto* system = sparks->AddComponent<ParticleSystem>();
    system->Emit(4);
    system->Pause();
    Image* card = MakeImage("Card", canvas->transform(), {100, 80}, Color::white());
    card->sprite(Sprite::Create(Pattern(20, 16), {0, 0, 20, 16}, {0.5f, 0.5f}, 100.0f));
    card->rectTransform()->anchoredPosition({-350, -200});
    Render();
    Render();
    ASSERT_EQ(system->particleCount(), 4);
    // 100..200 × 60..140 to 300..400 × 70..150.
    card->rectTransform()->anchoredPosition({-150, -190});
    Render();
    EXPECT_EQ(Redrawn(), (Areas{{100, 60, 200, 140}, {300, 70, 400, 150}}));
    sameAsFresh("the card moved");
    const uint64_t passes = renderer.Passes();
    Render();
    EXPECT_EQ(renderer.Passes(), passes) << "nothing changed";
    // The particles fly away from the camera, so their quads shrink about the screen's centre.
    system->Play();
    Render();
    ASSERT_EQ(renderer.Redrawn().size(), 1u);
    const ClipArea area = renderer.Redrawn().front();
    EXPECT_TRUE(area.Holds({490, 290, 510, 310})) << area.x0 << " " << area.y0 << " " << area.x1 << " " << area.y1;
    EXPECT_FALSE(area.Overlaps({300, 70, 400, 150}));
    sameAsFresh("the particles moved");
}

TEST_F(FrameRendererTest, AMovedCardIsDrawnOverTheKeptPixelsOfWhatLiesBelowIt) {
    // An opaque board, a stretched half-clear veil over all of it, the card (opaque and
    // tinted, with a half-clear shade and a label) and a still badge above the card's way.
    MakeImage("Board", canvas->transform(), {1000, 600}, Color32(20, 40, 60, 255));
    Image* veil = MakeImage("Veil", canvas->transform(), {1000, 600}, {1, 1, 1, 0.6f});
    veil->sprite(Sprite::Create(Pattern(20, 16), {0, 0, 20, 16}, {0.5f, 0.5f}, 100.0f));
    Image* card = MakeImage("Card", canvas->transform(), {100, 80}, {1, 0.8f, 0.9f, 1});
    card->sprite(Sprite::Create(Pattern(20, 16), {0, 0, 20, 16}, {0.5f, 0.5f}, 100.0f));
    MakeImage("Shade", card->rectTransform(), {80, 60}, {0.1f, 0.2f, 0.9f, 0.4f});
    Text* label = Add<Text>(MakeRect("Label", card->rectTransform(), {90, 40}));
    label->text("Cat");
    label->fontSize(24);
    MakeImage("Badge", canvas->transform(), {60, 60}, {0.9f, 0.1f, 0.1f, 0.5f});
    Render();
    Render();
    auto moveTo = [&](float x) {
        card->rectTransform()->anchoredPosition({x, 0});
        const std::vector<Color32> drawn = Render().pixels();
        FrameRenderer fresh;
        EXPECT_EQ(fresh.Render().pixels(), drawn) << "the card at " << x;
    };
    auto overKept = [&] {
        const std::vector<ClipArea>& kept = renderer.RedrawnOverKept();
        return !kept.empty() && kept.size() == renderer.Redrawn().size();
    };
    // The first move keeps what lies below the card where it was and is; moving there again
    // draws over the kept pixels, in the same bytes as a whole frame.
    moveTo(40);
    EXPECT_FALSE(overKept());
    moveTo(0);
    EXPECT_TRUE(overKept());
    // A frame where nothing changed lets nothing go.
    Render();
    EXPECT_TRUE(renderer.Redrawn().empty());
    moveTo(40);
    EXPECT_TRUE(overKept());
    // Somewhere not kept yet.
    moveTo(-200);
    EXPECT_FALSE(overKept());
    // A change below the card lets the kept pixels go.
    veil->color({1, 1, 1, 0.5f});
    moveTo(40);
    EXPECT_FALSE(overKept());
    moveTo(-200);
    EXPECT_FALSE(overKept());
    moveTo(40);
    EXPECT_TRUE(overKept());
}

// A canvas is painted again only once something it draws from changed: a card moved on one
// leaves what the other drew as it was, and a change deep inside a canvas or on an object
// above it is seen.
TEST_F(FrameRendererTest, OnlyTheCanvasesWhoseObjectsChangedArePaintedAgain) {
    MakeImage("Board", canvas->transform(), {1000, 600}, Color32(20, 40, 60, 255));
    Image* card = MakeImage("Card", canvas->transform(), {100, 80}, Color::white());
    card->sprite(Sprite::Create(Pattern(20, 16), {0, 0, 20, 16}, {0.5f, 0.5f}, 100.0f));
    // The other canvas, drawn above, under a plain object with a canvas group.
    RectTransform* holder = MakeRect("Holder", nullptr, {1000, 600});
    CanvasGroup* fade = Add<CanvasGroup>(holder);
    Canvas* other = MakeCanvas("Other");
    other->transform()->SetParent(holder, false);
    other->sortingOrder(1);
    RectTransform* group = MakeRect("Group", other->transform(), {300, 200});
    Image* badge = MakeImage("Badge", group, {60, 60}, {0.9f, 0.1f, 0.1f, 0.5f});
    Text* label = Add<Text>(MakeRect("Label", group, {200, 40}));
    label->text("Cat");
    label->fontSize(24);
    Render();
    Render();
    struct Change {
        const char* what;
        std::function<void()> change;
        std::size_t repainted;
    };
    const std::vector<Change> changes = {
        {"the card moved",
         [&] {
             card->rectTransform()->anchoredPosition({120, 40});
         },
         1},
        {"the card recoloured",
         [&] {
             card->color({1, 0.5f, 0.5f, 1});
         },
         1},
        {"the badge recoloured",
         [&] {
             badge->color({0.1f, 0.9f, 0.1f, 0.5f});
         },
         1},
        {"the badge's parent moved",
         [&] {
             group->anchoredPosition({-200, 100});
         },
         1},
        {"the label's text changed", [&] { label->text("Dog"); }, 1},
        {"the badge's canvas renderer faded", [&] { badge->canvasRenderer()->SetAlpha(0.3f); }, 1},
        {"a group above the other canvas faded", [&] { fade->alpha(0.5f); }, 1},
        {"both moved",
         [&] {
             card->rectTransform()->anchoredPosition({-300, 0});
             badge->rectTransform()->anchoredPosition({10, 10});
         },
         2},
    };
    for (const Change& c : changes) {
        c.change();
        const std::vector<Color32> drawn = Render().pixels();
        EXPECT_EQ(renderer.Repainted(), c.repainted) << c.what;
        FrameRenderer fresh;
        EXPECT_TRUE(fresh.Render().pixels() == drawn) << c.what;
    }
}

TEST_F(FrameRendererTest, EachChangeToWhatAGraphicIsMadeFromDrawsTheBytesOfAFreshFrame) {
    // A group (moved, turned, scaled, faded) holding a sliced panel, a radial fill stretched
    // over the panel, a raw image and a line; the frames before a change keep every graphic's
    // triangles, so each change must reach the ones it touches, and only those.
    RectTransform* group = MakeRect("Group", canvas->transform(), {600, 400});
    CanvasGroup* fade = Add<CanvasGroup>(group);
    Image* panel = MakeImage("Panel", group, {300, 200}, Color::white());
    auto bordered = Sprite::Create(Pattern(30, 30), {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, 0, SpriteMeshType::FullRect,
                                   {10, 10, 10, 10});
    panel->sprite(bordered);
    panel->type(Image::Type::Sliced);
    Image* fill = MakeImage("Fill", panel->rectTransform(), {0, 0}, {1, 1, 1, 0.8f});
    fill->rectTransform()->anchorMin({0, 0});
    fill->rectTransform()->anchorMax({1, 1});
    fill->sprite(Sprite::Create(Pattern(20, 16), {0, 0, 20, 16}, {0.5f, 0.5f}, 100.0f));
    fill->type(Image::Type::Filled);
    fill->fillAmount(0.6f);
    RawImage* raw = Add<RawImage>(MakeRect("Raw", group, {120, 90}));
    raw->rectTransform()->anchoredPosition({-200, 100});
    auto rawTexture = Pattern(24, 18);
    raw->texture(rawTexture);
    UILineRenderer* line = Add<UILineRenderer>(MakeRect("Line", group, {10, 10}));
    line->Points({{-250, -150}, {0, -120}, {250, -180}});
    line->LineThickness(6);
    Text* label = Add<Text>(MakeRect("Label", group, {200, 40}));
    label->rectTransform()->anchoredPosition({150, 150});
    label->text("Cat");
    label->fontSize(24);
    // A camera clears the screen below the overlay canvas; a still particle system lets
    // unchanged frames stand.
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags(CameraClearFlags::SolidColor);
    camera->backgroundColor({0.2f, 0.3f, 0.4f, 1});
    GameObject::Create("Sparks")->AddComponent<ParticleSystem>()->Stop(
        true, ParticleSystemStopBehavior::StopEmittingAndClear);
    const testing_support::FrameChanges changes = {
        {"the group moved",
         [&] {
             group->anchoredPosition({30, -20});
         }},
        {"the group turned",
         [&] {
             group->localEulerAngles({0, 0, 10});
         }},
        {"the group scaled",
         [&] {
             group->localScale({0.8f, 0.8f, 1});
         }},
        {"the group faded", [&] { fade->alpha(0.5f); }},
        {"the panel resized, stretching the fill",
         [&] {
             panel->rectTransform()->sizeDelta({340, 160});
         }},
        {"the panel recoloured",
         [&] {
             panel->color({0.9f, 0.5f, 0.4f, 1});
         }},
        {"the panel no longer sliced", [&] { panel->type(Image::Type::Simple); }},
        {"the panel's sprite swapped",
         [&] {
             panel->sprite(Sprite::Create(Pattern(30, 30), {0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f));
         }},
        {"the fill grew", [&] { fill->fillAmount(0.9f); }},
        {"the fill turned the other way", [&] { fill->fillClockwise(false); }},
        {"the fill's sprite pixels changed", [&] { fill->sprite()->texture()->SetPixel(2, 2, Color32(9, 9, 9, 255)); }},
        {"the raw image's part moved past its texture's edge",
         [&] {
             raw->uvRect({0.5f, 0.5f, 1, 1});
         }},
        {"the raw image's texture stopped repeating", [&] { rawTexture->wrapMode(TextureWrapMode::Clamp); }},
        {"the raw image's pixels changed",
         [&] {
             rawTexture->SetPixel(5, 5, Color32(255, 0, 255, 255));
             rawTexture->Apply();
         }},
        {"the line bent",
         [&] {
             line->Points({{-250, -150}, {0, -60}, {250, -180}});
         }},
        {"the line thickened", [&] { line->LineThickness(12); }},
        {"the line reparented", [&] { line->transform()->SetParent(panel->transform(), false); }},
        {"the panel's canvas renderer faded", [&] { panel->canvasRenderer()->SetAlpha(0.5f); }},
        {"the panel's cross-fade ended at once",
         [&] {
             panel->CrossFadeColor({0.2f, 0.9f, 0.2f, 1}, 0, true, true);
         }},
        {"the label's text changed", [&] { label->text("Dog"); }},
        {"the label's size changed", [&] { label->fontSize(30); }},
        {"the camera's background changed",
         [&] {
             camera->backgroundColor({0.6f, 0.1f, 0.1f, 1});
         }},
    };
    Render();
    Render();
    testing_support::ExpectEachChangeDrawsAFreshFrame(
        renderer, [&]() -> const FrameBuffer& { return Render(); }, changes);
}

TEST_F(FrameRendererTest, TextInThaiAndChineseDrawsGlyphsNotBoxes) {
    // The pixels a text draws, by position, in a box of its own.
    auto ink = [&](const std::string& s) {
        Text* text = Add<Text>(MakeRect("Text", canvas->transform(), {600, 100}));
        text->text(s);
        text->fontSize(48);
        text->color(Color::white());
        const FrameBuffer& frame = Render();
        std::set<std::pair<int, int>> drawn;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 1000; ++x)
                if (frame.GetPixel(x, y).r > 128) drawn.insert({x, y});
        GameObject::DestroyImmediate(text->gameObject());
        return drawn;
    };
    // Private-use code points have a glyph in no font: they draw the missing-glyph box.
    const auto boxes = ink("\xEE\x80\x80\xEE\x80\x81");
    ASSERT_FALSE(boxes.empty());
    for (const char* s : {"\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2", "\xE4\xB8\xAD\xE6\x96\x87"}) {
        const auto drawn = ink(s);
        EXPECT_GT(drawn.size(), 100u) << s;
        EXPECT_NE(drawn, boxes) << s;
    }
    const Font& font = *Font::GetDefault();
    for (char32_t c : {U'\u0E20', U'\u4E2D'}) EXPECT_TRUE(font.FaceFor(c, FontStyle::Normal)->HasGlyph(c));
}

TEST_F(FrameRendererTest, RichTextColourTagsColourTheirGlyphs) {
    Text* text = Add<Text>(MakeRect("Text", canvas->transform(), {600, 100}));
    text->text("<color=#FF0000>WWW</color>");
    text->fontSize(48);
    const FrameBuffer& frame = Render();
    EXPECT_GT(Count(frame, Color32(255, 0, 0, 255), 0, 0, 1000, 600), 100u);
    EXPECT_EQ(Count(frame, Color32(255, 255, 255, 255), 0, 0, 1000, 600), 0u);
}

} // namespace
