#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace e2e {
namespace {

// The first cell of the first home group: the video lesson "Watch: Hello" of two clips.
constexpr const char* kOpenFirstCell = "# the first cell of the home page\n0 tap GroupItem(Clone)/CellItem(Clone)\n";
// The first cell, then its coins and the repeat popup's go-on button; the same
// for the next cell ("Watch: Colours", one clip); the third cell is a quiz of the
// playground, a game this build does not hold: once its "not available" dialog has
// popped in and is closed, the home scene comes back, where the first cell is tapped
// once more.
constexpr const char* kPlayTwoCells = "0 tap GroupItem(Clone)/CellItem(Clone)\n"
                                      "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                      "+0 tap CanvasCoin(Clone)/RepeatPopup(Clone)/HomeNext\n"
                                      "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                      "+0 tap CanvasCoin(Clone)/RepeatPopup(Clone)/HomeNext\n"
                                      "+0.5 tap Buttons/Positive\n"
                                      "+1 tap GroupItem(Clone)/CellItem(Clone)\n";
const std::string kBound = "30";
const std::string kLongBound = "60";

bool Served(const std::vector<Request>& requests, const std::string& method, const std::string& path) {
    return std::any_of(requests.begin(), requests.end(),
                       [&](const Request& r) { return r.method == method && r.path == path && r.status == 200; });
}

// The demo child taps the first home cell, a video lesson: its clips and their subtitles
// come from the stand-in and both clips play to their end with their subtitle lines;
// the coins are collected and the repeat popup goes on to the next cell, which plays
// the same way. The cell after it opens a game this build does not hold: the home
// scene comes back with the first cell played, and the played cells reach the
// stand-in's store. A second run, signed in afresh on an emptied app data folder,
// shows the cell played.
TEST(CurriculumRun, AVideoLessonOpenedFromAHomeCellPlaysAndStaysCompleted) {
    AppRun run;
    // The third cell opens the quiz: without its row in the remote configuration, a game this build does not hold.
    std::string config = ReadText(std::filesystem::path(STANDIN_CONTENT) / "documents" / "config_onboarding.json");
    const std::size_t quiz = config.find(R"("QUIZ": {)");
    ASSERT_NE(quiz, std::string::npos);
    config.erase(config.rfind('\n', quiz) + 1, config.find('\n', quiz) - config.rfind('\n', quiz));
    run.Override("config_onboarding", config);
    run.SignInDemoAccount();
    const std::string input = run.WriteFile("open-first-cell.txt", kOpenFirstCell).string();
    const std::string twoCells = run.WriteFile("play-two-cells.txt", kPlayTwoCells).string();
    const auto first = run.Run({"--input", twoCells, "--seconds", kLongBound});
    ASSERT_EQ(first.status, 0) << first.log;
    // Up to the way back home, and from there on (where the first cell starts once more).
    const std::size_t back = first.log.find("warning Scene not available: QUIZ");
    ASSERT_NE(back, std::string::npos) << first.log;
    const std::string played = first.log.substr(0, back);
    const std::string home = first.log.substr(back);
    EXPECT_FALSE(LinesWith(played, "cell-1 : <color=#FF0000>Not Played").empty()) << first.log;
    EXPECT_EQ(LinesWith(played, "LoadScene:MovieGame").size(), 2u) << first.log;
    EXPECT_EQ(LinesWith(played, ": Event: FinishedPlaying").size(), 3u) << first.log;
    EXPECT_GE(LinesWith(played, ": Event: SubtitleChange").size(), 3u) << first.log;
    EXPECT_EQ(LinesWith(played, "on HomeNext").size(), 2u) << first.log;
    EXPECT_TRUE(LinesWith(first.log, "cannot load subtitles").empty()) << first.log;
    EXPECT_TRUE(LinesWith(first.log, "has no game").empty()) << first.log;
    ASSERT_FALSE(LinesWith(home, "LoadScene:newLearningPath").empty()) << first.log;
    const std::size_t shown = home.find("info cell-1 : <color=#00FF00>Played");
    ASSERT_NE(shown, std::string::npos) << first.log;
    EXPECT_LT(home.find("LoadScene:newLearningPath"), shown) << first.log;

    const auto requests = run.Requests();
    for (const char* path : {"/media/clips/hello.mp4", "/media/clips/goodbye.mp4", "/media/clips/colours.mp4",
                             "/subtitles/hello.srt", "/subtitles/goodbye.srt", "/subtitles/colours.srt",
                             "/api/subtitle_video_localization/videoURIWithLanguageList/"})
        EXPECT_TRUE(Served(requests, "GET", path)) << path;
    EXPECT_TRUE(Served(requests, "POST", "/api/childgamedata"));
    EXPECT_TRUE(Served(requests, "POST", "/api/reward/child"));
    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    ASSERT_TRUE(kept);
    EXPECT_EQ(nlohmann::json::parse(kept->body, nullptr, false).value("played_home_cell_datas", nlohmann::json()),
              nlohmann::json::array({"cell-1", "cell-2"}))
        << kept->body;

    run.ForgetAppData();
    run.SignInDemoAccount();
    const auto second = run.Run({"--input", input, "--seconds", kBound});
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_FALSE(LinesWith(second.log, "cell-1 : <color=#00FF00>Played").empty()) << second.log;
    for (const auto& token : run.Tokens()) {
        EXPECT_EQ(second.log.find(token), std::string::npos) << "a token in the app's log";
        EXPECT_EQ(run.RequestLog().find(token), std::string::npos) << "a token in the stand-in's log";
    }
}

// A game type whose scene this build does not hold, here the video lessons sent to the unbuilt
// scene "EmptyScene2": the tap ends in the "not available" handling with a log line
// naming the scene and the "not available" dialog; the home scene stays, and once the
// dialog is closed takes the next tap at once (no loading screen in front of it).
TEST(CurriculumRun, AGameSceneThatIsNotBuiltEndsTheSwitchInTheHomeScene) {
    AppRun run;
    std::string config = ReadText(std::filesystem::path(STANDIN_CONTENT) / "documents" / "config_onboarding.json");
    const std::string movie = R"("loadScenes": ["MovieGame"])";
    ASSERT_NE(config.find(movie), std::string::npos);
    config.replace(config.find(movie), movie.size(), R"("loadScenes": ["EmptyScene2"])");
    run.Override("config_onboarding", config);
    run.SignInDemoAccount();
    const std::string input =
        run.WriteFile("tap-twice.txt", std::string(kOpenFirstCell) +
                                           "+1 tap Buttons/Positive\n+1 tap GroupItem(Clone)/CellItem(Clone)\n")
            .string();
    const auto result = run.Run({"--input", input, "--seconds", kBound});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "warning Scene not available: EmptyScene2").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Dialog] System: This game is not available yet.").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +1 tap").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 1u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "LoadScene:MovieGame").empty()) << result.log;
}

// The one-click button of the home page fetches the child's personal activity of two
// video games: the first game's clip is downloaded before the video-lesson scene opens,
// the second game plays in the same scene, and the activity ends with the coins and
// the repeat popup, whose go-on button leads back to the home scene.
TEST(CurriculumRun, AOneClickActivityRunsGameAfterGameToItsReward) {
    AppRun run;
    run.SignInDemoAccount();
    // The button is tapped once the home has laid out its cells, as a child would see it.
    const std::string input = run.WriteFile("one-click.txt", "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                                                             "+0 tap CanvasNewUI/HomePagePanel/OneClickBtn\n"
                                                             "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                                             "+0 tap CanvasCoin(Clone)/RepeatPopup(Clone)/HomeNext\n")
                                  .string();
    const auto result = run.Run({"--input", input, "--seconds", kBound});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:MovieGame").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "warning Activity mode: ONE_CLICK").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, ": Event: FinishedPlaying").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "on HomeNext").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 2u) << result.log;
    const auto requests = run.Requests();
    EXPECT_TRUE(Served(requests, "GET", "/api/personal_play/"));
    EXPECT_TRUE(Served(requests, "GET", "/media/lessons/hello.mp4"));
    EXPECT_TRUE(Served(requests, "POST", "/api/reward/child"));
    // The first game's clip is kept in the one-click activity's lesson folder, which it plays from.
    EXPECT_TRUE(std::filesystem::exists(run.AppData() / "Videos" / "L1U10001Les10001" / "HELLO.mp4"));
}

// A playground story lesson of the mini-chat page: the first tap on its activity downloads
// the lesson clip into the activity's video folder, the next one plays it from there in
// the video-lesson scene, and the coins follow.
TEST(CurriculumRun, APlaygroundLessonDownloadsItsVideosBeforeItPlays) {
    AppRun run;
    run.SignInDemoAccount();
    const std::string entry = "CanvasNewUI/MiniChatPanel/ActivityGrid/Viewport/Content/ChatRoomItem(Clone)";
    const std::string input =
        run.WriteFile("playground.txt",
                      "0 wait GroupItem(Clone)/CellItem(Clone)\n"
                      "+0 tap CanvasNewUI/TabMenu/MiniChatTab\n"
                      "+2 tap CanvasNewUI/MiniChatPanel/LessonGrid/Viewport/Content/MCLessonItem(Clone)\n"
                      "+1 tap " +
                          entry + "\n+3 tap " + entry + "\n+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n")
            .string();
    const auto result = run.Run({"--input", input, "--seconds", kBound});
    ASSERT_EQ(result.status, 0) << result.log;
    const std::size_t downloaded = result.log.find("Finished download videos");
    ASSERT_NE(downloaded, std::string::npos) << result.log;
    EXPECT_LT(downloaded, result.log.find("LoadScene:MovieGame")) << result.log;
    EXPECT_EQ(LinesWith(result.log, "warning Activity mode: PLAYGROUND").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, ": Event: FinishedPlaying").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "on NextButton").size(), 1u) << result.log;
    EXPECT_TRUE(std::filesystem::exists(run.AppData() / "Videos" / "L1U1Les1Ac1" / "COLOURS.mp4"));
    // Fetched once, by the download: the lesson plays the file.
    const auto requests = run.Requests();
    EXPECT_EQ(
        std::count_if(requests.begin(), requests.end(),
                      [](const Request& r) { return r.method == "GET" && r.path == "/media/lessons/colours.mp4"; }),
        1);
}

} // namespace
} // namespace e2e
