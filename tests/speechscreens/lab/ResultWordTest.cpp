// The result of one spoken word on the speaking game's screen, against a fake game and the
// loopback server: the upload first, then the coloured phoneme line, the count-up and the rows.
#include "tests/speechscreens/lab/FakeSpeakingGame.h"

#include "speechscreens/lab/SpLResultItem.h"
#include "speechscreens/lab/SpeakingScreens.h"
#include "speechscreens/lab/SpeechLabResultWord.h"
#include "speechscreens/lab/WordAnalytic.h"
#include "speech/recognition/SttManager.h"

#include "tests/backend/RequestFixture.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/WavFile.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::FakeSpeakingGame;
using PhoneMainData = DicVovodeGame::PhoneMainData;

constexpr const char* kUploads = "/api/speech_word_record/record/words_records/run-7";

PhoneMainData IceCream(int score = 87) {
    PhoneMainData data;
    data.word = "ice cream";
    data.resultScore = score;
    for (const auto& [phone, quality] :
         std::vector<std::pair<std::string, int>>{{"i", 90}, {"ce", 74}, {"c", 75}, {"r", 50}, {"ea", 49}, {"m", 100}})
        data.phoneData.push_back({phone, {}, quality, 1, "None"});
    return data;
}

std::string Coloured(const std::string& colour, const std::string& phone) {
    return "<color=" + colour + ">" + phone + "</color>";
}

class ResultWordTest : public backend_testing::RequestFixture {
protected:
    ResultWordTest() {
        server.On("POST", kUploads, [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(uploadStatus, "{}");
        });
        AnswerTheRest();
        Net();
        LocalDataPlayer::Pinyin(true);
        game = engine::GameObject::Create("Game")->AddComponent<FakeSpeakingGame>();
        game->RecordId = "run-7";
        game->StandardName = "Standard 1";
        game->levelName = "Level 2";
        engine::Canvas* canvas = QuorUI::MakeCanvas("Canvas", {1280.0f, 720.0f}, 0);
        SpeakingScreens::MakeSlideMarkers(canvas->transform());
        view = SpeakingScreens::MakeResultWord(canvas->transform());
        SttManager* stt = SttManager::Instance();
        stt->currentSound = engine::AudioClip::Create("said", 800, 1, 8000, false);
        SttManager::VerificationResponse response;
        response.results.push_back({"ice cream", 90, 80, 100, 87, {}});
        stt->_responseData = response;
    }

    std::vector<testing_support::RecordedRequest> Uploads() const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == kUploads) found.push_back(request);
        return found;
    }
    static std::string Part(const testing_support::RecordedRequest& request, const std::string& name) {
        for (const auto& part : request.parts)
            if (part.name == name) return part.content;
        return "<none>";
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : view->activeItem)
            if (row) texts.push_back(row->GetComponent<SpeechLabAddOn::SpLResultItem>()->wordText->text());
        return texts;
    }

    int uploadStatus = 200;
    FakeSpeakingGame* game = nullptr;
    SpeechLabResultWord* view = nullptr;
};

// Dashes in size 30 join the groups of a word, a plain blank stands between words, and each
// group takes the colour of its score: 74 orange, 75 green, 50 orange, 49 red.
TEST(PhonemeLineTest, GroupsAreJoinedByDashesAndColouredByTheirScores) {
    const std::string green = "#40C057", orange = "#f59f00", red = "#FA5252";
    const std::string dash = "<size=30>-</size>";
    EXPECT_EQ(SpeechLabResultWord::PhonemeLine(IceCream()),
              Coloured(green, "i") + dash + Coloured(orange, "ce") + " " + Coloured(green, "c") + dash +
                  Coloured(orange, "r") + dash + Coloured(red, "ea") + dash + Coloured(green, "m"));
    EXPECT_EQ(SpeechLabResultWord::PhonemeLine({}), "");
}

// The recording is uploaded into the game's record before the view shows: the word, its
// score, the WAV of the recording, the assessment and the names; then the score counts from
// 0 % to 87 % in one second with the gauge, and the game offers the next word once the right
// panel is in.
TEST_F(ResultWordTest, TheUploadComesFirstThenTheScoreCountsUpInASecond) {
    Step();
    auto task = view->Setup(IceCream(), "Food");
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "shown only after the upload";
    ASSERT_TRUE(Await([&] { return task.IsCompleted(); }));
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    const auto& upload = uploads[0];
    EXPECT_EQ(Part(upload, "record_id "), "run-7");
    EXPECT_EQ(Part(upload, "text"), "ice cream");
    EXPECT_EQ(Part(upload, "score"), "87");
    EXPECT_EQ(Part(upload, "standard_name"), "Standard 1");
    EXPECT_EQ(Part(upload, "level_name"), "Level 2");
    EXPECT_EQ(Part(upload, "category_name"), "Food");
    const auto wav = Quor::Services::EncodeWav(*SttManager::Instance()->currentSound);
    EXPECT_EQ(Part(upload, "file"), std::string(wav.begin(), wav.end()));
    EXPECT_NE(Part(upload, "data").find(R"("PronScore":87)"), std::string::npos) << Part(upload, "data");
    EXPECT_EQ(Part(upload, "sound_id").size(), 10u);

    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->wordTextL->text(), "ice cream");
    EXPECT_EQ(view->phonicTxtR->text(), SpeechLabResultWord::PhonemeLine(IceCream()));
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"i", "ce", "c", "r", "ea", "m"}));
    EXPECT_EQ(view->targetCount, 6);
    EXPECT_EQ(view->scoreTxt->text(), "0%");
    EXPECT_EQ(view->scoreTxt->color(), engine::Color(0x40 / 255.0f, 0xC0 / 255.0f, 0x57 / 255.0f, 1.0f));
    // The left panel slides in from 0.5 s to 1.5 s, then the count starts.
    ASSERT_TRUE(Await([&] { return view->scoreTxt->text() != "0%"; }, 200));
    int frames = 0;
    ASSERT_TRUE(Await([&] { return view->scoreTxt->text() == "87%" || (++frames, false); }, 200));
    EXPECT_NEAR(frames * kDefaultDt, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(view->piScoreImg->fillAmount(), 0.87f);
    EXPECT_EQ(game->afterSpeakShows, 0);
    ASSERT_TRUE(Await([&] { return game->afterSpeakShows == 1; }, 200));
}

// A failed upload is only logged and the view still shows; without a category the name is
// sent empty (left out), and in the speech lab's change mode the standard and level too.
TEST_F(ResultWordTest, AFailedUploadStillShowsAndChangeModeSendsNoNames) {
    uploadStatus = 500;
    game->IsChangeModeSpeechLab = true;
    auto task = view->Setup(IceCream(40), "");
    ASSERT_TRUE(Await([&] { return task.IsCompleted(); }));
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Part(uploads[0], "standard_name"), "");
    EXPECT_EQ(Part(uploads[0], "level_name"), "");
    EXPECT_EQ(Part(uploads[0], "category_name"), "<none>");
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->scoreTxt->color(), engine::Color(0xFA / 255.0f, 0x52 / 255.0f, 0x52 / 255.0f, 1.0f));
}

// A second word leaves only its own rows; the rows' finished count-ups offer the next word
// once all of them have ended; the repeat button replays the child's recording.
TEST_F(ResultWordTest, ASecondWordLeavesOnlyItsRowsAndTheLastFinishedRowOffersTheNextWord) {
    auto first = view->Setup(IceCream(), "");
    ASSERT_TRUE(Await([&] { return first.IsCompleted(); }));
    PhoneMainData dog;
    dog.word = "dog";
    dog.resultScore = 60;
    dog.phoneData = {{"d", {}, 60, 1, ""}, {"o", {}, 60, 1, ""}, {"g", {}, 60, 1, ""}};
    auto second = view->Setup(dog, "");
    ASSERT_TRUE(Await([&] { return second.IsCompleted(); }));
    Step();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"d", "o", "g"}));
    EXPECT_EQ(view->itemParent->childCount(), 3);
    const int before = game->afterSpeakShows;
    game->OnUpdatePercentFinish.Invoke();
    game->OnUpdatePercentFinish.Invoke();
    EXPECT_EQ(game->afterSpeakShows, before);
    game->OnUpdatePercentFinish.Invoke();
    EXPECT_EQ(game->afterSpeakShows, before + 1);
    EXPECT_EQ(view->currentUpdateCount, 0);
    view->repeatSpeakBtnEng->onClick().Invoke();
    EXPECT_EQ(game->recordingPlays, 1);
}

} // namespace
