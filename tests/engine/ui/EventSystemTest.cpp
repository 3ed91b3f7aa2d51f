/*
 * Feeds simulated mouse and touch input through the event system and checks which objects hear of
 * it and in what order. Input is set first and takes effect in a following frame step, so layouts
 * are built and stepped before the pointer moves. Recorders write to one log shared by the
 * fixture, from which a test picks out the entries of one object by name. Other tests skip the
 * events and query the raycasters directly, or look at the effect on a scroll view, a button or
 * the current selection.
 */
#include "engine/core/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Seq = std::vector<std::string>;

class EventSystemTest : public testing_support::EventSystemFixture {
protected:
    // Asks the raycasters directly with a local pointer event, so the simulated mouse stays where
    // it is and no frame passes.
    std::vector<RaycastResult> RaycastAt(Vector2 p) {
        PointerEventData data(eventSystem);
        data.position(p);
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        return results;
    }
    static std::vector<std::string> Names(const std::vector<RaycastResult>& results) {
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject()->name());
        return names;
    }
};

TEST_F(EventSystemTest, ClickSendsDownThenUpThenClickAndOnlyWhenReleasedOverThePressedObject) {
    Record(MakeTarget("A", nullptr, {200, 200}, {100, 100}));
    Record(MakeTarget("B", nullptr, {600, 200}, {100, 100}));

    Press({200, 200});
    Release();
    EXPECT_EQ(Events("A"), (Seq{"enter", "down", "up", "click"}));

    // The pointer still rests on A when the log is emptied, which is why the second round starts
    // with "down" and has no "enter".
    log->clear();
    // Released over B (a move of 400 px, but A handles no drag): up for A, no click.
    Press({200, 200});
    MoveTo({600, 200});
    Release();
    EXPECT_EQ(Events("A"), (Seq{"down", "exit", "up"}));
    EXPECT_EQ(Events("B"), (Seq{"enter"}));
}

TEST_F(EventSystemTest, RaycastAllListsHitsTopmostFirstByCanvasOrderThenHierarchy) {
    MakeTarget("Back", nullptr, {300, 300}, {200, 200});
    RectTransform* front = MakeTarget("Front", nullptr, {300, 300}, {200, 200});
    MakeTarget("FrontChild", front, {300, 300}, {50, 50});
    Canvas* popup = MakeCanvas("Popup");
    // Sorting order 5 lifts the popup canvas above the fixture's canvas. Within a canvas, children
    // come before their parents and later siblings before earlier ones.
    popup->sortingOrder(5);
    popup->gameObject()->AddComponent<GraphicRaycaster>();
    MakeTarget("PopupItem", popup->transform(), {300, 300}, {20, 20});
    Step();

    EXPECT_EQ(Names(RaycastAt({300, 300})), (Seq{"PopupItem", "FrontChild", "Front", "Back"}));
    // The point is 80 px right of the shared centre. Front and Back reach 100 px to each side, but
    // FrontChild reaches 25 and PopupItem 10, so those two drop out.
    EXPECT_EQ(Names(RaycastAt({380, 300})), (Seq{"Front", "Back"}));
    EXPECT_TRUE(RaycastAt({900, 500}).empty());
    const int32_t ui = LayerMask::NameToLayer("UI");
    front->gameObject()->layer(ui);
    EXPECT_TRUE(eventSystem->IsTopmostHitOnLayer({380, 300}, ui));
    EXPECT_FALSE(eventSystem->IsTopmostHitOnLayer({300, 300}, ui));  // the popup is above
    EXPECT_FALSE(eventSystem->IsTopmostHitOnLayer({900, 500}, ui));

    // Raycasters come and go at run time; a graphic without raycastTarget is skipped.
    popup->GetComponent<GraphicRaycaster>()->enabled(false);
    front->GetComponent<Graphic>()->raycastTarget(false);
    EXPECT_EQ(Names(RaycastAt({300, 300})), (Seq{"FrontChild", "Back"}));
    // The popup's raycaster is already disabled, so taking this one away leaves none to answer.
    // DestroyImmediate takes effect before the next query, with no frame step in between.
    Object::DestroyImmediate(canvas->GetComponent<GraphicRaycaster>());
    EXPECT_TRUE(RaycastAt({300, 300}).empty());
}

TEST_F(EventSystemTest, MaskClipsHitsOnItsDescendants) {
    RectTransform* mask = MakeTarget("Mask", nullptr, {300, 300}, {100, 100});
    Add<Mask>(mask);
    // The child spans x 250 to 450 and the mask 250 to 350. So 320 lies in both, while 420 lies in
    // the child alone and must hit nothing.
    MakeTarget("Child", mask, {350, 300}, {200, 50});
    Step();
    EXPECT_EQ(Names(RaycastAt({320, 300})), (Seq{"Child", "Mask"}));
    // Inside the child but outside the mask.
    EXPECT_TRUE(RaycastAt({420, 300}).empty());
}

TEST_F(EventSystemTest, DragStartedOnAButtonInAScrollViewScrollsTheViewAndDoesNotClick) {
    RectTransform* view = MakeTarget("View", nullptr, {500, 300}, {400, 400});
    auto* scroll = Add<ScrollRect>(view);
    // The content is 1200 px tall in a 400 px view, which leaves it room to scroll vertically.
    RectTransform* content = MakeRect("Content", view, {400, 1200});
    scroll->content(content);
    scroll->horizontal(false);
    RectTransform* buttonRect = MakeTarget("Button", content, {500, 300}, {200, 80});
    auto* button = Add<Button>(buttonRect);
    Record(buttonRect);
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Step();

    float before = content->anchoredPosition().y;
    // Four steps of 15 px each: the first one already passes the drag threshold. The check below
    // asks for more than 40 of the 60 px, so it doesn't pin down the exact distance scrolled.
    Drag({500, 300}, {500, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->anchoredPosition().y, before + 40.0f);
    // The press was let go when the drag began; the release over the button
    // (it moved along with the pointer) is a drop, not a click.
    EXPECT_EQ(Events("Button"), (Seq{"enter", "down", "up", "drop"}));

    // A tap without movement still clicks.
    Press({500, 330});
    // The button has moved up with the content. With its centre between y = 340 and 360, its 80 px
    // height still covers the press at 330.
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragBeginsAtTheThresholdAndDropsWithTheDraggedObjectOnTheZoneBeneath) {
    RectTransform* zone = MakeTarget("Zone", nullptr, {700, 300}, {200, 200});
    RectTransform* other = MakeTarget("Other", nullptr, {450, 300}, {60, 60});
    // The card is the last sibling and so lies on top. While it blocks rays it would hide whatever
    // is beneath it.
    RectTransform* card = MakeTarget("Card", nullptr, {200, 300}, {100, 100});
    auto* zoneRecorder = Record(zone);
    Record(other);
    Record<testing_support::DragRecorder>(card);
    auto* group = Add<CanvasGroup>(card);
    Step();

    Press({200, 300});
    MoveTo({209, 300});
    EXPECT_TRUE(Events("Card") == (Seq{"enter", "down"}));  // 9 px: below the 10 px threshold
    MoveTo({210, 300});
    EXPECT_EQ(Events("Card").back(), "drag");
    // The dragged card lets rays through, as drag-and-drop code does.
    group->blocksRaycasts(false);
    // Other spans x 420 to 480, so the first stop is on it. Zone spans 600 to 800: the second stop
    // is on its left edge and the third at its centre, yet it gets a single "enter".
    for (float x : {450.0f, 600.0f, 700.0f}) {
        // The card is placed under the pointer before the frame runs, so the zones can be hit only
        // because the card no longer blocks rays.
        card->position({x, 300, 0});
        MoveTo({x, 300});
    }
    Release();

    // Enter and exit reach what the pointer crosses while dragging.
    EXPECT_EQ(Events("Other"), (Seq{"enter", "exit"}));
    EXPECT_EQ(Events("Zone"), (Seq{"enter", "drop"}));
    ASSERT_EQ(zoneRecorder->dropped.size(), 1u);
    EXPECT_EQ(zoneRecorder->dropped[0], card->gameObject());
    Seq cardEvents = Events("Card");
    // On release the card hears "up" before "end". Comparing the last three entries leaves open
    // how many drag events came before them.
    EXPECT_EQ(Seq(cardEvents.end() - 3, cardEvents.end()), (Seq{"drag", "up", "end"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerUpTheParents) {
    RectTransform* parent = MakeTarget("Parent", nullptr, {300, 300}, {200, 200});
    Record(parent);
    // The child has a graphic but no handlers. It takes the hit, and the events climb from it to
    // the recorder on Parent.
    MakeTarget("Child", parent, {300, 300}, {50, 50});
    Step();
    Press({300, 300});
    Release();
    EXPECT_EQ(Events("Parent"), (Seq{"enter", "down", "up", "click"}));
}

TEST_F(EventSystemTest, TouchesPressAndReleaseLikeTheMouseAndLeaveOnLift) {
    Record(MakeTarget("A", nullptr, {200, 200}, {100, 100}));
    // The finger id 3 is also the pointer id that is asked about below. Began and Ended need a
    // frame each, as the press and the release are seen in separate steps.
    Input::SetTouches({Touch{3, {200, 200}, {}, TouchPhase::Began}});
    Step();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));
    Input::SetTouches({Touch{3, {200, 200}, {}, TouchPhase::Ended}});
    Step();
    // Unlike the mouse, which stays over A after a release, a lifted finger is gone, so the
    // sequence ends with "exit".
    EXPECT_EQ(Events("A"), (Seq{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(3));
}

TEST_F(EventSystemTest, EventTriggerEntriesAddedAndRemovedAtRunTime) {
    RectTransform* area = MakeTarget("Area", nullptr, {200, 200}, {100, 100});
    auto* trigger = Add<EventTrigger>(area);
    Seq seen;
    for (EventTriggerType type : {EventTriggerType::PointerDown, EventTriggerType::PointerClick}) {
        EventTrigger::Entry entry;
        entry.eventID = type;
        // The type is captured by value because the loop variable is gone by the time the callback
        // runs. The cast to PointerEventData holds because both registered types are pointer
        // events.
        entry.callback.AddListener([&seen, type](BaseEventData& data) {
            seen.push_back(EnumName(type) + "@" + std::to_string(static_cast<int>(
                                                      static_cast<PointerEventData&>(data).pressPosition().x)));
        });
        trigger->triggers().push_back(std::move(entry));
    }
    // Pressing 10 px right of the centre shows that the callback gets the actual press position:
    // 210, not the target's centre of 200.
    Press({210, 200});
    Release();
    EXPECT_EQ(seen, (Seq{"PointerDown@210", "PointerClick@210"}));

    // Entries are looked up when an event arrives, so emptying the list is enough to silence the
    // trigger, and the count stays at 2.
    trigger->triggers().clear();
    Press({210, 200});
    Release();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EventSystemTest, PressingASelectableSelectsItAndPressingElsewhereDeselects) {
    auto* button = Add<Button>(MakeTarget("Button", nullptr, {200, 200}, {100, 100}));
    MakeTarget("Background", nullptr, {700, 300}, {100, 100});
    Step();
    Press({200, 200});
    Release();
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
    EXPECT_TRUE(button->hasSelection());
    // Background has a graphic but nothing selectable, so pressing it clears the selection. The
    // pointer stays over it after the release and leaves it with the move to empty canvas below.
    Press({700, 300});
    Release();
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(button->hasSelection());
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    MoveTo({900, 550});
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

} // namespace
} // namespace engine
