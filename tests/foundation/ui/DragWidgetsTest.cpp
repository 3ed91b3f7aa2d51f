/*
 * Drives scroll views, overlapping pictures, a draggable panel and a rotation handle with
 * simulated touches and pointer moves, and measures how far things went. The scroll tests build a
 * view through MakeScrollView, drag over it and read Scrolled, the distance the content has left
 * its start. The fixture remembers one view and one content at a time, so a test that builds
 * several must destroy the old view before making the next.
 */
#include "foundation/ui/DragPassThrough.h"
#include "foundation/ui/MouseDragBehaviour.h"
#include "foundation/ui/ScrollRectMultiTouch.h"

#include "engine/app/Input.h"
#include "tests/engine/ui/EventSystemFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

// A 400 x 400 scroll view at the screen's centre over a taller content that
// starts with its top at the view's top, so an upward drag scrolls it.
class DragWidgetsTest : public testing_support::EventSystemFixture {
protected:
    static constexpr float kTop = 200.0f;

    template <typename Scroll = engine::ScrollRect>
    Scroll* MakeScrollView() {
        view = MakeTarget("View", nullptr, {500, 300}, {400, 400});
        auto* scroll = Add<Scroll>(view);
        content = MakeRect("Content", view, {400, 1200});
        // With the pivot on the content's top edge, a y of 200 puts that edge at the top of the
        // 400 high view, measured from its centre.
        content->pivot({0.5f, 1.0f});
        content->anchoredPosition({0, kTop});
        scroll->content(content);
        scroll->horizontal(false);
        // Without inertia the content stops when the drag does, so Scrolled depends on the drag
        // alone.
        scroll->inertia(false);
        Step();
        return scroll;
    }
    float Scrolled() const { return content->anchoredPosition().y - kTop; }

    // Fingers go down at `starts` and all move up by `rise` over four frames, then lift.
    void TouchDrag(const std::vector<Vector2>& starts, float rise) {
        // Builds one frame's touches, with the index in `starts` as finger id so that a finger
        // stays the same one from frame to frame, and steps once so the event system sees that
        // phase.
        auto frame = [&](float lifted, TouchPhase phase) {
            std::vector<Touch> touches;
            for (size_t i = 0; i < starts.size(); ++i)
                touches.push_back(Touch{static_cast<int>(i), starts[i] + Vector2{0, lifted}, {}, phase});
            engine::Input::SetTouches(touches);
            Step();
        };
        frame(0, TouchPhase::Began);
        // A rise of 120 gives offsets of 30, 60, 90 and 120. The lift then happens at 120, so it
        // adds no movement.
        for (int i = 1; i <= 4; ++i) frame(rise * static_cast<float>(i) / 4, TouchPhase::Moved);
        frame(rise, TouchPhase::Ended);
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(DragWidgetsTest, MultiTouchViewScrollsOnlyUnderItsNumberOfFingers) {
    MakeScrollView<ScrollRectMultiTouch>();
    TouchDrag({{500, 250}}, 120);
    EXPECT_EQ(Scrolled(), 0.0f) << "one finger does not scroll a two-finger view";
    TouchDrag({{450, 250}, {550, 250}}, 120);
    // Asks for more than half of the 120 units, not the exact distance.
    EXPECT_GT(Scrolled(), 60.0f);
}

TEST_F(DragWidgetsTest, PassThroughComponentsHandTheDragToTheViewBeneath) {
    struct Case {
        const char* name;
        std::function<void(RectTransform*)> attach;
        bool scrolls;
    };
    // The first case is the control: with nothing attached the view must stay still, which proves
    // that the picture really covers it and that the later cases scroll because of their
    // component.
    const std::vector<Case> cases = {
        {"a plain picture swallows the drag", [](RectTransform*) {}, false},
        {"ESLPassEvent", [](RectTransform* rt) { rt->gameObject()->AddComponent<ESLPassEvent>(); }, true},
        {"PassThroughEvent", [](RectTransform* rt) { rt->gameObject()->AddComponent<PassThroughEvent>(); }, true},
        {"ControlTouch", [](RectTransform* rt) { rt->gameObject()->AddComponent<ControlTouch>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeScrollView();
        // A picture over the view, not inside it, with an overlapping child.
        RectTransform* picture = MakeTarget("Picture", nullptr, {500, 300}, {200, 200});
        MakeTarget("Frame", picture, {500, 300}, {100, 100});
        c.attach(picture);
        Step();
        // The whole path, y from 250 to 370, lies within the picture's 200 to 400, so the view can
        // only move if the picture hands the drag on.
        Drag({500, 250}, {500, 370});
        EXPECT_EQ(Scrolled() > 60.0f, c.scrolls) << Scrolled();
        // Both go before the next case, or the old view and picture would still lie under the next
        // drag.
        engine::Object::DestroyImmediate(view->gameObject());
        engine::Object::DestroyImmediate(picture->gameObject());
    }
}

TEST_F(DragWidgetsTest, DraggedPanelStaysOnTheScreen) {
    testing_support::LogCapture logs;
    RectTransform* panel = MakeTarget("Panel", nullptr, {500, 300}, {200, 100});
    Add<MouseDragBehaviour>(panel);
    Press({500, 300});
    MoveTo({520, 300});  // past the drag threshold: the drag begins here
    MoveTo({560, 320});
    // The panel moves by what the pointer covers after the drag begins: (560, 320) less (520, 300)
    // is (40, 20), added to (500, 300). The 20 units spent on the threshold are not made up.
    testing_support::ExpectNear(panel->position(), {540, 320, 0});
    // A step of 400 would put the centre at x 940 and the right edge at 1040, beyond the 1000 wide
    // screen.
    MoveTo({960, 320});
    // A corner would have left the screen: the panel stays.
    testing_support::ExpectNear(panel->position(), {540, 320, 0});
    // The refused step still counts as the last pointer place: 980 less 960 moves the panel by 20,
    // from 540 to 560.
    MoveTo({980, 320});
    // Measured from the pointer's new place.
    testing_support::ExpectNear(panel->position(), {560, 320, 0});
    Release();
    std::vector<std::string> lines;
    for (const auto& e : logs.Entries()) lines.push_back(e.message);
    // Exactly two lines in this order: neither the moves nor the refused step log anything.
    EXPECT_EQ(lines, (std::vector<std::string>{"Begin Drag", "End Drag"}));
}

TEST_F(DragWidgetsTest, SidewaysDragTurnsTheTargetAgainstThePointer) {
    RectTransform* handle = MakeTarget("Handle", nullptr, {500, 300}, {300, 300});
    auto* rotation = Add<DragRotation>(handle);
    engine::GameObject* model = engine::GameObject::Create("Model");
    rotation->target = model->transform();
    // Sixty units to the right turn the model by -60 degrees about y, which reads back as 300.
    Drag({500, 300}, {560, 300}, 4);
    EXPECT_NEAR(model->transform()->eulerAngles().y, 300.0f, 1e-2f);
}

} // namespace
