#include "tests/activities/cards/dragdrop/DragDropFixture.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::DragDropFixture;

// The live class's game host on a canvas of the open scene, with its countdown;
// the teacher's "play_dad" starts a "DD" game of one set.
class DragDropLiveTest : public DragDropFixture {
protected:
    DragDropLiveTest() : entry(MakeLiveClass()) { QuorUI::Stretch(entry->GetComponent<engine::RectTransform>()); }

    // A set of pictures only: two cards for container 1.
    std::string ClassSet() const { return DDSet("s1", TwoContainers(), Card(1, "a") + "," + Card(1, "b"), Slots(2)); }
    void StartClassGame(int seconds) { entry->Init({"DD", ClassSet(), seconds}); }
    static DADActivity* ClassGame() { return engine::Object::FindObjectOfType<DADActivity>(); }
    static bool Built() { return ClassGame() && ClassGame()->isCreatedRect; }

    LiveClass::LiveGameEntry* entry;
};

// Finished with time left: the countdown stops at once, the result (3 jewels)
// shows 3 s later, once.
TEST_F(DragDropLiveTest, AFinishWithTimeLeftPaysThreeJewelsThreeSecondsLater) {
    StartClassGame(30);
    ASSERT_TRUE(AwaitClassContent([] { return Built(); }));
    EXPECT_TRUE(entry->timeAtkManager->IsCounting());
    DropOn(0, 0);
    DropOn(1, 0);
    EXPECT_TRUE(Manager().isGameFinish);
    ExpectThreeJewelsLater(*entry);
}

// The countdown (never under 11 s) running out before the last card shows the
// result (1 jewel) at once, without the 3 s delay, once.
TEST_F(DragDropLiveTest, ATimeOutBeforeTheLastCardPaysOneJewelAtOnce) {
    StartClassGame(3);
    ASSERT_TRUE(AwaitClassContent([] { return Built(); }));
    DropOn(0, 0);
    ExpectTimeOutResult(*entry);
}

// A second game of the same set finds every picture held already: its board
// builds within the start, as the readiness step was subscribed before loading.
TEST_F(DragDropLiveTest, AFullyCachedBoardStillBuilds) {
    StartClassGame(30);
    ASSERT_TRUE(AwaitClassContent([] { return Built(); }));
    const engine::Ref<engine::GameObject> first = entry->_activePrefab;
    StartClassGame(30);
    EXPECT_TRUE(Built()) << "built at once from the held pictures";
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(Built());
    EXPECT_EQ(Manager().cardList.size(), 2u);
    EXPECT_EQ(Manager().CorrectAmount, 2);
}

} // namespace
