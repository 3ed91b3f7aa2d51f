// The board scene's item-unlock list: its displays, one an item in the order they unlock, and
// its scroll view moved by held arrows through the engine's input, the clock stepped.
#include "tests/activities/frame/FingerTap.h"
#include "tests/playroom/games/SnakeLadderFixture.h"

#include "playroom/games/boardgame/BGScrollViewSystem.h"
#include "playroom/games/boardgame/ItemLock.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using snakeladder_testing::SnakeLadderFixture;

class UnlockListTest : public SnakeLadderFixture {
protected:
    // The list shown, as a screen of the scene would show it.
    BGScrollViewSystem& ShowList() {
        Game().itemShowLock->transform()->Find("UnlockPanel")->gameObject()->SetActive(true);
        Step();
        return *engine::Object::FindObjectOfType<BGScrollViewSystem>();
    }
    // A finger held on the arrow for so many frames, then lifted.
    void Hold(ScrollviewButton& arrow, int frames) {
        const auto at = vorlex::CentreOnScreen(*arrow.gameObject());
        ASSERT_TRUE(at) << arrow.gameObject()->name();
        engine::Touch finger;
        finger.position = *at;
        engine::Input::SetTouches({finger});
        Step(frames);
        finger.phase = engine::TouchPhase::Ended;
        engine::Input::SetTouches({finger});
        Step();
        engine::Input::SetTouches({});
    }
};

// Four displays, each with its lock, its animators and the finished games that unlock its item.
TEST_F(UnlockListTest, TheDisplaysShowTheGamesEachItemNeeds) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> rounds;
    for (const auto& show : Game().itemShowLock->itemShowList) {
        ASSERT_TRUE(show);
        EXPECT_TRUE(show->PanelLock());
        EXPECT_TRUE(show->UnlockAnimator());
        EXPECT_TRUE(show->SnakeUnlockAnimator());
        rounds.push_back(show->ShowRoundText()->text());
    }
    EXPECT_EQ(rounds, (std::vector<std::string>{"3", "10", "20", "25"}));
}

// At the view's bottom the top and bottom arrows start hidden; a held right arrow moves the view
// 0.01 a frame and no further than its end, the left arrow back; lifted, nothing moves.
TEST_F(UnlockListTest, HeldArrowsScrollTheListByTheirSpeed) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    BGScrollViewSystem& list = ShowList();
    ASSERT_TRUE(list.scrollRect);
    EXPECT_FALSE(list.topButton->gameObject()->activeSelf());
    EXPECT_FALSE(list.botButton->gameObject()->activeSelf());
    engine::ScrollRect& view = *list.scrollRect;
    ASSERT_EQ(view.horizontalNormalizedPosition(), 0.0f);

    Hold(*list.rightButton, 10);
    EXPECT_FALSE(list.rightButton->isDown);
    const float moved = view.horizontalNormalizedPosition();
    EXPECT_NEAR(moved, 0.1f, 0.011f);
    Step(5);
    EXPECT_EQ(view.horizontalNormalizedPosition(), moved);

    Hold(*list.rightButton, 200);
    EXPECT_NEAR(view.horizontalNormalizedPosition(), 1.0f, 1e-4f);
    Hold(*list.leftButton, 20);
    EXPECT_NEAR(view.horizontalNormalizedPosition(), 0.8f, 0.011f);
}

// The bottom arrow comes back once the view stands exactly at its top.
TEST_F(UnlockListTest, TheBottomArrowReturnsAtTheTop) {
    Open(0);
    ASSERT_FALSE(HasFatalFailure());
    BGScrollViewSystem& list = ShowList();
    engine::ScrollRect& view = *list.scrollRect;
    view.content()->sizeDelta({view.content()->sizeDelta().x, 400.0f});
    view.verticalNormalizedPosition(0.5f);
    Step();
    EXPECT_FALSE(list.botButton->gameObject()->activeSelf());
    view.verticalNormalizedPosition(1.0f);
    Step();
    EXPECT_TRUE(list.botButton->gameObject()->activeSelf());
}

} // namespace
