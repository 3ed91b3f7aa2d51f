#include "tests/activities/frame/FrameFixture.h"

#include "activities/frame/FrameTestLiveActivity.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::FrameFixture;
using cards_testing::kSoundSeconds;

// The live class's game host on a canvas of the open scene, with its countdown.
class LiveGameTest : public FrameFixture {
protected:
    LiveGameTest() : entry(MakeLiveClass()) {}

    // Starts the class game of one set (a correct and a wrong word) and waits for its buttons.
    void StartClassGame(int seconds) {
        entry->Init({"FRAME_TEST", Set("s1", Word("red", true) + "," + Word("blue", false), Rect(10) + "," + Rect(40)),
                     seconds});
        ASSERT_TRUE(AwaitClassContent([this] { return ClassHandler() && ClassHandler()->buttonList.size() == 2; }));
    }
    RectMapperHandler* ClassHandler() const {
        return entry->_activePrefab ? entry->_activePrefab->GetComponent<RectMapperHandler>() : nullptr;
    }

    LiveClass::LiveGameEntry* entry;
};

// Finished with time left: the countdown stops at once and the result, 3 jewels,
// shows 3 s later, once.
TEST_F(LiveGameTest, AnEarlyFinishStopsTheCountdownAndPaysThreeJewelsLater) {
    StartClassGame(30);
    EXPECT_TRUE(entry->timeAtkManager->IsCounting());
    RectMapperHandler& handler = *ClassHandler();
    Tap(*handler.buttonList[0]->gameObject()); // taps count at once
    Wait(kSoundSeconds + 0.1f);
    ExpectThreeJewelsLater(*entry);
}

// The countdown (never under 11 s) running out first shows the result, 1 jewel, at once, once.
TEST_F(LiveGameTest, ATimeOutPaysOneJewelAtOnce) {
    StartClassGame(3);
    ExpectTimeOutResult(*entry);
}

// A second class game destroys the first one's template before creating its own.
TEST_F(LiveGameTest, ASecondGameReplacesTheFirst) {
    StartClassGame(30);
    const engine::Ref<engine::GameObject> first = entry->_activePrefab;
    StartClassGame(30);
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(entry->_activePrefab);
    EXPECT_NE(entry->_activePrefab.get(), nullptr);
}

} // namespace
