/*
 * Leaves the word walk by the pause menu during a race and by the back button at the picker, and
 * tells where each leads from the "LoadScene:" line in the log. The capture begins once the scene
 * is up, so the load that opened it cannot pass for the one expected.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace word_walk_testing {
namespace {

class WordWalkLeave : public WordWalkFixture, public testing::WithParamInterface<bool> {};

// The pause menu's exit during the race: a lesson goes home, free play starts over at the picker;
// neither saves a result.
TEST_P(WordWalkLeave, ThePauseMenusExitLeavesTheRace) {
    const bool lesson = GetParam();
    // Filled under both keys, so the lesson and free play race over the same two questions.
    games["ww"] = games["colours"] = TapQuestions(2);
    if (lesson) {
        OpenLesson(R"("q1","q2")");
    } else {
        OpenFreePlay();
        Tap(*Manager().setupRoom->quickPlayBtn->gameObject());
    }
    AwaitRace();
    testing_support::LogCapture log;
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    // The button may appear later than the race starts, and a tap before that would miss it.
    ASSERT_TRUE(Await([&] { return pause.pauseBtn->gameObject()->activeInHierarchy(); }));
    Tap(*pause.pauseBtn->gameObject());
    Tap(*pause.exitBtn->gameObject());
    const std::string leads = std::string("LoadScene:") + (lesson ? "newLearningPath" : "WordWalkAbout3D");
    ASSERT_TRUE(Await([&] { return log.Contains(leads); }));
    EXPECT_TRUE(SavedResults().empty());
}

INSTANTIATE_TEST_SUITE_P(Race, WordWalkLeave, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Lesson" : "FreePlay"; });

// A plain test on the parameterized class: it runs once and must not call GetParam, which has no
// value here.
TEST_F(WordWalkLeave, TheBackButtonAtThePickerGoesHome) {
    OpenFreePlay();
    testing_support::LogCapture log;
    UniversalBack& back = *engine::Object::FindObjectOfType<UniversalBack>();
    ASSERT_TRUE(back.IsActive);
    Tap(*back.backBtn->gameObject());
    ASSERT_TRUE(Await([&] { return log.Contains("LoadScene:newLearningPath"); }));
}

} // namespace
} // namespace word_walk_testing
