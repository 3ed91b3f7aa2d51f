#include "tests/activities/frame/FrameFixture.h"

#include "learning/DailyLessonDataManager.h"

#include "foundation/ui/UniversalPause.h"
#include "learning/video/LessonActivity.h"

#include "activities/frame/PopOutStar.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::FrameFixture;
using cards_testing::kSoundSeconds;

class FrameGameTest : public FrameFixture {
protected:
    // The part of the picture a button covers, in the picture's own units from its lower-left corner.
    static engine::Rect Covered(TTSDADButton& button, engine::Vector2 pictureSize) {
        std::vector<engine::Vector3> picture;
        std::vector<engine::Vector3> own;
        engine::Object::FindObjectOfType<FrameTestActivity>()->backgroundImage->rectTransform()->GetWorldCorners(
            picture);
        button.rectTransform->GetWorldCorners(own);
        const float width = picture[2].x - picture[0].x;
        const float height = picture[2].y - picture[0].y;
        return {(own[0].x - picture[0].x) / width * pictureSize.x, (own[0].y - picture[0].y) / height * pictureSize.y,
                (own[2].x - own[0].x) / width * pictureSize.x, (own[2].y - own[0].y) / height * pictureSize.y};
    }

    // Counts the completions of the question.
    void CountCompletions() {
        Handler().OnEventCompleted.Add([this] { ++completions; });
    }

    int completions = 0;
};

// The rectangle 10, 20, 30, 50 (as text) lies over x 100 to 300 and y 120 to 300 of a
// picture of 1000 x 600, and over the same part of it once the picture is twice the size.
TEST_F(FrameGameTest, ARectangleCoversItsPartOfThePictureAtAnySize) {
    OneGame(R"("s1")");
    games["g1"] =
        "[" + Set("s1", Word("red", true), R"({"startX":"10","startY":"20","endX":"30","endY":"50","nextIndex":-1})") +
        "]";
    StartAndAsk();
    ASSERT_EQ(Handler().buttonList.size(), 1u);
    auto* picture = engine::Object::FindObjectOfType<FrameTestActivity>()->backgroundImage.get();
    ASSERT_EQ(picture->rectTransform()->rect().size(), (engine::Vector2{1000.0f, 600.0f}));
    const engine::Rect before = Covered(Button(0), {1000.0f, 600.0f});
    EXPECT_NEAR(before.x, 100.0f, 0.5f);
    EXPECT_NEAR(before.y, 120.0f, 0.5f);
    EXPECT_NEAR(before.x + before.width, 300.0f, 0.5f);
    EXPECT_NEAR(before.y + before.height, 300.0f, 0.5f);
    picture->rectTransform()->sizeDelta({2000.0f, 1200.0f});
    Step();
    const engine::Rect after = Covered(Button(0), {2000.0f, 1200.0f});
    EXPECT_NEAR(after.x, 200.0f, 0.5f);
    EXPECT_NEAR(after.y, 240.0f, 0.5f);
    EXPECT_NEAR(after.width, 400.0f, 0.5f);
    EXPECT_NEAR(after.height, 360.0f, 0.5f);
}

// Two correct words and a wrong one: the question requires two answers and
// completes once the second correct word has been said, never by the wrong one.
// Without the ending effect the lesson goes on 3 s after the completion; with it
// the guide celebrates and the lesson goes on at once.
class FrameEndTest : public FrameGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FrameEndTest, TwoRequiredAnswersCompleteAfterTheSecondIsSaidAndTheEndFollowsTheEffect) {
    const bool endingEffect = GetParam();
    OneGame(R"("s1")", endingEffect);
    games["g1"] = "[" +
                  Set("s1", Word("red", true) + "," + Word("blue", false) + "," + Word("apple", true),
                      Rect(10) + "," + Rect(40) + "," + Rect(70)) +
                  "]";
    StartAndAsk();
    CountCompletions();
    EXPECT_EQ(Handler().TapRequire, 2);
    Tap(*ButtonAt("10").gameObject());
    EXPECT_TRUE(Handler().isSpeaking);
    Tap(*ButtonAt("40").gameObject()); // refused while the first answer is said
    EXPECT_TRUE(ButtonAt("40").button->interactable());
    Wait(kSoundSeconds + 0.1f);
    EXPECT_FALSE(Handler().isSpeaking);
    Tap(*ButtonAt("40").gameObject());
    EXPECT_FALSE(ButtonAt("40").button->interactable());
    Wait(kSoundSeconds + 0.1f);
    EXPECT_EQ(completions, 0) << "a wrong answer completes nothing";
    Tap(*ButtonAt("70").gameObject());
    Wait(kSoundSeconds - 0.1f);
    EXPECT_EQ(completions, 0) << "still being said";
    Wait(0.2f);
    EXPECT_EQ(completions, 1);
    if (endingEffect) {
        Step(3);
        EXPECT_EQ(ended, 1);
        return;
    }
    Wait(2.7f);
    EXPECT_EQ(ended, 0);
    Wait(0.4f);
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(EndingEffect, FrameEndTest, ::testing::Bool());

// An answer in a rectangle with nextIndex 3 sends the lesson's video to clip 3 0.2 s
// after it has been said, and no completion test follows.
TEST_F(FrameGameTest, AnAnswerWithANextIndexMovesTheLessonVideoAfterItIsSaid) {
    std::string clips;
    for (int i = 0; i < 4; ++i)
        clips += std::string(i ? "," : "") + R"({"video_uri":")" + Media("clip" + std::to_string(i) + ".mp4") +
                 R"(","isLoop":)" + (i ? "false" : "true") + R"(,"nextIndex":-1})";
    OneGame(R"("s1")", false, R"(,"video_data":[)" + clips + "]");
    games["g1"] = "[" + Set("s1", Word("red", true) + "," + Word("blue", true), Rect(10, 3) + "," + Rect(40)) + "]";
    StartAndAsk();
    CountCompletions();
    LessonActivity* lesson = Handler().lessonActivity.get();
    ASSERT_NE(lesson, nullptr);
    ASSERT_EQ(lesson->VideoIndex(), 0);
    Tap(*ButtonAt("10").gameObject());
    EXPECT_FALSE(ButtonAt("40").gameObject()->activeSelf()) << "a correct answer with a clip hides the answers";
    Wait(kSoundSeconds + 0.1f);
    EXPECT_EQ(lesson->VideoIndex(), 0);
    Wait(0.2f);
    EXPECT_EQ(lesson->VideoIndex(), 3);
    EXPECT_EQ(Handler().ActivityTargetIndex, -1);
    Wait(1.0f);
    EXPECT_EQ(completions, 0);
}

// Only the sets of sub_id_list are played and have their words recorded: a set
// the list does not name is dropped, even when it comes last in the answer.
TEST_F(FrameGameTest, OnlyTheListedSetsRecordTheirWords) {
    OneGame(R"("c","a")");
    games["g1"] = "[" + Set("c", Word("red", true), Rect(10)) + "," + Set("a", Word("red", true), Rect(10)) + "," +
                  Set("x", Word("red", true), Rect(10)) + "]";
    StartAndAsk();
    DailyLessonDataManager& words = *DailyLessonDataManager::Instance();
    ASSERT_EQ(words.learnedWordList.size(), 1u);
    EXPECT_EQ(words.learnedWordList[0].word, "a") << "recorded in the order of the answer";
    EXPECT_EQ(words.stockReward, 2) << "one jewel for each listed set";
}

// A tap on the lesson's picture, away from its answers, leaves the star under the finger: a
// sprite of the lesson camera's world, drawn over the lesson's canvas, gone a moment later.
TEST_F(FrameGameTest, ATapLeavesAStarOverTheLessonThatGoesAMomentLater) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10)) + "]";
    StartAndAsk();
    auto stars = [] {
        std::vector<engine::SpriteRenderer*> found;
        for (engine::SpriteRenderer* drawn : engine::Object::FindObjectsOfType<engine::SpriteRenderer>())
            if (drawn->gameObject()->name() == "StarPopOut(Clone)") found.push_back(drawn);
        return found;
    };
    ASSERT_TRUE(stars().empty());
    engine::GameObject& picture = *engine::Object::FindObjectOfType<FrameTestActivity>()->backgroundImage->gameObject();
    const engine::Vector2 above = vorlex::CentreOnScreen(picture).value() + engine::Vector2{0.0f, 200.0f};
    cards_testing::FingerTapAt(above, [this] { Step(); });
    ASSERT_EQ(stars().size(), 1u);
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(stars()[0]->transform()->position());
    EXPECT_NEAR(at.x, above.x, 1.0f);
    EXPECT_NEAR(at.y, above.y, 1.0f);
    engine::FrameRenderer renderer;
    EXPECT_EQ(renderer.Render().GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)),
              engine::Color32(255, 217, 51, 255));
    Wait(PopOutStar::kLifetime);
    EXPECT_TRUE(stars().empty());
}

// The lesson's pause menu stops the game's clock: an answer being said waits
// until the game resumes.
TEST_F(FrameGameTest, ThePauseMenuHoldsTheAnswerUntilTheGameResumes) {
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true), Rect(10)) + "]";
    StartAndAsk();
    CountCompletions();
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    Tap(*ButtonAt("10").gameObject());
    Tap(*pause.pauseBtn->gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Wait(2.0f);
    EXPECT_EQ(completions, 0);
    Tap(*pause.resumeBtn->gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Wait(kSoundSeconds + 0.1f);
    EXPECT_EQ(completions, 1);
}

// A recorded question holds the taps until its clip has played; a set without a
// question takes them at once (every other test here).
TEST_F(FrameGameTest, ARecordedQuestionHoldsTheTapsUntilItHasPlayed) {
    OneGame(R"("s1")");
    games["g1"] =
        "[" + Set("s1", Word("red", true), Rect(10), R"(,"sound_uri":")" + Media("question.wav") + "\"") + "]";
    StartGame();
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().specialCondition; }));
    const double asked = engine::Time::time();
    ASSERT_TRUE(Await([] { return Handler().isQuestionEnd; }));
    EXPECT_GE(engine::Time::time() - asked, kSoundSeconds - 0.05);
    EXPECT_LE(engine::Time::time() - asked, kSoundSeconds + 0.2);
}

// In a review build every link of the set is tried, one after the other; the first
// without an answer shows its dialog, whose OK plays on.
TEST_F(FrameGameTest, AReviewBuildChecksTheLinksAndPlaysOnAfterABadOne) {
    reviewBuild = true;
    OneGame(R"("s1")");
    games["g1"] = "[" + Set("s1", Word("red", true) + "," + Word("missing", false), Rect(10) + "," + Rect(40)) + "]";
    StartGame();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Invalid [URL] Fix on Web Tools\n'" + Media("missing.png") + "'");
    std::vector<std::string> tried;
    for (const auto& request : server.Requests())
        if (request.method == "HEAD") tried.push_back(request.path);
    EXPECT_EQ(tried,
              (std::vector<std::string>{"/media/scene.png", "/media/red.png", "/media/red.wav", "/media/missing.png"}));
    TapOk();
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }));
    EXPECT_TRUE(loaded.empty());
}

// A blank type or id shows the dialog and fetches nothing; its OK leads home.
struct BlankCase {
    const char* type;
    const char* id;
};

class FrameBlankTest : public FrameGameTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(FrameBlankTest, ABlankTypeOrIdShowsTheDialogAndFetchesNothing) {
    const BlankCase& c = GetParam();
    // The lesson's scene comes from the scene table, which knows the blank type too.
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
        c.type, SceneConfig{c.type, {"MovieGame"}, "Games/FrameTest"});
    gameData = std::string(R"([{"game_type":")") + c.type + R"(","game_id":")" + c.id + R"(","sub_id_list":["s1"]}])";
    StartGame();
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(DialogText(), "Empty game_type or game_id  \n> Fix on Web Tools");
    TapOk();
    EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath"});
    EXPECT_EQ(GameRequests(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Blanks, FrameBlankTest,
                         ::testing::Values(BlankCase{"   ", "g1"}, BlankCase{"FRAME_TEST", " "},
                                           BlankCase{"FRAME_TEST", ""}));

// Faulty content ends in the faulty-content dialog, whose OK leads home; media
// that do not come and music that does not come leave the game playable to its end.
struct FrameBadCase {
    const char* name;
    const char* subIds;
    int answer;
    const char* message; // nullptr: the game plays
};

class FrameBadContentTest : public FrameGameTest, public ::testing::WithParamInterface<FrameBadCase> {
protected:
    std::string Answer(int which) const {
        switch (which) {
        case 0: return "[" + Set("s1", Word("red", true), Rect(10)) + "]";
        case 1: return R"({"_id":"s1"})";
        case 2: return "[" + Set("s1", Word("red", true), Rect(10) + "," + Rect(40)) + "]";
        case 3:
            return "[" +
                   Set("s1",
                       Word("missing", true) + "," +
                           Word("red", true, R"(,"correct_img_uri":")" + Media("missing-after.png") + "\""),
                       Rect(10) + "," + Rect(40)) +
                   "]";
        default:
            return "[" + Set("s1", Word("red", true), Rect(10), R"(,"bgm_uri":")" + Media("missing.wav") + "\"") + "]";
        }
    }
};

TEST_P(FrameBadContentTest, ShowsTheFaultyContentDialogOrPlaysOn) {
    const FrameBadCase& c = GetParam();
    OneGame(c.subIds);
    games["g1"] = Answer(c.answer);
    StartGame();
    if (c.message) return ExpectFaultyContent(c.message);
    ASSERT_TRUE(Await([] { return RectMapperHandler::IsLive() && Handler().isQuestionEnd; }));
    const std::size_t count = Handler().buttonList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tap(*Button(i).gameObject());
        Wait(kSoundSeconds + 0.6f);
        // A word whose sound did not come is spoken instead, which asks the server for a token first.
        ASSERT_TRUE(Await([] { return !Handler().isSpeaking; }));
    }
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_FALSE(DialogUp());
}

INSTANTIATE_TEST_SUITE_P(
    Content, FrameBadContentTest,
    ::testing::Values(FrameBadCase{"empty sub_id_list", "", 0, "Empty sub_id_list\n> Fix on Web Tools"},
                      FrameBadCase{"no listed set", R"("s9")", 0,
                                   "No content set of sub_id_list in the game data\n> Fix on Web Tools"},
                      FrameBadCase{"not a list", R"("s1")", 1,
                                   "Game data is not a list of content sets\n> Fix on Web Tools"},
                      FrameBadCase{"fewer words than rectangles", R"("s1")", 2,
                                   "Fewer objects than rectangles in content set s1\n> Fix on Web Tools"},
                      FrameBadCase{"a picture and a sound that fail", R"("s1")", 3, nullptr},
                      FrameBadCase{"music that fails", R"("s1")", 4, nullptr}),
    [](const ::testing::TestParamInfo<FrameBadCase>& info) { return cards_testing::ParamName(info.param.name); });

} // namespace
