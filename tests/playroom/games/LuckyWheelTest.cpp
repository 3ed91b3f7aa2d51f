// The lucky wheel opened from the playroom and from a home cell, against the loopback server with
// the clock stepped: the words by tag and their pictures on the segments, the spins, the two
// kinds of question and their answers, the jewels and the end.
#include "tests/playroom/games/LuckyWheelFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UniversalPause.h"

#include <cmath>
#include <set>

namespace {

using luckywheel_testing::LuckyWheelFixture;

class LuckyWheelTest : public LuckyWheelFixture {};

// Two short answers (3 and 2 words) leave the list at five: only segments 0, 4, 2, 6 and 1 carry
// a word, and the game's three spins land on three different ones of them. Each right answer
// pays its jewels; at the end the Fun need rises, the quest counts and the playroom comes back.
TEST_F(LuckyWheelTest, FiveWordsFillFiveSegmentsAndTheSpinsLandOnlyOnThem) {
    wordReplies = {Words(3), Words(2, 3)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
    EXPECT_EQ(Requests("GET", "/api/dicphonic/tags"), 2u);
    EXPECT_EQ(Game().gameData.word_data.size(), 5u);
    EXPECT_EQ(FilledSegments(), (std::vector<int>{0, 1, 2, 4, 6}));
    EXPECT_EQ(Game().SegmentAt(6)->slotName, "w3");
    ASSERT_EQ(Game().roundLimit, 3);

    std::set<int> landed;
    for (const bool right : {true, false, true}) {
        const int segment = PlayRound(right);
        ASSERT_GE(segment, 0);
        EXPECT_TRUE(std::ranges::count(FilledSegments(), segment)) << segment;
        landed.insert(segment);
        // The wheel rests its whole turns plus the segment's angles from its zero.
        const float rest = Game().circleBase->transform()->localEulerAngles().z;
        EXPECT_NEAR(std::fmod(rest + 360.0f, 360.0f), 45.0f * static_cast<float>(segment), 0.01f) << segment;
    }
    EXPECT_EQ(landed.size(), 3u);
    EXPECT_EQ(Rewards(), 2u);
    EXPECT_EQ(Fun(), 0.0f) << "the need waits for the end";
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 20000));
    EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    EXPECT_EQ(WheelQuestCount(), 1);
}

// Ten words answered to a wheel of eight keep the first eight and ask nothing more; the first
// word, a sprite sheet, shows the top-left frame of its 2 x 2 sheet, the others their whole picture.
TEST_F(LuckyWheelTest, MoreWordsThanWantedKeepTheAmount) {
    wordReplies = {Words(10, 0, 1)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
    EXPECT_EQ(Requests("GET", "/api/dicphonic/tags"), 1u);
    ASSERT_EQ(Game().gameData.word_data.size(), 8u);
    EXPECT_EQ(Game().gameData.word_data.back().word, "w7");
    EXPECT_EQ(FilledSegments().size(), 8u);
    const engine::Rect sheet = Game().SegmentAt(0)->image->sprite()->rect();
    EXPECT_EQ(sheet.width, 4.0f);
    EXPECT_EQ(sheet.height, 2.0f);
    EXPECT_EQ(sheet.x, 0.0f);
    EXPECT_EQ(sheet.y, 2.0f);
    EXPECT_EQ(Game().SegmentAt(4)->image->sprite()->rect().width, 8.0f);
}

// Two words play two rounds, not the scene's three; without a word with a picture the game ends
// at once through its end, back in the playroom.
TEST_F(LuckyWheelTest, FewerFilledSegmentsThanRoundsLowerTheRounds) {
    wordReplies = {Words(2), "[]"};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
    EXPECT_EQ(Game().roundLimit, 2);
    EXPECT_GE(PlayRound(true), 0);
    EXPECT_GE(PlayRound(true), 0);
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 20000));
}

TEST_F(LuckyWheelTest, NoWordWithAPictureEndsTheGameAtOnce) {
    wordReplies = {Words(2, 0, 0, Media("missing.png")), "[]"};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 20000));
    EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
}

// After two questions of one kind the next is of the other kind, whatever the draw says, and the
// count starts again; a yes/no question names the segment's word or another segment's.
TEST_F(LuckyWheelTest, TwoQuestionsOfAKindForceTheOtherKind) {
    wordReplies = {Words(8)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
    Slot& slot = *Game().SegmentAt(0);
    for (int draw = 0; draw < 20; ++draw) {
        Game().typeSpeakCounter = 2;
        Game().typeYesNoCounter = 0;
        Game().RandomInfo(slot);
        EXPECT_EQ(slot.answerType, "YesOrNo");
        EXPECT_EQ(Game().typeSpeakCounter, 0);
        EXPECT_EQ(Game().typeYesNoCounter, 1);
        const std::string named = slot.question.substr(std::string("This is a ").size());
        EXPECT_EQ(named == slot.slotName, slot.answerIsCorrect) << slot.question;
        Game().typeYesNoCounter = 2;
        Game().RandomInfo(slot);
        EXPECT_EQ(slot.answerType, "Speak");
        EXPECT_EQ(slot.question, "What is this?");
        EXPECT_EQ(Game().typeYesNoCounter, 0);
    }
}

// A wheel of one word has no other word to name: a yes/no question names its own, and Yes is right.
TEST_F(LuckyWheelTest, AYesNoQuestionWithoutAnotherWordNamesItsOwn) {
    wordReplies = {Words(1), "[]"};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
    Slot& slot = *Game().SegmentAt(0);
    for (int draw = 0; draw < 10; ++draw) {
        Game().typeSpeakCounter = 2;
        Game().RandomInfo(slot);
        EXPECT_EQ(slot.question, "This is a w0");
        EXPECT_TRUE(slot.answerIsCorrect);
    }
}

// A spoken answer scored 60 % is right and pays; 59.9 % is wrong and pays nothing; the mascot
// says the word either way.
TEST_F(LuckyWheelTest, ASpokenAnswerIsRightFromSixtyPercent) {
    wordReplies = {Words(8)};
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    for (const double score : {60.0, 59.9}) {
        ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
        Game().typeSpeakCounter = 0;
        Game().typeYesNoCounter = 2;
        Tap(*Game().spinner->gameObject());
        ASSERT_TRUE(Await([] { return Listening(); }, 20000));
        scores = {score};
        const std::string word = Game().currentRewardSlot->slotName;
        ASSERT_TRUE(Await([] { return Game().rewardNumber == -1; }, 20000));
        EXPECT_EQ(Rewards(), 1u) << score;
        EXPECT_EQ(synthesis.Spoken().back().text,
                  (score >= 60.0 ? "Yes" : "No") + std::string(", The Answer is ") + word);
    }
}

// In school mode the coin canvas is hidden and no right answer pays, while the Fun need and the
// quest are still reported.
TEST_F(LuckyWheelTest, SchoolModeCreditsNothingAndStillRaisesFun) {
    Setting("wexa_api", server.BaseUrl() + "/wexa/");
    LocalDataPlayer::ActiveWexa(true);
    testing_support::StoreEmptyNeeds(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    routes["GET /wexa/phonic/tag"] = [this](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, Words(3));
    };
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
    EXPECT_FALSE(Game().canvasCoin->activeSelf());
    for (int round = 0; round < 3; ++round) ASSERT_GE(PlayRound(true), 0);
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 20000));
    EXPECT_EQ(Rewards(), 0u);
    EXPECT_EQ(Fun(), Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    EXPECT_EQ(WheelQuestCount(), 1);
    LocalDataPlayer::ActiveWexa(false);
}

// Opened from a home cell the record's presentation is played with words by tag in place of its
// own: a sound that does not download holds nothing (the message is spoken instead), the exit
// and the end both lead home.
TEST_F(LuckyWheelTest, FromAHomeCellTheRecordPresentsWordsByTagAndTheGameGoesHome) {
    games["lw1"] = R"({"word_data":[{"_id":"x","word":"record","img_uri":")" + Media("record.png") +
                   R"("}],"tts_message":"Spin the wheel","voice_name":"enUSGuyNeural","music_intro_uri":")" +
                   Media("missing-intro.wav") + R"(","bgm_uri":")" + Media("missing-tune.wav") +
                   R"(","bgm_volume":"0.4","bg_uri":")" + Media("bg.png") + R"("})";
    wordReplies = {Words(3)};
    HomeCell("lw1");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return SpinnerUp(); }, 20000));
    EXPECT_FALSE(manager->IsLoading());
    ASSERT_FALSE(synthesis.Spoken().empty());
    EXPECT_EQ(synthesis.Spoken().front().text, "Spin the wheel");
    EXPECT_EQ(synthesis.Spoken().front().voice, "enUSGuyNeural");
    EXPECT_EQ(Game().SegmentAt(0)->slotName, "w0");
    ASSERT_TRUE(Game().mainBg->sprite());
    EXPECT_TRUE(Game().bgm) << "the scene's own music plays";
    for (int round = 0; round < 3; ++round) ASSERT_GE(PlayRound(true), 0);
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }, 20000));
}

// A record with every address empty and no message passes the join at once and starts without a
// word said; its pause overlay's exit leads home, with no end report.
TEST_F(LuckyWheelTest, AnEmptyRecordStartsSilentlyAndItsExitLeadsHome) {
    games["lw2"] = R"({"word_data":[],"tts_message":"","voice_name":"","music_intro_uri":"","bgm_uri":"",)"
                   R"("bgm_volume":"","bg_uri":""})";
    wordReplies = {Words(3)};
    HomeCell("lw2");
    OpenHomeCell();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return Game().startGame; }, 20000));
    EXPECT_TRUE(synthesis.Spoken().empty());
    UniversalPause& pause = *engine::Object::FindObjectOfType<UniversalPause>();
    ASSERT_TRUE(Await([&] { return pause.pauseBtn->gameObject()->activeInHierarchy(); }));
    Tap(*pause.pauseBtn->gameObject());
    Tap(*pause.exitBtn->gameObject());
    ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }, 20000));
    EXPECT_EQ(Fun(), 0.0f);
    EXPECT_EQ(WheelQuestCount(), 0);
}

// A words request that fails shows the request's dialog, whose OK leads back to the playroom.
TEST_F(LuckyWheelTest, AFailedWordsRequestLeadsBack) {
    routes["GET /api/dicphonic/tags"] = [](const testing_support::RecordedRequest&) {
        return testing_support::Reply(500, "down");
    };
    OpenFromPlayroom();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Await([] { return DialogUp(); }, 20000));
    EXPECT_NE(DialogText().find("500"), std::string::npos) << DialogText();
    TapOk();
    ASSERT_TRUE(Await([] { return ActiveScene() == "ZereZore3V"; }, 20000));
}

} // namespace
