/*
 * Checks how a video link turns into a file name, then a save folder, and finally an entry in the
 * list of clips still to fetch. The first tests call the naming, path and link helpers one at a
 * time on plain values. The later ones fill the lesson or quest data with links, run the matching
 * prepare call, and then ask where a link is saved and what is left to download. The prepare call
 * has to come after the links are written and before the lookups.
 */
#include "learning/ActivityDataManager.h"
#include "learning/DailyQuestActivityDataManager.h"
#include "tests/learning/LearningFixture.h"

#include "engine/app/BuildSettings.h"
#include "engine/files/Files.h"
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

namespace {

using learning_testing::LearningFixture;
using Data = ActivityDataManager;

TEST(VideoNamesTest, FileNamesPadLoneDigitsAndSwallowTheCharacterAfterHyphens) {
    // The name comes from the last path segment, up to its first dot. In "L1-U2-song" the lone 1
    // and 2 become 01 and 02, "-U" and "-s" each shrink to "_", and the rest is upper-cased,
    // giving L01_02_ONG. A run of hyphens and spaces counts as one hyphen, so "clip--  ab" also
    // loses its a and becomes CLIP_B.
    const std::pair<const char*, const char*> cases[] = {
        {"https://host/v/L1-U2-song.mp4", "L01_02_ONG"},
        {"https://host/v/intro12a3.mp4?x=1", "INTRO12A03"},
        {"clip--  ab.v2.mp4", "CLIP_B"},
        {"https://host/a.b/7.mp4", "07"},
    };
    for (const auto& [uri, name] : cases) EXPECT_EQ(Data::VideoUriToName(uri), name) << uri;
}

class VideoFilesTest : public LearningFixture {
protected:
    std::string Videos(const std::string& folder) const { return (dataPath() / "Videos" / folder).string(); }
};

TEST_F(VideoFilesTest, FolderNamesCountEveryPositionFromOne) {
    EXPECT_EQ(Data::GetVideoSavePath(), (dataPath() / "Videos").string());
    // Indexes are zero-based and folder numbers one-based: 1, 2, 4 gives level 2, unit 3, lesson
    // 5.
    EXPECT_EQ(Data::GetVideoSavePath(1, 2, 4), Videos("L2U3Les5"));
    EXPECT_EQ(Store().GetVideoSavePath(0, 1), Videos("L1U1Les2"));
    EXPECT_EQ(Store().GetVideoSavePath(Data::kOneClickIndex, Data::kOneClickIndex), Videos("L1U10001Les10001"));
    EXPECT_EQ(Store().GetVideoSavePathPlayground(Data::PlaygroundStoryType::VIDEO, 2, 0), Videos("L1U2Les3Ac1"));
}

TEST_F(VideoFilesTest, DownloadLinksSwapTheStorageHostsAndStreamingLinksAreNeverDownloaded) {
    ActivityDataManager& store = Store();
    EXPECT_EQ(store.GetCloudFrontLink("  https://s3a/x.mp4 "), "https://s3a/x.mp4");
    store.s3VideoLinks = {"s3a", "s3b"};
    store.cloudfront_download = "cdn";
    store.cloudfront_streaming = "stream.cdn";
    // The swap covers the whole link, so a storage host inside the path is replaced as well.
    EXPECT_EQ(store.GetCloudFrontLink("https://s3a/v/s3b/x.mp4\n"), "https://cdn/v/cdn/x.mp4");
    EXPECT_FALSE(store.isVideoDownloadAbleLink("https://stream.cdn/x.mp4"));
    EXPECT_TRUE(store.isVideoDownloadAbleLink("https://s3a/x.mp4"));
    // The host is a storage one here, so the m3u8 ending alone rules the link out.
    EXPECT_FALSE(store.isVideoDownloadAbleLink("https://s3a/x.m3u8"));
}

TEST_F(VideoFilesTest, TheBuildSettingsListTheStorageHosts) {
    engine::JsonValue settings = engine::BuildSettings::All();
    settings["s3_video_links"] = engine::JsonValue::array({"one.example", "two.example"});
    // The settings must be stored before the component is added, because the new component fills
    // its host list from them.
    engine::BuildSettings::Set(std::move(settings));
    engine::GameObject::Create("Fresh")->AddComponent<ActivityDataManager>();
    EXPECT_EQ(engine::GameObject::Find("Fresh")->GetComponent<ActivityDataManager>()->s3VideoLinks,
              (std::vector<std::string>{"one.example", "two.example"}));
}

TEST_F(VideoFilesTest, TheFolderMapKeysLessonsByUnitWhateverTheLevel) {
    for (const char* folder : {"L1U2Les3", "L2U2Les5", "L1U1Les1Ac2", "Other"})
        engine::Files::CreateFolder(Videos(folder));
    const auto& map = Store().MapFilePathStructure();
    // Levels 1 and 2 merge under unit 2. The folder with an activity suffix adds nothing, so there
    // is no key 1.
    EXPECT_EQ(map, (std::map<std::int32_t, std::vector<std::int32_t>>{{2, {3, 5}}}));
}

TEST_F(VideoFilesTest, LessonVideosStillToDownloadSkipFilesOnTheDeviceAndRepeats) {
    LoadPath("[]");
    ActivityDataManager& store = Store();
    store.cloudfront_streaming = "stream.cdn";
    auto& games = (*store.UnitsInfo())[0].lessons[0].activities[2].game_data;
    games[0].video_data = {{"https://s3a/v/L1-U1-song.mp4"}, {""}, {"https://stream.cdn/live.mp4"}};
    games[1].video_data = {{"https://s3a/v/L1-U1-dance.mp4"}, {"https://s3a/v/L1-U1-song.mp4"}};
    (*store.UnitsInfo())[0].lessons[1].activities[0].game_data[0].video_data = {{"https://s3a/v/L1-U1-dance.mp4"}};
    store.PrepareLessonResource();

    EXPECT_EQ(store.GetSaveLocationFromUri("https://s3a/v/L1-U1-dance.mp4"), std::make_tuple("L01_01_ANCE", 0, 0));
    // An unknown link gives an empty name and -1 twice, which cannot be mistaken for the first
    // unit and lesson.
    EXPECT_EQ(store.GetSaveLocationFromUri("https://unknown.mp4"), std::make_tuple("", -1, -1));
    engine::Files::CreateFolder(Videos("L1U1Les1"));
    // An empty file is enough, since its presence under the derived name is what counts.
    engine::Files::WriteText(Videos("L1U1Les1") + "/L01_01_ONG.mp4", "");
    // The song is on the device, the repeated clip is listed once, the
    // streamed one never; lesson 1's clip first showed in lesson 0 and is saved there.
    EXPECT_EQ(store.GetAvaliableVideoLinks(0, 0, 0),
              (std::vector<Data::VideoLink>{{"https://s3a/v/L1-U1-dance.mp4", "L01_01_ANCE", Videos("L1U1Les1")}}));
    EXPECT_EQ(store.GetAvaliableVideoLinks(0, 1, 0), store.GetAvaliableVideoLinks(0, 0, 0));
    EXPECT_TRUE(store.GetAvaliableVideoLinks(5, 5, 0).empty());
}

} // namespace

namespace {

TEST_F(VideoFilesTest, QuestVideosAreIndexedByQuestAndActivity) {
    dashboard = R"({"daily_quests":[{"_id":"q","activities":[{"_id":"d0","game_data":[{"game_type":"VIDEO",
        "video_data":[{"video_uri":"https://s3a/d/Q-1.mp4"},{"video_uri":"https://s3a/d/live.m3u8"}]}]}]}]})";
    bool loaded = false;
    DailyQuestActivityDataManager::Instance()->Init([&] { loaded = true; }, true);
    ASSERT_TRUE(Await([&] { return loaded; }));
    // Lessons and quests share GetAvaliableVideoLinks, and this type makes it answer from the
    // quests.
    PlayerDataManager::Instance()->unitInfoType = ActivityDataManager::UnitInfoType::DAILY_QUEST;
    Store().PrepareResourceDailyQuest();
    // The digit right after the hyphen is kept and not padded, so Q-1 becomes Q_1.
    EXPECT_EQ(Store().GetSaveLocationFromUriDailyQuest("https://s3a/d/Q-1.mp4"), std::make_tuple("Q_1", -1, 0, 0));
    EXPECT_EQ(Store().GetAvaliableVideoLinks(0, 0, 0),
              (std::vector<Data::VideoLink>{{"https://s3a/d/Q-1.mp4", "Q_1", Videos("Daily_Les1Ac1")}}));
}

} // namespace
