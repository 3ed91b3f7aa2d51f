/*
 * Drives a three-step snap list from two sides: a timer that moves it on by itself, and a spinner
 * whose events move it one step. MakeList returns the list inactive, so a test adds and sets up
 * its driver before activating the view.
 */
#include "foundation/ui/AutoScrollContent.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/ScrollRectSnap.h"
#include "foundation/ui/ScrollRectSnapSpinner.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

namespace {

using Quor::Core::Component::ScrollRectSnap;
using Quor::Core::Component::ScrollRectStepBehavior;

// A horizontal 200-wide view over 600-wide content: three steps.
class SnapListDriversTest : public testing_support::EventSystemFixture {
protected:
    // The content can scroll by 600 - 200 = 400 pixels, so the three steps lie 200 pixels apart.
    // Each call replaces `view`.
    ScrollRectSnap* MakeList() {
        view = MakeTarget("View", nullptr, {500, 300}, {200, 200});
        auto* scroll = Add<engine::ScrollRect>(view);
        engine::RectTransform* content = MakeRect("Content", view, {600, 200});
        content->pivot({0.0f, 0.5f});
        content->anchorMin({0.0f, 0.5f});
        content->anchorMax({0.0f, 0.5f});
        scroll->content(content);
        scroll->vertical(false);
        view->gameObject()->SetActive(false);
        auto* snap = Add<ScrollRectSnap>(view);
        snap->dimension = ScrollRectStepBehavior::Orientation::horizontal;
        snap->m_Steps = 3;
        return snap;
    }
    engine::RectTransform* view = nullptr;
};

TEST_F(SnapListDriversTest, AutoScrollWrapsFromTheLastStepAndHoldsItsCountdownDuringADrag) {
    ScrollRectSnap* snap = MakeList();
    auto* autoScroll = Add<AutoScrollContent>(view);
    view->gameObject()->SetActive(true);
    snap->SnapIndex(2, 0.0f, nullptr);
    Step(2);

    // The countdown lasts five seconds. Four pass here, the four during the drag are not counted,
    // and 26 × 0.04 = 1.04 s afterwards complete it, moving the list from step 2 to step 0.
    Step(100, 0.04f); // 4 s
    EXPECT_EQ(snap->Index(), 2);
    snap->OnBeginDragEvent.Invoke();
    Step(100, 0.04f); // a drag of 4 s does not count
    EXPECT_EQ(snap->Index(), 2);
    snap->OnEndDragEvent.Invoke();
    Step(26, 0.04f); // the last second
    EXPECT_EQ(snap->Index(), 0);
    EXPECT_NEAR(autoScroll->cnt, 5.0f, 0.05f);
    // Six seconds hold one full countdown but not two, so the list moves by exactly one step.
    Step(150, 0.04f);
    EXPECT_EQ(snap->Index(), 1);
}

TEST_F(SnapListDriversTest, SpinnerButtonsStepTheListOnlyWhenSubscribed) {
    for (bool subscribed : {true, false}) {
        ScrollRectSnap* snap = MakeList();
        auto* bridge = Add<ScrollRectSnapSpinner>(view);
        bridge->isEventSubscription = subscribed;
        view->gameObject()->SetActive(true);
        Step(2);
        auto* spinner = view->gameObject()->GetComponent<InputSpinner>();
        ASSERT_NE(spinner, nullptr) << "the bridge adds a spinner when there is none";

        spinner->onNext.Invoke();
        spinner->onNext.Invoke();
        // The third call finds the list on its last step and leaves it there: unlike the timer,
        // the spinner does not wrap.
        spinner->onNext.Invoke();
        EXPECT_EQ(snap->Index(), subscribed ? 2 : 0) << "subscribed " << subscribed;
        spinner->onPrevious.Invoke();
        EXPECT_EQ(snap->Index(), subscribed ? 1 : 0) << "subscribed " << subscribed;
    }
}

} // namespace
