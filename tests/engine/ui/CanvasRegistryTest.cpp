#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Seq = std::vector<std::string>;

// Counts the hit tests the event system asks of it.
class CountingRaycaster : public GraphicRaycaster {
public:
    int casts = 0;
    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override {
        ++casts;
        GraphicRaycaster::Raycast(eventData, results);
    }
};

class CanvasRegistryTest : public testing_support::EventSystemFixture {
protected:
    std::vector<std::string> HitsAt(Vector2 p) {
        PointerEventData data(eventSystem);
        data.position(p);
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject()->name());
        return names;
    }
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (Canvas* c : Canvas::CanvasesInDrawOrder()) names.push_back(c->name());
        return names;
    }
    static std::vector<std::string> Drawn(const Canvas* c) {
        std::vector<std::string> names;
        for (Graphic* g : c->GraphicsInDrawOrder()) names.push_back(g->name() + "@" + std::to_string(g->depth()));
        return names;
    }
    static float Y(const RectTransform* rt) { return rt->anchoredPosition().y; }
};

// The registries and cached orders follow every change: what is drawn, hit and
// laid out after a canvas is enabled, disabled and re-parented is what a scene
// built that way from the start gives.
TEST_F(CanvasRegistryTest, CanvasEnabledDisabledAndReparentedIsDrawnHitAndLaidOutAsBefore) {
    MakeTarget("Back", nullptr, {300, 300}, {200, 200});
    Canvas* popup = MakeCanvas("Popup");
    popup->sortingOrder(5);
    popup->gameObject()->AddComponent<GraphicRaycaster>();
    // A column 20 wide, from y 350 down: its 20 × 20 children stack from the top.
    RectTransform* list = MakeRect("List", popup->transform(), {20, 100});
    list->position({300, 300, 0});
    auto* column = Add<VerticalLayoutGroup>(list);
    column->childControlWidth(false);
    column->childControlHeight(false);
    column->childForceExpandHeight(false);
    RectTransform* first = MakeTarget("First", list, {300, 300}, {20, 20});
    RectTransform* second = MakeTarget("Second", list, {300, 300}, {20, 20});
    Step();

    const Seq both{"Canvas", "Popup"};
    EXPECT_EQ(DrawOrder(), both);
    EXPECT_EQ(Drawn(popup), (Seq{"First@0", "Second@1"}));
    EXPECT_EQ(HitsAt({300, 340}), (Seq{"First", "Back"}));
    EXPECT_FLOAT_EQ(Y(second) - Y(first), -20.0f);

    popup->enabled(false);
    Step();
    EXPECT_EQ(DrawOrder(), Seq{"Canvas"});
    EXPECT_EQ(first->GetComponent<Graphic>()->depth(), -1);
    EXPECT_EQ(HitsAt({300, 340}), Seq{"Back"});

    popup->enabled(true);
    // A child added while the canvas is back is laid out at the next frame.
    RectTransform* third = MakeTarget("Third", list, {300, 300}, {20, 20});
    Step();
    EXPECT_EQ(DrawOrder(), both);
    EXPECT_EQ(Drawn(popup), (Seq{"First@0", "Second@1", "Third@2"}));
    EXPECT_EQ(HitsAt({300, 340}), (Seq{"First", "Back"}));
    EXPECT_FLOAT_EQ(Y(third) - Y(second), -20.0f);

    // Under the first canvas it sorts with it: drawn after Back, no order of its own.
    popup->transform()->SetParent(canvas->transform(), true);
    Step();
    EXPECT_EQ(DrawOrder(), Seq{"Canvas"});
    EXPECT_EQ(Drawn(canvas), (Seq{"Back@0", "First@1", "Second@2", "Third@3"}));
    EXPECT_EQ(HitsAt({300, 340}), (Seq{"First", "Back"}));
    third->SetAsFirstSibling();
    Step();
    EXPECT_EQ(Drawn(canvas), (Seq{"Back@0", "Third@1", "First@2", "Second@3"}));
    EXPECT_FLOAT_EQ(Y(first) - Y(third), -20.0f);

    // Overriding the sorting makes it a sorting canvas again, drawn on top.
    popup->overrideSorting(true);
    EXPECT_EQ(DrawOrder(), both);
    EXPECT_EQ(Drawn(canvas), Seq{"Back@0"});
    EXPECT_EQ(Drawn(popup), (Seq{"Third@0", "First@1", "Second@2"}));

    // Destroyed: gone from the order at once, not at the end of the frame.
    Object::Destroy(popup->gameObject());
    EXPECT_EQ(DrawOrder(), Seq{"Canvas"});
    EXPECT_EQ(HitsAt({300, 340}), Seq{"Back"});
}

// A resting pointer is hit-tested again only when the scene changes under it,
// and then in the very next frame.
TEST_F(CanvasRegistryTest, StillPointerIsHitTestedOnlyWhenSomethingChanged) {
    Object::DestroyImmediate(canvas->GetComponent<GraphicRaycaster>());
    auto* raycaster = canvas->gameObject()->AddComponent<CountingRaycaster>();
    MoveTo({500, 300});
    MoveTo({510, 300});
    const int moving = raycaster->casts;
    EXPECT_GE(moving, 2);
    Step(5);
    EXPECT_EQ(raycaster->casts, moving) << "nothing moved or changed";

    RectTransform* target = MakeTarget("Target", nullptr, {510, 300}, {50, 50});
    Record(target);
    Step();
    EXPECT_EQ(Events("Target"), Seq{"enter"});
    target->position({800, 300, 0});
    Step();
    EXPECT_EQ(Events("Target"), (Seq{"enter", "exit"}));
    target->position({510, 300, 0});
    Step();
    target->GetComponent<Graphic>()->raycastTarget(false);
    Step();
    EXPECT_EQ(Events("Target"), (Seq{"enter", "exit", "enter", "exit"}));

    const int before = raycaster->casts;
    Input::PressMouseButton(0);
    Step();
    EXPECT_EQ(raycaster->casts, before + 1) << "a press is tested where the pointer rests";
}

// Lookups by a tagged type find its subclasses by the type's bit; other types,
// interfaces included, are still found by their class.
TEST_F(CanvasRegistryTest, FindByTypeKeepsItsAnswersForTaggedAndUntaggedTypes) {
    RectTransform* image = MakeRect("Image", canvas->transform());
    Add<Image>(image);
    RectTransform* text = MakeRect("Text", canvas->transform());
    Add<Text>(text);
    EXPECT_EQ(Object::FindObjectsOfType<Graphic>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<Image>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<ILayoutElement>().size(), 2u);
    EXPECT_EQ(canvas->GetComponentsInChildren<RectTransform>().size(), 3u);
    EXPECT_EQ(Object::FindObjectsOfType<Canvas>().size(), 1u);
    text->gameObject()->SetActive(false);
    EXPECT_EQ(Object::FindObjectsOfType<Graphic>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Graphic>(true).size(), 2u);
}

} // namespace
} // namespace engine
