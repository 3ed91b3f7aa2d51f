#include "tests/activities/cards/TapFixture.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::TapFixture;

// The tap game started by the class's game host, its set asking a recorded question of 2 s.
class TapLiveTest : public TapFixture {
protected:
    TapLiveTest() : entry(MakeLiveClass()) { soundSeconds["question.wav"] = 2.0f; }

    // Starts the class game and waits for its buttons.
    void StartClassGame(int seconds) {
        entry->Init({"TTS",
                     Set("s1", Word("red", true) + "," + Word("blue", false), Rect(10) + "," + Rect(40),
                         R"(,"sound_uri":")" + Media("question.wav") + "\""),
                     seconds});
        ASSERT_TRUE(AwaitClassContent([this] { return ClassHandler() && ClassHandler()->buttonList.size() == 2u; }));
        Step(3);
    }
    RectMapperHandler* ClassHandler() const {
        return entry->_activePrefab ? entry->_activePrefab->GetComponent<RectMapperHandler>() : nullptr;
    }

    LiveClass::LiveGameEntry* entry = nullptr;
};

// A tap counts as soon as the buttons exist, also while the question plays; the
// finish with time left stops the countdown at once and pays 3 jewels 3 s later, once.
TEST_F(TapLiveTest, ATapWhileTheQuestionPlaysCountsAndTheResultFollowsLater) {
    StartClassGame(30);
    RectMapperHandler& handler = *ClassHandler();
    EXPECT_TRUE(entry->timeAtkManager->IsCounting());
    Tap(*handler.buttonList[0]->gameObject());
    EXPECT_TRUE(handler.isSpeaking) << "taken while the question still plays";
    Wait(cards_testing::kSoundSeconds + 0.1f);
    ExpectThreeJewelsLater(*entry);
}

// The countdown (never under 11 s) running out first shows the result, 1 jewel, at once, once.
TEST_F(TapLiveTest, TheCountdownRunningOutFirstShowsTheResultAtOnce) {
    StartClassGame(3);
    ExpectTimeOutResult(*entry);
}

} // namespace
