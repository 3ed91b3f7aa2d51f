#include "tests/learning/video/VideoFixture.h"

#include "learning/video/SoundSubtitleManager.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <chrono>

namespace video_testing {
namespace {

class SubtitleTest : public VideoFixture {
protected:
    std::vector<testing_support::RecordedRequest> Requests(const std::string& path) const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
};

// The request names every usable address of the activity in order, escaped
// so the server reads them back as sent; each clip then shows its own lines.
TEST_F(SubtitleTest, LinesFollowTheClips) {
    SubTitleManager::Stage(SubTitleStage::Eng);
    SubTitleManager* subtitles = AddSubtitles();
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4"}, {"x---y"}}), Game({{"b&c.mp4"}})};
    UseActivity(activity);
    VideoSubtitleManager::Instance()->languageSelect = "English";
    bool loaded = false;
    VideoSubtitleManager::Instance()->LoadSubtitle([&] { loaded = true; }, activity);
    ASSERT_TRUE(Await([&] { return loaded; }));
    const auto requests = Requests(kVideoRoute);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, (testing_support::NameValues{
                                     {"video_uri", Clip("a.mp4")}, {"video_uri", Clip("b&c.mp4")}, {"language", "English"}}));
    EXPECT_EQ(VideoSubtitleManager::Instance()->GetSubtitleFileByLink(Clip("b&c.mp4")),
              server.BaseUrl() + "/srt/b&c.mp4");

    LessonActivity* lesson = AddLesson();
    Step();
    lesson->StartActivity(false);
    ASSERT_TRUE(Await([&] { return subtitles->subTxt->text() == "line a.mp4"; }));
    ActivityDataManager::Instance()->IncreaseOneClickGameIndex();
    lesson->StartActivity(true);
    ASSERT_TRUE(Await([&] { return subtitles->subTxt->text() == "line b&c.mp4"; }));
    EXPECT_EQ(PlayingPath(), Clip("b&c.mp4"));
}

// The activity's subtitles are loaded before the switch to the scene that plays
// its clips: the addresses are still there once that scene is open.
TEST_F(SubtitleTest, TheAddressesSurviveTheSwitchToThePlayingScene) {
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4"}})};
    bool loaded = false;
    VideoSubtitleManager::Instance()->LoadSubtitle([&] { loaded = true; }, activity);
    ASSERT_TRUE(Await([&] { return loaded; }));
    engine::SceneManager::RegisterScene("Playing", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Playing");
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Playing");
    EXPECT_EQ(VideoSubtitleManager::Instance()->GetSubtitleFileByLink(Clip("a.mp4")), server.BaseUrl() + "/srt/a.mp4");
}

// Loads are not answered in order: the reply to the earlier one arrives last
// and must neither replace the later map nor run the replaced callback.
TEST_F(SubtitleTest, LateReplyOfEarlierLoadIsDropped) {
    int answered = 0;
    Route(kVideoRoute, [&](const testing_support::RecordedRequest& request) {
        const bool first = answered++ == 0;
        testing_support::Reply reply(200, "{\"" + request.query.front().second + "\":\"" +
                                              (first ? "old.srt" : "new.srt") + "\"}");
        if (first) reply.WithDelay(std::chrono::milliseconds(300));
        return reply;
    });
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4"}})};
    std::vector<std::string> calls;
    VideoSubtitleManager* videos = VideoSubtitleManager::Instance();
    videos->LoadSubtitle([&] { calls.push_back("first"); }, activity);
    ASSERT_TRUE(AwaitRequests(1));
    videos->LoadSubtitle([&] { calls.push_back("second"); }, activity);
    ASSERT_TRUE(Await([&] { return !calls.empty(); }));
    ASSERT_TRUE(Await([&] { return answered == 2; }));
    Await([] { return false; }, 600);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(videos->GetSubtitleFileByLink(Clip("a.mp4")), "new.srt");
}

// The menu's choices against the stored stage: the same stage changes
// nothing; a new one is stored, shows or hides the panel and, for a
// language, asks for the video subtitles in it.
TEST_F(SubtitleTest, StageChoices) {
    ActivityInfo activity;
    activity.game_data = {Game({{"a.mp4"}})};
    UseActivity(activity);
    SubTitleManager* subtitles = AddSubtitles();
    Step();

    subtitles->StartSubTitle("Tap the cat", nullptr, -1);
    EXPECT_EQ(subtitles->subTxt->text(), "Tap the cat");
    EXPECT_FALSE(subtitles->objSubTitlePanel->activeSelf());

    subtitles->SubtitleOff();
    EXPECT_TRUE(Requests(kVideoRoute).empty());

    VideoSubtitleManager::Instance()->languageSelect = "Thai";
    subtitles->SubtitleOn();
    EXPECT_EQ(SubTitleManager::Stage(), SubTitleStage::Eng);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SubTitleManager::kStageKey), 1);
    EXPECT_TRUE(subtitles->objSubTitlePanel->activeSelf());
    EXPECT_EQ(subtitles->SubTitleLanguage(), "English");
    ASSERT_TRUE(AwaitRequests(1));
    ASSERT_TRUE(Await([&] { return Requests(kVideoRoute).size() == 1; }));
    EXPECT_EQ(Requests(kVideoRoute)[0].Query("language"), "English");

    subtitles->SubtitleOff();
    EXPECT_EQ(SubTitleManager::Stage(), SubTitleStage::None);
    EXPECT_FALSE(subtitles->objSubTitlePanel->activeSelf());

    subtitles->EndSub();
    EXPECT_EQ(subtitles->subTxt->text(), "");
}

TEST_F(SubtitleTest, SchoolEditionForcesTheInterfaceLanguage) {
    LocalDataPlayer::ActiveWexa(true);
    AddSubtitles();
    EXPECT_EQ(SubTitleManager::Stage(), SubTitleStage::Other);
    LocalDataPlayer::ActiveWexa(false);
}

// Sound texts: one record per distinct address, the callback before the
// reply, the texts once it is in; an empty list asks nothing and keeps them.
TEST_F(SubtitleTest, SoundTexts) {
    Route(kSoundRoute, [](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, R"({"s1":"Find the dog","zz":"other"})");
    });
    SoundSubtitleManager& sounds = *SoundSubtitleManager::Instance();
    int called = 0;
    sounds.LoadSoundSubtitle({"s1", "s2", "s1"}, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sounds.soundSubDictionary.size(), 2u);
    EXPECT_EQ(sounds.GetSubtitleData("s1")->subtitle, "");
    ASSERT_TRUE(Await([&] { return sounds.GetSubtitleData("s1")->subtitle == "Find the dog"; }));
    EXPECT_FALSE(sounds.GetSubtitleData("zz"));
    EXPECT_EQ(Requests(kSoundRoute)[0].query,
              (testing_support::NameValues{{"sound_uri", "s1"}, {"sound_uri", "s2"}, {"language", "English"}}));

    sounds.AssignAudioClip("s2", engine::AudioClip::Create("clip", 10, 1, 8000, false));
    sounds.AssignAudioClip("nope", engine::AudioClip::Create("clip", 10, 1, 8000, false));
    EXPECT_TRUE(sounds.GetSubtitleData("s2")->audio);
    EXPECT_FALSE(sounds.GetSubtitleData(""));

    sounds.LoadSoundSubtitle({}, [&] { ++called; });
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Requests(kSoundRoute).size(), 1u);
    EXPECT_EQ(sounds.soundSubDictionary.size(), 2u);
}

} // namespace
} // namespace video_testing
