/*
 * Builds rectangles, texts, images, buttons, pages and canvases through the QuorUI helpers and
 * checks where they end up and what they carry. Most expectations are world corners, worked out
 * from a 400 x 200 parent centred on the origin. The canvas tests set the screen's resolution
 * first and then compare a page with its canvas, once at the plain size and once with a scaler
 * that doubles the layout.
 */
#include "foundation/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

#include "engine/app/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector2;

// The bottom left and top right corners of a rectangle in the world.
struct Corners {
    Vector2 min;
    Vector2 max;
};

// GetWorldCorners lists the corners clockwise from the bottom left, so 0 and 2 are the opposite
// ones needed here. The cast is unchecked: the transform passed in must be a RectTransform.
Corners WorldCorners(const engine::Transform* transform) {
    std::vector<engine::Vector3> corners;
    static_cast<const engine::RectTransform*>(transform)->GetWorldCorners(corners);
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

class UiBuildTest : public testing_support::EngineFixture {
protected:
    // A parent of 400 x 200 centred on the world's origin: (-200, -100) to (200, 100).
    engine::RectTransform* parent = QuorUI::MakeRect("Parent", nullptr, Vector2{400, 200});
};

TEST_F(UiBuildTest, TheLayoutsAnchorsPivotPositionAndSizeGiveTheWorldRectangle) {
    struct Case {
        const char* what;
        QuorUI::RectLayout layout;
        Corners expected;
    };
    // For the pinned case, the parent's top left is (-200, 100); moved by (10, -20) it gives
    // (-190, 80), and 50 x 30 hangs right and down from there. Where the anchors are apart, the
    // size is added to the span between them: 400 - 20 = 380 wide gives -190 to 190, and 200 - 10
    // = 190 high gives -95 to 95. Layout fields not named keep their defaults.
    const Case cases[] = {
        {"centred", QuorUI::At({0, 0}, {50, 30}), {{-25, -15}, {25, 15}}},
        {"moved from the centre", QuorUI::At({100, -40}, {50, 30}), {{75, -55}, {125, -25}}},
        {"pinned to the top left corner by its own top left",
         {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {10, -20}, .size = {50, 30}},
         {{-190, 50}, {-140, 80}}},
        {"filling the parent", QuorUI::Fill(), {{-200, -100}, {200, 100}}},
        {"filling the parent but a margin",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -10}},
         {{-190, -95}, {190, 95}}},
        {"a column as tall as the parent",
         {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .size = {80, 0}},
         {{-40, -100}, {40, 100}}},
    };
    // All the rectangles go under the same parent; siblings do not affect one another's place, so
    // the cases stay independent.
    for (const Case& c : cases) {
        const Corners got = WorldCorners(QuorUI::MakeRect(c.what, parent, c.layout));
        EXPECT_EQ(got.min, c.expected.min) << c.what;
        EXPECT_EQ(got.max, c.expected.max) << c.what;
    }
    // The size-only form is the centred layout of that size.
    const Corners sized = WorldCorners(QuorUI::MakeRect("Sized", parent, Vector2{50, 30}));
    EXPECT_EQ(sized.min, (Vector2{-25, -15}));
    EXPECT_EQ(sized.max, (Vector2{25, 15}));
}

TEST_F(UiBuildTest, TextImageButtonAndPageCarryTheirComponentsUnderTheirParent) {
    engine::Text* text = QuorUI::MakeText("Title", parent, QuorUI::At({0, 50}, {300, 40}), "Hello");
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_EQ(text->transform()->parent(), parent);
    // Centred at (0, 50) with size 300 x 40: 0 - 150 and 50 - 20.
    EXPECT_EQ(WorldCorners(text->transform()).min, (Vector2{-150, 30}));

    engine::Image* image = QuorUI::MakeImage("Picture", parent, QuorUI::At({}, {20, 20}));
    EXPECT_EQ(image->name(), "Picture");
    EXPECT_EQ(image->transform()->parent(), parent);

    // A button's image is its graphic, in both forms.
    engine::Button* button = QuorUI::MakeButton("Go", parent, QuorUI::At({-100, 0}, {80, 40}));
    ASSERT_NE(button->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(button->targetGraphic(), button->GetComponent<engine::Image>());
    EXPECT_EQ(WorldCorners(button->transform()).min, (Vector2{-140, -20}));
    // This form takes the size first and then the position, the reverse of At. Centred at x = 100
    // and 80 wide, the button starts at 60.
    engine::Button* placed = QuorUI::MakeButton("Back", parent, Vector2{80, 40}, {100, 0});
    EXPECT_EQ(placed->targetGraphic(), placed->GetComponent<engine::Image>());
    EXPECT_EQ(WorldCorners(placed->transform()).min, (Vector2{60, -20}));

    // A page fills its canvas whatever the screen's size, and may carry a component.
    engine::Screen::SetResolution(1280, 720);
    engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", 5);
    EXPECT_EQ(canvas->sortingOrder(), 5);
    EXPECT_NE(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr);
    engine::Image* page = QuorUI::MakePage<engine::Image>("Page", canvas->transform());
    EXPECT_EQ(page->transform()->parent(), canvas->transform());
    // The page is compared with the canvas's own corners, so the check does not depend on where
    // the canvas lies in the world.
    const Corners screen = WorldCorners(canvas->transform());
    EXPECT_EQ(WorldCorners(page->transform()).min, screen.min);
    EXPECT_EQ(WorldCorners(page->transform()).max, screen.max);
    // Without a scaler, one canvas unit is one pixel of the screen.
    EXPECT_EQ(screen.max - screen.min, (Vector2{1280, 720}));
}

TEST_F(UiBuildTest, AScreenCanvasScalesItsLayoutToTheScreen) {
    // Exactly twice the reference in both directions, 1536 / 768 = 2732 / 1366 = 2, so the scale
    // is 2 however width and height are weighed.
    engine::Screen::SetResolution(1536, 2732);
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("Portrait", 3, {768, 1366});
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution(), (Vector2{768, 1366}));
    EXPECT_EQ(canvas->sortingOrder(), 3);
    // Gives the scaler a frame to apply its scale before the page is measured.
    Step();
    // Twice the layout's size on the screen: the page is the layout's size in canvas units.
    engine::RectTransform* page = QuorUI::MakePage("Page", canvas->transform());
    // The rect is in the page's local units, so the factor of 2 does not show; world corners would
    // include it.
    EXPECT_EQ(page->rect().size(), (Vector2{768, 1366}));
    // With no reference size given, the layout is 1280 x 720.
    EXPECT_EQ(QuorUI::MakeScreenCanvas("Overlay", 1)->GetComponent<engine::CanvasScaler>()->referenceResolution(),
              (Vector2{1280, 720}));
}

} // namespace
