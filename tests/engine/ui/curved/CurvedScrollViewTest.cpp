/*
 * Checks a scroll view whose cells are placed along a curve, together with the scroller that
 * drives it. The scroller turns drags and ScrollTo calls into a position counted in items and
 * reports it; the fixture passes each value on to the view, which places its pooled cells and
 * refills those showing a new item. Cells log every fill in a context shared with the view, so
 * tests can tell reuse from refilling. The item count is given to view and scroller separately,
 * and the two must agree.
 */
#include "engine/ui/curved/CurvedScrollView.h"
#include "engine/ui/curved/Scroller.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::curved::Ease;
using engine::curved::MovementDirection;
using engine::curved::Scroller;

// Shared by the view and its cells: each cell appends here when it is filled, and the tests read
// the log through the view.
struct Shown {
    std::vector<std::string> contents;
};

class LabelCell : public engine::curved::CurvedCell<std::string, Shown> {
public:
    std::string label;
    // Real places run from 0 to 1 across the view, so -1 marks a cell not placed yet.
    float position = -1.0f;
    void UpdateContent(const std::string& item) override {
        label = item;
        Context()->contents.push_back(item);
    }
    void UpdatePosition(float p) override { position = p; }
};

engine::GameObject* BuildLabelCell() {
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Cell");
    object->AddComponent<LabelCell>();
    return object;
}

// The using declarations let the fixture and tests call these two base-class methods directly.
class LabelView : public engine::curved::CurvedScrollView<std::string, Shown, LabelCell> {
public:
    engine::ObjectTemplate CellPrefab() const override { return engine::ObjectTemplate("Cell", &BuildLabelCell); }
    using CurvedScrollView::UpdateContents;
    using CurvedScrollView::UpdatePosition;
};

class CurvedScrollViewTest : public testing_support::EventSystemFixture {
protected:
    CurvedScrollViewTest() {
        engine::RectTransform* area = MakeTarget("Carousel", nullptr, {500, 300}, {1000, 600});
        scroller = Add<Scroller>(area);
        view = Add<LabelView>(area);
        scroller->OnValueChanged([this](float p) {
            values.push_back(p);
            view->UpdatePosition(p);
        });
        scroller->OnSelectionChanged([this](int32_t i) {
            selections.push_back(i);
            // Notes where the scroller stood when the selection was announced, which is at the
            // release and before the snap moves it to a whole item.
            releasedAt = scroller->Position();
        });
        view->UpdateContents({"a", "b", "c", "d", "e"});
        scroller->SetTotalCount(5);
    }

    // The label and place of every visible cell, by item index.
    std::vector<std::pair<std::string, float>> Visible() const {
        // Items without a visible cell keep the empty label and -1. The five entries match the
        // five items, as a visible cell's index is used directly as the slot.
        std::vector<std::pair<std::string, float>> out(5, {"", -1.0f});
        for (const auto& cell : view->Pool())
            if (cell->IsVisible()) out[static_cast<size_t>(cell->Index())] = {cell->label, cell->position};
        return out;
    }

    Scroller* scroller = nullptr;
    LabelView* view = nullptr;
    std::vector<float> values;
    std::vector<int32_t> selections;
    float releasedAt = -1.0f;
};

TEST_F(CurvedScrollViewTest, CellsTakeTheirPlacesAndReuseThePoolCircularly) {
    // Position 0: item 0 in the middle, 1 and 2 to its right, nothing left of it.
    auto shown = Visible();
    EXPECT_EQ(shown[0].first, "a");
    EXPECT_NEAR(shown[0].second, 0.5f, 1e-5f);
    // Neighbouring items are 0.2 apart, so item 2 is at 0.5 + 2 * 0.2 = 0.9, while item 3 would be
    // at 1.1, outside the view.
    EXPECT_NEAR(shown[2].second, 0.9f, 1e-5f);
    EXPECT_EQ(shown[3].first, "");
    ASSERT_EQ(view->Pool().size(), 5u);

    view->UpdatePosition(2.5f);
    shown = Visible();
    // Item i now lies at 0.5 + (i - 2.5) * 0.2, which gives 0.4 for item 2 and 0.8 for item 4.
    EXPECT_NEAR(shown[2].second, 0.4f, 1e-5f);
    EXPECT_NEAR(shown[4].second, 0.8f, 1e-5f);
    for (int i = 0; i < 5; ++i) {
        // An item uses the pool slot given by its index modulo the pool size, so it keeps its cell
        // while it stays in view.
        const auto& cell = view->Pool()[static_cast<size_t>(engine::curved::CircularIndex(i, 5))];
        if (cell->IsVisible()) {
            EXPECT_EQ(cell->Index(), i);
        }
    }
    // Only the items that came into view were filled again.
    EXPECT_EQ(view->Context().contents, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(CurvedScrollViewTest, CircularIndexWrapsBothWays) {
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {4, 4}, {5, 0}, {7, 2}, {-1, 4}, {-5, 0}, {-6, 4}};
    // Negative indexes count back from the end: -1 gives 4, and -6 wraps once more to 4 as well.
    for (const auto& [index, slot] : cases) EXPECT_EQ(engine::curved::CircularIndex(index, 5), slot) << index;
    // A size of zero gives 0 instead of dividing by it.
    EXPECT_EQ(engine::curved::CircularIndex(3, 0), 0);
}

TEST_F(CurvedScrollViewTest, ScrollToEasesOutCubicAndCompletes) {
    bool done = false;
    scroller->ScrollTo(4.0f, 0.4f, Ease::OutCubic, [&] { done = true; });
    Step(10);  // 0.2 s: half the time, 1 - 0.5³ of the way
    EXPECT_NEAR(scroller->Position(), 4.0f * 0.875f, 1e-3f);
    EXPECT_FALSE(done);
    Step(10);
    EXPECT_FLOAT_EQ(scroller->Position(), 4.0f);
    EXPECT_TRUE(done);
    // Scrolling from code does not announce a selection, unlike releasing a drag.
    EXPECT_TRUE(selections.empty());
    // Beyond the items it stops at the last one.
    scroller->ScrollTo(9.0f, 0.0f, Ease::OutCubic);
    EXPECT_FLOAT_EQ(scroller->Position(), 4.0f);
}

TEST_F(CurvedScrollViewTest, DragMovesByViewportWidthsAndSnapsToTheNearestItem) {
    // 700 pixels left across a 1000-pixel view: most of one item on.
    Drag({800, 300}, {100, 300}, 7);
    EXPECT_NEAR(releasedAt, 0.7f, 0.02f);
    EXPECT_EQ(selections, std::vector<int32_t>{1});
    Step(20);
    EXPECT_FLOAT_EQ(scroller->Position(), 1.0f);

    // A short drag right settles back on the same item; before the first it stops.
    Drag({400, 300}, {600, 300}, 4);
    Step(20);
    // Settling on the item already selected is announced again, so listeners must expect repeats.
    EXPECT_EQ(selections, (std::vector<int32_t>{1, 1}));
    Drag({100, 300}, {900, 300}, 8);
    Drag({100, 300}, {900, 300}, 8);
    Step(20);
    EXPECT_FLOAT_EQ(scroller->Position(), 0.0f);
    EXPECT_EQ(selections.back(), 0);
}

TEST_F(CurvedScrollViewTest, MovementDirectionFollowsTheIndexes) {
    EXPECT_EQ(scroller->GetMovementDirection(1, 3), MovementDirection::Left);
    EXPECT_EQ(scroller->GetMovementDirection(-1, 0), MovementDirection::Left);
    EXPECT_EQ(scroller->GetMovementDirection(3, 1), MovementDirection::Right);
    // Equal indexes count as not moving forward, so they fall in with the backward case.
    EXPECT_EQ(scroller->GetMovementDirection(2, 2), MovementDirection::Right);
    scroller->scrollDirection = engine::curved::ScrollDirection::Vertical;
    EXPECT_EQ(scroller->GetMovementDirection(0, 1), MovementDirection::Up);
    EXPECT_EQ(scroller->GetMovementDirection(1, 0), MovementDirection::Down);
}

} // namespace
