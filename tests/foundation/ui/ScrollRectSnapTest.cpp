/*
 * Exercises the stepped scroll components: snapping to a step, swiping by pages, reporting the
 * nearest step, and keeping two views in sync. Views are built by MakeView, and AddSnap puts a
 * component on one while its object is inactive, so a test can finish the settings and then
 * activate it. From there the tests move the view by pointer, by SnapIndex or by writing the
 * normalised position, and let frames run before reading Index() and the position. With five steps
 * the points lie at 0, 0.25, 0.5, 0.75 and 1.
 */
#include "foundation/ui/ScrollRectSnap.h"
#include "foundation/ui/ScrollRectStep.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using Quor::Core::Component::ScrollRectSnap;
using Quor::Core::Component::ScrollRectStep;
using Quor::Core::Component::ScrollRectStepBehavior;
using Quor::Core::Component::ScrollRectSwipe;
using Quor::Core::Component::ScrollRectSync;

// Horizontal views of 200 × 200 over a row of five 200-wide pages, so the
// normalised position moves by 0.25 per page and by 1/800 per pixel.
class ScrollRectSnapTest : public testing_support::EventSystemFixture {
protected:
    struct View {
        RectTransform* rect;
        RectTransform* content;
        ScrollRect* scroll;
    };

    // Pages are appended to `pages` and not replaced, so a test that builds one paged view after
    // another has to clear the list for pages[0] to belong to the current view.
    View MakeView(Vector2 center, bool withPages = false) {
        RectTransform* rect = MakeTarget("View", nullptr, center, {200, 200});
        auto* scroll = Add<ScrollRect>(rect);
        RectTransform* content = MakeRect("Content", rect, {1000, 200});
        content->pivot({0.0f, 0.5f});
        content->anchorMin({0.0f, 0.5f});
        content->anchorMax({0.0f, 0.5f});
        scroll->content(content);
        scroll->vertical(false);
        if (withPages) {
            Add<engine::HorizontalLayoutGroup>(content);
            for (int i = 0; i < 5; ++i) pages.push_back(MakeRect("Page" + std::to_string(i), content, {200, 200}));
        }
        return {rect, content, scroll};
    }
    template <typename T>
    T* AddSnap(const View& view, int steps) {
        // The object stays inactive on return, so the component first becomes active with its
        // direction and step count set. The caller has to activate it, or call Setup() itself.
        view.rect->gameObject()->SetActive(false);
        auto* snap = Add<T>(view.rect);
        snap->dimension = ScrollRectStepBehavior::Orientation::horizontal;
        snap->m_Steps = steps;
        return snap;
    }
    // Press at `from`, move there in four frames, hold still so the view's
    // speed dies down, and release.
    void SlowDrag(Vector2 from, Vector2 to) {
        Press(from);
        for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (i / 4.0f));
        Step(25);
        Release();
    }
    void Settle() { Step(30); }

    std::vector<RectTransform*> pages;
};

TEST_F(ScrollRectSnapTest, StepPointsAreEvenlySpacedAndTheNearestTakesTheLowerOnATie) {
    View view = MakeView({500, 300});
    auto* snap = AddSnap<ScrollRectSnap>(view, 5);
    snap->Setup();
    EXPECT_EQ(*snap->m_points, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    // 0.375 is exactly half way between 0.25 and 0.5, so the lower index wins; 0.9 is 0.1 from the
    // last point and 0.15 from the one before.
    EXPECT_EQ(ScrollRectStepBehavior::FindNearest(0.375f, *snap->m_points), 1);
    EXPECT_EQ(ScrollRectStepBehavior::FindNearest(0.9f, *snap->m_points), 4);
    // With no points to choose from the answer is index 0, not an error.
    EXPECT_EQ(ScrollRectStepBehavior::FindNearest(0.5f, {}), 0);

    // Even spacing needs at least two points. One step and no steps both end up with the single
    // point 0.
    snap->SetStep(1);
    EXPECT_EQ(*snap->m_points, std::vector<float>{0.0f});
    snap->SetStep(0);
    EXPECT_EQ(*snap->m_points, std::vector<float>{0.0f});
}

TEST_F(ScrollRectSnapTest, SnapIndexClampsAndGlidesWithASmoothStep) {
    View view = MakeView({500, 300});
    auto* snap = AddSnap<ScrollRectSnap>(view, 5);
    view.rect->gameObject()->SetActive(true);
    Step();
    int snapping = 0, snapped = 0, called = 0;
    snap->OnSnapping.AddListener([&] { ++snapping; });
    snap->OnSnapped.AddListener([&] { ++snapped; });

    view.scroll->horizontalNormalizedPosition(0.0f);
    // Index 7 is beyond the last step and becomes 4. Index() gives the target at once, while the
    // view is still near the start.
    snap->SnapIndex(7, 0.2f, [&] { ++called; });
    EXPECT_EQ(snap->Index(), 4);
    // The first frame of the glide runs at once.
    EXPECT_LT(view.scroll->horizontalNormalizedPosition(), 0.05f);
    std::vector<float> trail;
    // The glide needs ten frames of 0.02 s. One ran inside SnapIndex, so trail[3] is the fifth, at
    // 0.1 s of 0.2 s, and the twelve steps here reach past the end.
    for (int i = 0; i < 12; ++i) {
        Step(1, 0.02f);
        trail.push_back(view.scroll->horizontalNormalizedPosition());
    }
    // Half way through the time the smooth step is half way too.
    EXPECT_NEAR(trail[3], 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(trail.back(), 1.0f);
    EXPECT_EQ(snapped, 1);
    EXPECT_EQ(called, 1);
    EXPECT_GE(snapping, 10);

    // A new snap drops the running one: its callback never comes.
    snap->SnapIndex(0, 0.2f, [&] { called += 10; });
    Step(3);
    snap->SnapIndex(2, 0.0f, nullptr);
    Step(3);
    // The dropped callback would have added 10 and made this 11. The snap that replaced it has no
    // duration and no callback, and lands on step 2, at 0.5.
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(view.scroll->horizontalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectSnapTest, SnapOnAnInactiveObjectJumpsWithoutEvents) {
    View view = MakeView({500, 300});
    auto* snap = AddSnap<ScrollRectSnap>(view, 5);
    view.rect->gameObject()->SetActive(true);
    Step();
    view.rect->gameObject()->SetActive(false);
    int snapped = 0, called = 0;
    snap->OnSnapped.AddListener([&] { ++snapped; });
    snap->SnapIndex(3, -1.0f, [&] { ++called; });
    EXPECT_NEAR(view.scroll->horizontalNormalizedPosition(), 0.75f, 1e-4f);
    // Activating the object again and running frames shows that the jump left no event or callback
    // to arrive later.
    view.rect->gameObject()->SetActive(true);
    Settle();
    EXPECT_EQ(snapped, 0);
    EXPECT_EQ(called, 0);
}

TEST_F(ScrollRectSnapTest, ReleasingADragSnapsToTheNearestStep) {
    View view = MakeView({500, 300});
    auto* snap = AddSnap<ScrollRectSnap>(view, 5);
    view.rect->gameObject()->SetActive(true);
    Step();
    std::vector<std::string> events;
    snap->OnBeginDragEvent.AddListener([&] { events.push_back("begin"); });
    // Repeated drag events are folded into one entry. Reading back() relies on "begin" having been
    // recorded first, since the list must not be empty.
    snap->OnDraggingEvent.AddListener([&] { if (events.back() != "drag") events.push_back("drag"); });
    snap->OnEndDragEvent.AddListener([&] { events.push_back("end"); });
    snap->OnSnapped.AddListener([&] { events.push_back("snapped"); });

    // 150 pixels to the left is 0.17 to 0.19 of the range: nearest to step 1.
    SlowDrag({550, 300}, {400, 300});
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "drag", "end", "snapped"}));
    EXPECT_EQ(snap->Index(), 1);
    EXPECT_FLOAT_EQ(view.scroll->horizontalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollRectSnapTest, ADisabledDragNeitherSnapsNorRaisesEvents) {
    View view = MakeView({500, 300});
    auto* snap = AddSnap<ScrollRectSnap>(view, 5);
    // Only the snap component ignores the drag; the scroll view beneath it still follows the
    // pointer.
    snap->isDrag = false;
    view.rect->gameObject()->SetActive(true);
    Step();
    int events = 0;
    for (auto* e : {&snap->OnBeginDragEvent, &snap->OnDraggingEvent, &snap->OnEndDragEvent, &snap->OnSnapped})
        e->AddListener([&] { ++events; });

    SlowDrag({550, 300}, {400, 300});
    Settle();
    EXPECT_EQ(events, 0);
    // The drag covers at most 150 / 800 = 0.1875 of the range, so a rest between 0.1 and 0.25
    // shows that the view moved and was not pulled to a step.
    const float rest = view.scroll->horizontalNormalizedPosition();
    EXPECT_GT(rest, 0.1f);
    EXPECT_LT(rest, 0.25f);
}

TEST_F(ScrollRectSnapTest, SwipesTurnOnePageSpringBackOrLandNearest) {
    struct Case {
        float pixels;  // the pointer's way to the left; negative is to the right
        int32_t startPage;
        int32_t expected;
    };
    const std::vector<Case> cases{
        {20, 0, 0},    // a tenth of a page springs back
        {50, 0, 1},    // a quarter turns one page
        {-50, 2, 1},   // the other way
        {-50, 0, 0},   // never before the first page
        {340, 0, 2},   // more than a page: wherever the list is nearest
    };
    for (const auto& c : cases) {
        View view = MakeView({500, 300}, true);
        auto* swipe = AddSnap<ScrollRectSwipe>(view, 5);
        // The template supplies the page size, so it is set before activation; the element size of
        // 200 is checked after the first frame.
        swipe->m_Template = pages[0];
        view.rect->gameObject()->SetActive(true);
        Step();
        EXPECT_FLOAT_EQ(swipe->elementSize, 200.0f);
        // A snap of zero duration sets the start page, and settling afterwards keeps its movement
        // out of the swipe that follows.
        swipe->SnapIndex(c.startPage, 0.0f, nullptr);
        Settle();

        // The view spans x from 400 to 600. Starting 10 pixels inside the edge opposite to the
        // movement puts the press on the view and leaves room to drag.
        const Vector2 from{c.pixels > 0 ? 590.0f : 410.0f, 300.0f};
        Drag(from, from - Vector2{c.pixels, 0}, 16);
        Settle();
        // 340 pixels are 1.7 pages, so the nearest page is 2; the shorter swipes move by one page
        // at most.
        EXPECT_EQ(swipe->Index(), c.expected) << c.pixels << " from page " << c.startPage;
        EXPECT_FLOAT_EQ(view.scroll->horizontalNormalizedPosition(), c.expected * 0.25f) << c.pixels;
        // The old view would otherwise lie at the same place as the next one, and `pages` would
        // keep pointers to destroyed objects.
        engine::Object::DestroyImmediate(view.rect->gameObject());
        pages.clear();
    }
}

TEST_F(ScrollRectSnapTest, SwipeNeedsALayoutGroupAndATemplate) {
    View bare = MakeView({500, 300});
    // Each half leaves out one requirement: here the template is set but the content has no layout
    // group, below it is the other way round.
    auto* noGroup = AddSnap<ScrollRectSwipe>(bare, 5);
    noGroup->m_Template = MakeRect("Page", bare.content, {200, 200});
    EXPECT_THROW(noGroup->CalculateElementSize(), std::invalid_argument);

    View paged = MakeView({500, 300}, true);
    auto* noTemplate = AddSnap<ScrollRectSwipe>(paged, 5);
    EXPECT_THROW(noTemplate->CalculateElementSize(), std::invalid_argument);
}

TEST_F(ScrollRectSnapTest, StepEventFiresOncePerNewNearestStep) {
    View view = MakeView({500, 300});
    view.rect->gameObject()->SetActive(false);
    auto* step = Add<ScrollRectStep>(view.rect);
    step->dimension = ScrollRectStepBehavior::Orientation::horizontal;
    step->m_Steps = 5;
    view.rect->gameObject()->SetActive(true);
    Step();
    std::vector<int32_t> reached;
    step->OnNextStep.AddListener([&] { reached.push_back(step->Index()); });

    // The nearest steps are 0, 0, 1, 1, 1, 2, 2, 0. The first two match the starting index and
    // raise nothing, and the fall from 2 to 0 raises one event, not one for each step passed.
    for (float p : {0.05f, 0.1f, 0.2f, 0.3f, 0.35f, 0.6f, 0.55f, 0.1f}) {
        view.scroll->horizontalNormalizedPosition(p);
        Step();
    }
    EXPECT_EQ(reached, (std::vector<int32_t>{1, 2, 0}));
}

TEST_F(ScrollRectSnapTest, SyncedViewsFollowEachOthersDragsAndSnaps) {
    View a = MakeView({300, 300});
    View b = MakeView({700, 300});
    auto* snapA = AddSnap<ScrollRectSnap>(a, 5);
    auto* snapB = AddSnap<ScrollRectSnap>(b, 5);
    a.rect->gameObject()->SetActive(true);
    b.rect->gameObject()->SetActive(true);
    // Only the first view is moved, so the second reaching 0.5 after one frame shows that the sync
    // takes its starting position from sc1.
    a.scroll->horizontalNormalizedPosition(0.5f);
    auto* sync = engine::GameObject::Create("Sync")->AddComponent<ScrollRectSync>();
    sync->sc1 = snapA;
    sync->sc2 = snapB;
    Step();
    EXPECT_NEAR(b.scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);

    Press({350, 300});
    // Four moves of 40 pixels make 160, up to 0.2 of the range: from 0.5 to nearly 0.7, which is
    // nearer to step 3 at 0.75 than to step 2.
    for (int i = 1; i <= 4; ++i) MoveTo({350.0f - 40.0f * i, 300});
    EXPECT_NEAR(b.scroll->horizontalNormalizedPosition(), a.scroll->horizontalNormalizedPosition(), 1e-4f);
    EXPECT_GT(b.scroll->horizontalNormalizedPosition(), 0.6f);
    Step(25);
    Release();
    Settle();
    EXPECT_EQ(snapA->Index(), 3);
    EXPECT_EQ(snapB->Index(), 3);
    EXPECT_FLOAT_EQ(b.scroll->horizontalNormalizedPosition(), 0.75f);

    // The drag now starts on the second view. The checks ask that both views end together, not on
    // which step.
    Drag({750, 300}, {950, 300});
    Settle();
    EXPECT_EQ(snapA->Index(), snapB->Index());
    EXPECT_FLOAT_EQ(a.scroll->horizontalNormalizedPosition(), b.scroll->horizontalNormalizedPosition());
}

} // namespace
