/*
 * Drives pooled grid and list controllers through a real scroll view, and the element pool on its
 * own. A view is built inactive, wired and then activated, after which the controller binds a few
 * live elements to a window of the data. Scrolling shifts that window: the number of items culled
 * above selects the first item shown, and spacers take up the room of the culled ones so that the
 * rest keep their places. The tests compare the controller's own order of elements with the child
 * order under the content, since both have to agree after recycling.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/ui/PooledGridController.h"
#include "foundation/ui/PooledLayoutController.h"
#include "tests/engine/ui/EventSystemFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Assets::Scripts::PooledScrollList {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Element that remembers the last number bound to it and counts the bindings, so tests can tell a
// re-bound element from one left alone.
class NumberElement : public PooledElement<int> {
public:
    int Data() const override { return value; }
    void Data(const int& v) override {
        value = v;
        ++binds;
    }
    // Test data starts at 0, so -1 marks an element that was never bound.
    int value = -1;
    int binds = 0;
};

// Opens the grid's inner list of spacers to the tests; the grid uses one spacer per culled item,
// so the count can be compared with the cull count.
class NumberGrid : public PooledGridController<int, NumberElement> {
public:
    int Spacers() const { return static_cast<int>(_activeSpaceElements.size()); }
};

// Opens the list's spacer to the tests. Unlike the grid, the list has a single spacer, which grows
// to cover all culled items.
class NumberList : public PooledLayoutController<int, NumberElement> {
public:
    engine::LayoutElement* Spacer() const { return _spaceElement.get(); }
};

// Item i holds the value i, so a shown value is also its index in the data.
std::shared_ptr<std::vector<int>> Numbers(int count) {
    auto data = std::make_shared<std::vector<int>>();
    for (int i = 0; i < count; ++i) data->push_back(i);
    return data;
}

// A 300 × 200 vertical scroll view at the screen's centre over a content
// anchored at its top; elements are 100 × 100. The view holds two rows.
class PooledListTest : public testing_support::EventSystemFixture {
protected:
    static constexpr Vector2 kCenter{500, 300};

    // Builds the scroll view, lets the callback add a layout group to the content, then adds and
    // fills the controller. The callback runs before the controller exists, so a test can leave
    // the group out to see how the controller copes.
    template <typename Controller>
    Controller* MakeView(int items, int poolCapacity, const std::function<void(RectTransform*)>& layout) {
        view = MakeTarget("View", nullptr, kCenter, {300, 200});
        // Kept inactive until the end, so the controller does not start before its template,
        // capacity and data are set.
        view->gameObject()->SetActive(false);
        scroll = Add<engine::ScrollRect>(view);
        scroll->horizontal(false);
        scroll->inertia(false);
        // Clamped movement without inertia makes a drag end at an exact position, with no
        // overshoot or drift in later steps.
        scroll->movementType(engine::ScrollRect::MovementType::Clamped);
        content = MakeRect("Content", view, {300, 0});
        // Anchors and pivot at the top centre make the content grow downwards, so scrolling down
        // moves it up by the same distance.
        content->anchorMin({0.5f, 1.0f});
        content->anchorMax({0.5f, 1.0f});
        content->pivot({0.5f, 1.0f});
        content->anchoredPosition({0, 0});
        scroll->content(content);
        layout(content);
        auto* controller = Add<Controller>(view);
        // The builder makes a 100 × 100 item with no parent.
        controller->Template = engine::ObjectTemplate("Item", [] {
            auto* rt = MakeRect("Item", nullptr, {100, 100});
            rt->gameObject()->AddComponent<NumberElement>();
            return rt->gameObject();
        });
        controller->ElementsPoolCapacity = poolCapacity;
        controller->Data = Numbers(items);
        view->gameObject()->SetActive(true);
        Step(2);
        return controller;
    }
    // Three columns of 100 fill the 300-wide view exactly. The pool capacity of 4 is below the
    // nine elements a long grid shows, so the pool also has to grow.
    NumberGrid* MakeGrid(int items) {
        return MakeView<NumberGrid>(items, 4, [](RectTransform* c) {
            auto* grid = c->gameObject()->AddComponent<engine::GridLayoutGroup>();
            grid->cellSize({100, 100});
            grid->constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
            grid->constraintCount(3);
        });
    }
    NumberList* MakeList(int items, float spacing = 0.0f) {
        return MakeView<NumberList>(items, 4, [spacing](RectTransform* c) {
            auto* group = c->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
            group->spacing(spacing);
            // With height control and forced expansion off, items keep their own height of 100, on
            // which the expected positions and sizes rest.
            group->childControlHeight(false);
            group->childForceExpandHeight(false);
        });
    }

    // The items the live elements show, in order.
    template <typename Controller>
    static std::vector<int> Shown(const Controller* c) {
        std::vector<int> out;
        for (const auto& e : c->ActiveElements) out.push_back(e->value);
        return out;
    }
    // Live elements under the content, in child order (spacers skipped).
    std::vector<int> ChildOrder() const {
        std::vector<int> out;
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* e = content->GetChild(i)->gameObject()->GetComponent<NumberElement>();
                e && e->gameObject()->activeSelf())
                out.push_back(e->value);
        return out;
    }
    // Both ends are included, so Range(0, 2) gives three items; an end below the start gives none.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }
    // Drags the pointer up by dy pixels in five moves (down for a negative dy);
    // the content follows from the first move on, which starts the drag.
    void DragContent(float dy) { Drag(kCenter, kCenter + Vector2{0, dy}, 5); }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(PooledListTest, GridOfTenInThreeColumnsKeepsCellsWhileScrolledBothWays) {
    NumberGrid* grid = MakeGrid(10);
    // Two rows in view plus a spare row.
    EXPECT_EQ(Shown(grid), Range(0, 8));
    EXPECT_EQ(grid->Spacers(), 0);
    // Ten items in three columns need four rows of 100, although just nine elements are live.
    EXPECT_NEAR(content->rect().height, 400.0f, 1e-3f);
    std::set<NumberElement*> made;
    for (const auto& e : grid->ActiveElements) made.insert(e.get());

    // Of five moves of 60 the last four scroll, 240 in all, which is past the range of 400 - 200 =
    // 200 and is clamped there.
    DragContent(300);  // to the very end
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // Two whole rows lie above the view, but nine of ten items stay live, so at most 10 - 9 = 1
    // can be culled.
    EXPECT_EQ(grid->LastElementsCulledAbove, 1);
    EXPECT_EQ(grid->Spacers(), 1);  // stands for item 0
    EXPECT_EQ(Shown(grid), Range(1, 9));
    EXPECT_EQ(ChildOrder(), Range(1, 9));
    // Item k sits in cell k: column k % 3, row k / 3 below the content's top.
    for (const auto& e : grid->ActiveElements) {
        const int k = e->value;
        const engine::Vector3 local = content->InverseTransformPoint(e->transform()->position());
        // The content is 300 wide with its pivot at the top centre, so column centres lie at -100,
        // 0 and 100 and row centres at -50, -150 and so on. Item 5 is in column 2 of row 1, at
        // (100, -150).
        EXPECT_NEAR(local.x, -100.0f + 100.0f * static_cast<float>(k % 3), 1e-3f) << "item " << k;
        EXPECT_NEAR(local.y, -50.0f - 100.0f * static_cast<float>(k / 3), 1e-3f) << "item " << k;
    }

    DragContent(-300);  // back to the start
    EXPECT_EQ(grid->LastElementsCulledAbove, 0);
    EXPECT_EQ(grid->Spacers(), 0);
    EXPECT_EQ(Shown(grid), Range(0, 8));
    EXPECT_EQ(ChildOrder(), Range(0, 8));
    // Scrolling recycled the same nine elements.
    for (const auto& e : grid->ActiveElements) EXPECT_TRUE(made.count(e.get()));
}

TEST_F(PooledListTest, GridMovesByWholeRowsAwayFromItsEnd) {
    NumberGrid* grid = MakeGrid(20);  // 7 rows, 500 units of scroll range
    struct Case {
        float position;  // vertical normalised position, 1 at the top
        int culled;
    };
    // At 0.7 the view is 0.3 × 500 = 150 units down, past one whole row, so 3 items are culled; at
    // 0.5 it is 250 units, two rows and 6 items. At 0.0 five rows would give 15, but the limit is
    // 20 - 9 = 11. The jump back to 1.0 tests the return in one step.
    for (Case c : {Case{0.7f, 3}, Case{0.5f, 6}, Case{0.0f, 11}, Case{1.0f, 0}}) {
        scroll->verticalNormalizedPosition(c.position);
        Step();
        EXPECT_EQ(grid->LastElementsCulledAbove, c.culled) << c.position;
        EXPECT_EQ(grid->Spacers(), c.culled) << c.position;
        EXPECT_EQ(Shown(grid), Range(c.culled, c.culled + 8)) << c.position;
        EXPECT_EQ(ChildOrder(), Range(c.culled, c.culled + 8)) << c.position;
    }
}

TEST_F(PooledListTest, GridWithoutGridLayoutWarnsOnceAndShowsNothing) {
    // Created before the view, because the warning may come as soon as the view is activated.
    testing_support::LogCapture logs;
    NumberGrid* grid = MakeView<NumberGrid>(10, 2, [](RectTransform*) {});
    // Scrolling gives the controller another chance to warn, and the count must still be 1.
    scroll->verticalNormalizedPosition(0.5f);
    Step();
    EXPECT_TRUE(grid->ActiveElements.empty());
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "GridLayoutGroup"));
}

TEST_F(PooledListTest, LayoutListWithoutLayoutGroupWarnsAndRunsWithoutSpacing) {
    testing_support::LogCapture logs;
    NumberList* list = MakeView<NumberList>(10, 2, [](RectTransform*) {});
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 1u);
    // With no group to add spacing, the element size is the template's own height.
    EXPECT_FLOAT_EQ(list->ElementSize, 100.0f);
    EXPECT_FALSE(list->Padding.has_value());
    EXPECT_EQ(Shown(list), Range(0, 2));
}

TEST_F(PooledListTest, LayoutListRecyclesOneElementPerStepEachWay) {
    NumberList* list = MakeList(10);
    EXPECT_EQ(Shown(list), Range(0, 2));  // two in view plus the spare
    EXPECT_TRUE(list->Spacer()->ignoreLayout());
    NumberElement* first = list->ActiveElements.front().get();

    // Here a move is 30 units and the last four count, which gives the 120: 120 / 800 × 8 = 1.2,
    // so one item is culled.
    DragContent(150);  // the content moves 120 of 800: culled = floor(0.15 × 8)
    EXPECT_EQ(list->LastElementsCulledAbove, 1);
    EXPECT_EQ(Shown(list), Range(1, 3));
    EXPECT_EQ(list->ActiveElements.back().get(), first);  // the first one moved to the end
    EXPECT_EQ(ChildOrder(), Range(1, 3));
    EXPECT_FALSE(list->Spacer()->ignoreLayout());
    // One culled item of 100 without spacing. The spacer is the first child, so it pushes item 1
    // down to where it would sit in a full list.
    EXPECT_FLOAT_EQ(list->Spacer()->minHeight(), 100.0f);
    EXPECT_EQ(content->GetChild(0), list->Spacer()->transform());

    DragContent(-150);
    EXPECT_EQ(Shown(list), Range(0, 2));
    EXPECT_EQ(list->ActiveElements.front().get(), first);  // and back to the front
    EXPECT_EQ(ChildOrder(), Range(0, 2));
}

TEST_F(PooledListTest, LayoutListJumpRebindsEveryMovedElement) {
    NumberList* list = MakeList(10);
    // The jumps are longer than the three live elements can follow one by one. From 0.0 to 0.875
    // the window goes from items 7-9 to items 1-3, so no element may keep its old value.
    for (float position : {0.5f, 0.0f, 0.875f, 1.0f}) {
        scroll->verticalNormalizedPosition(position);
        Step();
        const int culled = list->LastElementsCulledAbove;
        // Ten items less three live ones cap the count at 7; position 0.0 would otherwise give 8.
        // The small addend keeps rounding from dropping a whole number to the one below.
        EXPECT_EQ(culled, std::min(7, static_cast<int>((1.0f - position) * 8.0f + 1e-4f))) << position;
        EXPECT_EQ(Shown(list), Range(culled, culled + 2)) << position;
        EXPECT_EQ(ChildOrder(), Range(culled, culled + 2)) << position;
    }
}

TEST_F(PooledListTest, LayoutSpacingAndPaddingSizeTheContentAndSpacer) {
    NumberList* list = MakeView<NumberList>(0, 2, [](RectTransform* c) {
        auto* group = c->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        group->spacing(10);
        // Top 5 and bottom 7 add 12 units to the content's height.
        group->padding(engine::RectOffset(0, 0, 5, 7));
    });
    // An empty list: padding less one spacing.
    EXPECT_TRUE(list->ActiveElements.empty());
    // Height is count × 110 - 10 + 12, as the last item has no spacing after it; for no items that
    // leaves 2.
    EXPECT_NEAR(content->rect().height, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(list->ElementSize, 110.0f);

    list->Initialize(Numbers(6));
    EXPECT_NEAR(content->rect().height, 6 * 110.0f - 10.0f + 12.0f, 1e-3f);
    scroll->verticalNormalizedPosition(0.0f);
    Step();
    EXPECT_EQ(list->LastElementsCulledAbove, 3);
    // The layout group adds its own spacing of 10 after the spacer, so 320 + 10 fills the 330
    // units of three culled items.
    EXPECT_FLOAT_EQ(list->Spacer()->minHeight(), 3 * 110.0f - 10.0f);
}

TEST_F(PooledListTest, ShortListShowsEveryItemAndDataChangesRebindOnlyWhatChanged) {
    NumberList* list = MakeList(2);
    EXPECT_EQ(Shown(list), Range(0, 1));
    EXPECT_EQ(list->LastElementsCulledAbove, 0);
    EXPECT_TRUE(list->Spacer()->ignoreLayout());

    list->Insert(0, 42);
    EXPECT_EQ(Shown(list), (std::vector<int>{42, 0, 1}));
    list->Add(7);  // beyond the three live elements
    EXPECT_EQ(Shown(list), (std::vector<int>{42, 0, 1}));
    const int bindsBefore = list->ActiveElements[0]->binds;
    // Remove takes a value, not an index: the data 42, 0, 1, 7 loses the 1. Index 1 would have
    // taken the 0.
    list->Remove(1);
    EXPECT_EQ(Shown(list), (std::vector<int>{42, 0, 7}));
    EXPECT_EQ(list->ActiveElements[0]->binds, bindsBefore);  // unchanged item, not re-bound
    list->RemoveAt(0);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 7}));

    list->Clear();
    EXPECT_TRUE(list->ActiveElements.empty());
    EXPECT_TRUE(ChildOrder().empty());
}

TEST_F(PooledListTest, InitializeScrollsBackToTheStart) {
    NumberList* list = MakeList(10);
    // Starts from the far end, since a list already at the top could not show that Initialize
    // resets the scroll position.
    scroll->verticalNormalizedPosition(0.0f);
    Step();
    EXPECT_EQ(list->LastElementsCulledAbove, 7);
    list->Initialize(Numbers(5));
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(Shown(list), Range(0, 2));
    EXPECT_EQ(ChildOrder(), Range(0, 2));
}

} // namespace
} // namespace Assets::Scripts::PooledScrollList

namespace Assets::Scripts::PooledScrollList {
namespace {

class PoolTest : public testing_support::CanvasFixture {};

// Follows items through a pool of two: taken in build order, grown by one when empty, one
// returned, then disposed of while two are still out.
TEST_F(PoolTest, HandsOutIdleItemsOldestFirstThenGrowsAndDisposesOnlyIdleOnes) {
    engine::Transform* parent = MakeRect("Parent");
    int built = 0;
    engine::ObjectTemplate item("Item", [&built] {
        // The counter gives every built item its own number, so the names show the order in which
        // the pool hands them out.
        auto* rt = MakeRect("Item" + std::to_string(built++));
        rt->gameObject()->AddComponent<NumberElement>();
        return rt->gameObject();
    });
    Pool<NumberElement> pool(item, parent, 2);
    ASSERT_EQ(parent->childCount(), 1);
    engine::Transform* holder = parent->GetChild(0);
    EXPECT_EQ(holder->gameObject()->name(), "[NumberElement] Pool");
    EXPECT_EQ(holder->childCount(), 2);
    // Count covers idle items; it falls to 0 once all are handed out, whatever the number of live
    // ones.
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_FALSE(holder->GetChild(0)->gameObject()->activeSelf());

    NumberElement* a = pool.GetNext();
    NumberElement* b = pool.GetNext();
    NumberElement* c = pool.GetNext();  // the pool ran dry: a new copy
    EXPECT_EQ(a->gameObject()->name(), "Item0(Clone)");
    EXPECT_EQ(b->gameObject()->name(), "Item1(Clone)");
    EXPECT_EQ(c->gameObject()->name(), "Item2(Clone)");
    for (NumberElement* e : {a, b, c}) {
        EXPECT_EQ(e->transform()->parent(), parent);
        EXPECT_TRUE(e->gameObject()->activeSelf());
    }
    EXPECT_EQ(pool.Count(), 0);

    // A moved and turned item shows that Return resets the transform, so the next user does not
    // inherit the old pose.
    a->transform()->position({5, 6, 7});
    a->transform()->localEulerAngles({0, 0, 30});
    pool.Return(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), holder);
    testing_support::ExpectNear(a->transform()->position(), {0, 0, 0});
    EXPECT_EQ(a->transform()->localRotation(), engine::Quaternion::identity());

    // These references turn false when their object is destroyed, so they can be tested after
    // Dispose where a raw pointer could not.
    engine::Ref<NumberElement> idle = a, out = b;
    pool.Dispose();
    Step();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(out);
    // The parent held the holder, b and c before, so two children mean that the holder went along
    // with the idle item.
    EXPECT_EQ(parent->childCount(), 2);  // b and c stay
}

} // namespace
} // namespace Assets::Scripts::PooledScrollList
