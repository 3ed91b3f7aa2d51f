/*
 * Checks the board's animations by stepping to chosen moments and reading positions, scales and
 * colours there. Each test opens a free-play race with RaceTo, acts through taps, and compares a
 * value in mid-motion with its start and end, so a jump straight to the end fails as well. Spoken
 * questions are counted from the log, so a capture has to begin before the race does to include
 * the first asking.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

namespace word_walk_testing {
namespace {

// The board's small motions around an answer and a question: the points pop-up, the click burst, the replay
// button, the recorded voice's subtitle and the monster that asks the question again.
class WordWalkLooks : public WordWalkFixture {
protected:
    // Counts entries that begin with the text; the comparison adds 1 or 0. "Find it" is the
    // question that the fixture writes into every question.
    static std::size_t Spoken(const testing_support::LogCapture& log) {
        std::size_t count = 0;
        for (const auto& entry : log.Entries()) count += entry.message.find("[TTS] Speak 'Find it'") == 0;
        return count;
    }
    // Steps until the bubble has gone and the replay button has arrived.
    void AwaitReplay() {
        ASSERT_TRUE(Await([] { return Track().replayQuestionBut->interactable(); }, 600));
    }
};

TEST_F(WordWalkLooks, ThePointsRiseFiftyUnitsAsTheyAppearAndSinkAsTheyGo) {
    // A second question keeps the race going after the first answer, so the points can be watched
    // until they are gone.
    RaceTo(TapQuestions(2));
    engine::RectTransform& points = *Track().scoreText->rectTransform();
    // Measured before the tap; the later heights are compared with it, so the layout may move
    // without breaking the test.
    const float home = points.anchoredPosition().y;
    EXPECT_FLOAT_EQ(points.localScale().x, 0.0f);
    TapCard(0);
    EXPECT_EQ(Track().scoreText->text(), "+10");
    // 0.2 s falls within the rise, and the 0.35 s that follow carry it past the end.
    Wait(0.2f);
    EXPECT_GT(points.anchoredPosition().y, home);
    EXPECT_LT(points.anchoredPosition().y, home + 50.0f);
    EXPECT_GT(Track().scoreText->color().a, 0.0f);
    EXPECT_LT(Track().scoreText->color().a, 1.0f);
    Wait(0.35f);
    EXPECT_FLOAT_EQ(points.anchoredPosition().y, home + 50.0f);
    EXPECT_FLOAT_EQ(points.localScale().x, 1.0f);
    EXPECT_EQ(Track().scoreText->color(), engine::Color::white());
    // Two seconds after the answer they sink back and shrink away.
    ASSERT_TRUE(Await([] { return Track().Cards().empty(); }, 150));
    EXPECT_FLOAT_EQ(points.anchoredPosition().y, home + 50.0f);
    // Again a look in mid-motion and one after it, this time on the way down.
    Wait(0.25f);
    EXPECT_LT(points.anchoredPosition().y, home + 50.0f);
    EXPECT_GT(points.anchoredPosition().y, home);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(points.anchoredPosition().y, home);
    EXPECT_FLOAT_EQ(points.localScale().x, 0.0f);
    EXPECT_NEAR(Track().scoreText->color().a, 0.0f, 1e-5f);
}

TEST_F(WordWalkLooks, TheClickBurstGrowsItsImagesInTurnAtTheFingerAndResetsThem) {
    RaceTo(TapQuestions(1));
    // Taken before the tap, as the burst has to appear at the finger and not at the card.
    const engine::Vector2 finger = CardPoint(2);
    TapAt(finger);
    const auto& images = Track().clickingParticles;
    ASSERT_EQ(images.size(), 3u);
    // The null camera is for a canvas drawn straight onto the screen, where world positions
    // already are screen points.
    const engine::Vector2 at =
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, Track().particlesTransform->position());
    EXPECT_NEAR(at.x, finger.x, 1.0f);
    EXPECT_NEAR(at.y, finger.y, 1.0f);
    // The first has begun; the third waits 0.1 s.
    EXPECT_GT(images[0]->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(images[2]->transform()->localScale().x, 0.0f);
    // At 0.2 s the first image is full size, while the third, which began 0.1 s later, is still
    // growing. At 0.3 s the first is fading, and by 0.6 s all are back.
    Wait(0.2f);
    EXPECT_FLOAT_EQ(images[0]->transform()->localScale().x, 1.0f);
    EXPECT_LT(images[2]->transform()->localScale().x, 1.0f);
    Wait(0.1f);
    EXPECT_LT(images[0]->color().a, 1.0f);
    Wait(0.3f);
    for (const auto& image : images) {
        // Scale 0 and full white are the starting state, so the next burst begins like the first.
        EXPECT_FLOAT_EQ(image->transform()->localScale().x, 0.0f);
        EXPECT_EQ(image->color(), engine::Color::white());
    }
}

TEST_F(WordWalkLooks, TheReplayButtonSlidesInAfterTheBubbleAndTakesClicksOnlyOnArrival) {
    testing_support::LogCapture log;
    RaceTo(TapQuestions(1));
    engine::RectTransform& replay = *Track().replayQuestionButRect;
    EXPECT_EQ(replay.anchoredPosition(), Track().replayHiddenPos);
    EXPECT_GT(Track().replayHiddenPos.y, 0.0f);
    // The two places mirror each other about y = 0: a hidden y of 80 would give a shown y of -80.
    EXPECT_EQ(Track().replayShownPos, engine::Vector2(Track().replayHiddenPos.x, -Track().replayHiddenPos.y));
    // Waits for the first movement only, so the checks that follow look at a slide under way.
    ASSERT_TRUE(Await([&] { return replay.anchoredPosition().y < Track().replayHiddenPos.y; }, 600));
    EXPECT_FALSE(Track().replayQuestionBut->interactable());
    Wait(0.3f);
    EXPECT_FALSE(Track().replayQuestionBut->interactable());
    AwaitReplay();
    EXPECT_EQ(replay.anchoredPosition(), Track().replayShownPos);
    EXPECT_EQ(Spoken(log), 1u);
    Tap(*Track().replayQuestionBut->gameObject());
    // The tap asks again at once and blocks the button in the same moment, so a second tap cannot
    // ask twice.
    EXPECT_EQ(Spoken(log), 2u);
    EXPECT_FALSE(Track().replayQuestionBut->interactable());
    Wait(0.45f);
    EXPECT_EQ(replay.anchoredPosition(), Track().replayHiddenPos);
}

TEST_F(WordWalkLooks, ATapOnTheWaitingMonsterAsksTheQuestionAgain) {
    testing_support::LogCapture log;
    RaceTo(TapQuestions(1));
    // Its upper part, above the cards' row.
    auto monster = [] {
        // Worked out afresh for each tap, and a quarter unit above the monster's position so that
        // the finger does not land on a card.
        const engine::Vector3 top = engine::Camera::main()->WorldToScreenPoint(
            Track().CurrentMonster()->transform()->position() + engine::Vector3(0.0f, 0.25f, 0.0f));
        return engine::Vector2(top.x, top.y);
    };
    // While the question is being asked the monster takes no taps.
    TapAt(monster());
    // Still the one asking from the start of the question; the tap has added none.
    EXPECT_EQ(Spoken(log), 1u);
    AwaitReplay();
    // Hidden by hand first, so that finding the guide active at the end can only come from the
    // tap.
    Track().HideGuide();
    TapAt(monster());
    EXPECT_EQ(Spoken(log), 2u);
    EXPECT_TRUE(Track().guide->gameObject()->activeSelf());
}

TEST_F(WordWalkLooks, ARecordedVoiceShowsItsSubtitleWhileItPlays) {
    // The subtitle has to be in place before the race, because the voice plays as soon as the
    // question is asked.
    Subtitle("voice.wav", "Find the red one");
    RaceTo("[" + TapQuestion("q1", R"(,"introduction_voice_uri":")" + Media("voice.wav") + "\"") + "]");
    EXPECT_EQ(SubtitleShown(), "Find the red one");
    // The extra tenth of a second carries the check past the end of the sound.
    Wait(cards_testing::kSoundSeconds + 0.1f);
    EXPECT_EQ(SubtitleShown(), "");
}

} // namespace
} // namespace word_walk_testing
