/*
 * Checks how canvases are sized, scaled and sorted, and how groups and masks decide whether a
 * graphic can be hit. Root canvases take their rectangle from the screen or a camera's view, and a
 * scaler changes the units inside it. Canvases are drawn in a global order, and graphics are
 * ordered within the canvas they sort with. Hit tests combine a graphic's own state with the
 * groups and masks above it. The tests build small hierarchies on a 1000 by 600 screen, then
 * change one setting at a time.
 */
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using testing_support::ExpectNear;
using ::testing::ElementsAre;

class CanvasTest : public testing_support::CanvasFixture {
protected:
    // The cast is unchecked, so the component must sit on an object made with a RectTransform, as
    // MakeRect does.
    static RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->transform()); }
    static Camera* MakeCamera(bool orthographic) {
        auto* go = GameObject::Create("Main Camera");
        go->tag("MainCamera");
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic(orthographic);
        go->transform()->position({0, 0, -10});
        return camera;
    }
};

TEST_F(CanvasTest, OverlayRootCanvasCoversTheScreenInPixelsAndFollowsIt) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = RectOf(canvas);
    ExpectNear(rt->rect().size(), {1000, 600});
    ExpectNear(rt->position(), {500, 300, 0});
    EXPECT_TRUE(canvas->isRootCanvas());

    Screen::SetResolution(800, 1200);
    Step();
    ExpectNear(rt->rect().size(), {800, 1200});
    ExpectNear(rt->position(), {400, 600, 0});

    // A child stretched over the canvas sits on the screen's pixels.
    RectTransform* child = MakeRect("Full", rt);
    // Anchors in opposite corners with a zero sizeDelta make the child's rectangle equal to its
    // parent's.
    child->anchorMin({0, 0});
    child->anchorMax({1, 1});
    child->sizeDelta({0, 0});
    std::vector<Vector3> corners;
    child->GetWorldCorners(corners);
    ExpectNear(corners[0], {0, 0, 0});
    ExpectNear(corners[2], {800, 1200, 0});
}

TEST_F(CanvasTest, ScalerComputesTheFactorFromTheScreenAndTheReference) {
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    struct Case {
        int screenW, screenH;
        Mode mode;
        Match match;
        float matchWidthOrHeight;
        float expected;
    };
    // Against 800 × 600, a 1000 × 600 screen gives ratios 1.25 and 1. Matching at 0.5 is their
    // geometric mean, √1.25 or about 1.118, not the plain average 1.125; for 1600 × 300 the ratios
    // 2 and 0.5 therefore balance to 1. Expand takes the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {1000, 600, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, 1.25f},
        {1000, 600, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.0f, 1.0f},
        {1000, 600, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 1.118034f},
        {1000, 600, Mode::ScaleWithScreenSize, Match::Expand, 0.0f, 1.0f},
        {1000, 600, Mode::ScaleWithScreenSize, Match::Shrink, 0.0f, 1.25f},
        {1600, 300, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 1.0f},
        {1600, 300, Mode::ScaleWithScreenSize, Match::Expand, 0.0f, 0.5f},
        {1600, 300, Mode::ScaleWithScreenSize, Match::Shrink, 0.0f, 2.0f},
        {1000, 600, Mode::ConstantPixelSize, Match::Expand, 0.0f, 1.5f},
        {1000, 600, Mode::ConstantPhysicalSize, Match::Expand, 0.0f, 160.0f / 72.0f},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referenceResolution({800, 600});
    // This factor counts in the constant pixel size row; the rows that scale with the screen
    // ignore it.
    scaler->scaleFactor(1.5f);
    for (const Case& c : cases) {
        Screen::SetResolution(c.screenW, c.screenH);
        scaler->uiScaleMode(c.mode);
        scaler->screenMatchMode(c.match);
        scaler->matchWidthOrHeight(c.matchWidthOrHeight);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f) << c.screenW << "x" << c.screenH;
        // The canvas measures itself in scaled units: at factor 1.25 a 1000 × 600 screen is 800 ×
        // 480 units.
        ExpectNear(RectOf(canvas)->rect().size(),
                   Vector2(static_cast<float>(c.screenW), static_cast<float>(c.screenH)) / c.expected, 1e-2f);
    }
    // Without an active scaler the canvas falls back to one unit per pixel.
    scaler->enabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAtItsPlaneDistance) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera(orthographic);
        Canvas* canvas = MakeCanvas();
        // MakeCamera puts the camera at z -10 looking along +z, so a plane distance of 10 places
        // the canvas at the origin.
        canvas->planeDistance(10);
        canvas->worldCamera(camera);
        canvas->renderMode(RenderMode::ScreenSpaceCamera);
        RectTransform* rt = RectOf(canvas);
        ExpectNear(rt->position(), {0, 0, 0});
        // The rectangle keeps pixel units whatever the projection; the checks on the corners below
        // show that its world size fills the view.
        ExpectNear(rt->rect().size(), {1000, 600});

        std::vector<Vector3> corners;
        rt->GetWorldCorners(corners);
        ExpectNear(Vector2(camera->WorldToScreenPoint(corners[0])), {0, 0}, 1e-2f);
        ExpectNear(Vector2(camera->WorldToScreenPoint(corners[2])), {1000, 600}, 1e-2f);

        Vector2 local;
        // The local point is measured from the centre: 750 - 500 and 450 - 300 give 250 and 150.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {750, 450}, camera, local));
        ExpectNear(local, {250, 150}, 1e-2f);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {999, 1}, camera));
        // Both objects go at once, so the next projection starts without the earlier camera and
        // canvas.
        Object::DestroyImmediate(camera->gameObject());
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasTest, OverlayScreenPointsAreWorldPoints) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeRect("Box", RectOf(canvas), {200, 100});
    box->anchoredPosition({-100, 0});  // covers x 300..500, y 250..350
    Vector3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(box, {320, 260}, nullptr, world));
    ExpectNear(world, {320, 260, 0});
    Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {320, 260}, nullptr, local);
    // The box is centred on 400, 300, so the screen point 320, 260 lies 80 left of and 40 below
    // its centre.
    ExpectNear(local, {-80, -40});
    // The left and bottom edges belong to the rectangle; one pixel further left is outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {300, 250}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {299, 250}));
    // The padding moves the left edge in by 30, from 300 to 330, which leaves x 320 outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {320, 260}, nullptr, {30, 0, 0, 0}));
    // A zero scale on x or y flattens the rectangle to a line, and then even its own centre must
    // not count as a hit.
    for (const Vector3 scale : {Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
        box->localScale(scale);
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {400, 300}));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {0, 0}));
    }
    box->localScale({1, 1, 0}); // depth is not an axis of the rectangle
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {400, 300}));
    ExpectNear(RectTransformUtility::WorldToScreenPoint(nullptr, {320, 260, 5}), {320, 260});
}

TEST_F(CanvasTest, SortingCanvasesAndGraphicsInDrawingOrder) {
    Canvas* back = MakeCanvas("Back");
    Canvas* front = MakeCanvas("Front");
    Canvas* world = MakeCanvas("World");
    world->renderMode(RenderMode::WorldSpace);
    world->sortingOrder(100);
    front->sortingOrder(5);

    Image* first = Add<Image>(MakeRect("First", RectOf(back)));
    RectTransform* nestedRt = MakeRect("Nested", RectOf(back));
    Canvas* nested = Add<Canvas>(nestedRt);
    Image* inNested = Add<Image>(MakeRect("InNested", nestedRt));
    RectTransform* popupRt = MakeRect("Popup", RectOf(back));
    Canvas* popup = Add<Canvas>(popupRt);
    popup->overrideSorting(true);
    popup->sortingOrder(10);
    Image* inPopup = Add<Image>(MakeRect("InPopup", popupRt));
    Image* last = Add<Image>(MakeRect("Last", RectOf(back)));

    // The world-space canvas comes first despite its order of 100, since overlay canvases are
    // drawn over it; the others follow by order 0, 5 and 10. The nested canvas has no entry
    // because it sorts with its root.
    EXPECT_THAT(Canvas::CanvasesInDrawOrder(), ElementsAre(world, back, front, popup));
    // Without an override a nested canvas reports its root's place, here that of Back at index 1.
    EXPECT_EQ(nested->renderOrder(), 1);
    EXPECT_EQ(popup->renderOrder(), 3);
    EXPECT_EQ(nested->sortingOrder(), 0);
    EXPECT_EQ(nested->rootCanvas(), back);
    EXPECT_FALSE(nested->isRootCanvas());
    // The nested canvas's image keeps its place in the hierarchy between First and Last, while the
    // popup's image belongs to the popup's own list.
    EXPECT_THAT(back->GraphicsInDrawOrder(), ElementsAre(first, inNested, last));
    EXPECT_EQ(inNested->canvas(), nested);
    EXPECT_EQ(last->depth(), 2);
    EXPECT_EQ(inPopup->depth(), 0);
    inNested->gameObject()->SetActive(false);
    // An inactive graphic has depth -1 and leaves no gap, so Last moves from 2 to 1.
    EXPECT_EQ(inNested->depth(), -1);
    EXPECT_EQ(last->depth(), 1);
}

TEST_F(CanvasTest, CanvasGroupsCombineDownToTheFirstThatIgnoresItsParents) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeRect("Outer", RectOf(canvas));
    RectTransform* inner = MakeRect("Inner", outer);
    RectTransform* leaf = MakeRect("Leaf", inner);
    auto* outerGroup = Add<CanvasGroup>(outer);
    auto* innerGroup = Add<CanvasGroup>(inner);
    outerGroup->alpha(0.5f);
    outerGroup->interactable(false);
    innerGroup->alpha(0.5f);
    innerGroup->blocksRaycasts(false);

    // Alphas multiply, 0.5 × 0.5 = 0.25, while one false flag anywhere up the chain is enough to
    // turn that flag off.
    CanvasGroup::State state = CanvasGroup::Combined(leaf->gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
    EXPECT_FALSE(state.interactable);
    EXPECT_FALSE(state.blocksRaycasts);

    // The walk upward stops at the inner group: its own alpha of 0.5 stays, and the outer group's
    // alpha and interactable flag no longer count.
    innerGroup->ignoreParentGroups(true);
    state = CanvasGroup::Combined(leaf->gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.5f);
    EXPECT_TRUE(state.interactable);

    // A disabled group drops out along with its ignore flag, so the outer group is reached again:
    // the 0.5 is now the outer alpha, and interactable is false once more.
    innerGroup->enabled(false);
    state = CanvasGroup::Combined(leaf->gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.5f);
    EXPECT_TRUE(state.blocksRaycasts);
    EXPECT_FALSE(state.interactable);
}

TEST_F(CanvasTest, RaycastFiltersOfGroupsAndMasksAboveAGraphic) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", RectOf(canvas), {200, 200});  // x 400..600, y 200..400
    auto* group = Add<CanvasGroup>(panel);
    RectTransform* popup = MakeRect("Popup", panel, {200, 200});
    Canvas* popupCanvas = Add<Canvas>(popup);
    RectTransform* maskRt = MakeRect("Mask", popup, {100, 100});  // x 450..550, y 250..350
    Add<Image>(maskRt);
    auto* mask = Add<Mask>(maskRt);
    RectTransform* itemRt = MakeRect("Item", maskRt, {300, 300});
    Image* item = Add<Image>(itemRt);
    item->color(Color::clear());  // transparent: still hit
    // The item spans x 350 to 650, so both points lie on it, but x 420 is outside the mask's 450
    // to 550.
    const Vector2 inside{500, 300}, clipped{420, 300};

    EXPECT_TRUE(item->Raycast(inside, nullptr));
    EXPECT_FALSE(item->Raycast(clipped, nullptr));
    mask->enabled(false);
    EXPECT_TRUE(item->Raycast(clipped, nullptr));

    group->blocksRaycasts(false);
    EXPECT_FALSE(item->Raycast(inside, nullptr));
    popupCanvas->overrideSorting(true);  // groups above a sorting canvas do not reach into it
    EXPECT_TRUE(item->Raycast(inside, nullptr));
    // With the override gone the panel's group blocks the item again, so the next hit can come
    // only from the item's own group ignoring its parents.
    popupCanvas->overrideSorting(false);
    auto* own = Add<CanvasGroup>(itemRt);
    own->ignoreParentGroups(true);
    EXPECT_TRUE(item->Raycast(inside, nullptr));
    own->blocksRaycasts(false);
    EXPECT_FALSE(item->Raycast(inside, nullptr));
    // The item is disabled before its group lets raycasts through again, so the final miss is due
    // to the disabled graphic itself.
    item->enabled(false);
    own->blocksRaycasts(true);
    EXPECT_FALSE(item->Raycast(inside, nullptr));
}

TEST_F(CanvasTest, RectMask2DClipsToItsPaddedRectangle) {
    Canvas* canvas = MakeCanvas();
    RectTransform* viewport = MakeRect("Viewport", RectOf(canvas), {200, 200});  // x 400..600
    auto* clip = Add<RectMask2D>(viewport);
    // The first padding value moves the left edge from 400 to 450. The item spans 300 to 700, so
    // the misses at 420 and 610 come from clipping, not from the item's own bounds.
    clip->padding({50, 0, 0, 0});
    Image* item = Add<Image>(MakeRect("Item", viewport, {400, 400}));
    EXPECT_FALSE(item->Raycast({420, 300}, nullptr));
    EXPECT_TRUE(item->Raycast({460, 300}, nullptr));
    EXPECT_FALSE(item->Raycast({610, 300}, nullptr));
}

} // namespace
} // namespace engine
