#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace e2e {
namespace {

// The first cell of the first home group: the video lesson "Watch: Hello" of two clips.
constexpr const char* kOpenFirstCell = "# the first cell of the home page\n0 tap GroupItem(Clone)/CellItem(Clone)\n";
const std::string kBound = "30";

bool Served(const std::vector<Request>& requests, const std::string& method, const std::string& path) {
    return std::any_of(requests.begin(), requests.end(),
                       [&](const Request& r) { return r.method == method && r.path == path && r.status == 200; });
}

// The demo child taps the first home cell, a video lesson: its clips and their subtitles
// come from the stand-in, both clips play to their end, and the played cell reaches the
// stand-in's store. A second run, signed in afresh on an emptied app data folder, shows
// the cell played.
TEST(CurriculumRun, AVideoLessonOpenedFromAHomeCellPlaysAndStaysCompleted) {
    AppRun run;
    run.SignInDemoAccount();
    const std::string input = run.WriteFile("open-first-cell.txt", kOpenFirstCell).string();
    const auto first = run.Run({"--input", input, "--seconds", kBound});
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_EQ(LinesWith(first.log, "info cell-1 : ").size(), 1u) << first.log;
    EXPECT_FALSE(LinesWith(first.log, "cell-1 : <color=#FF0000>Not Played").empty()) << first.log;
    EXPECT_FALSE(LinesWith(first.log, "LoadScene:MovieGame").empty()) << first.log;
    EXPECT_EQ(LinesWith(first.log, ": Event: FinishedPlaying").size(), 2u) << first.log;
    EXPECT_TRUE(LinesWith(first.log, "cannot load subtitles").empty()) << first.log;
    EXPECT_TRUE(LinesWith(first.log, "has no game").empty()) << first.log;

    const auto requests = run.Requests();
    for (const char* path : {"/media/clips/hello.mp4", "/media/clips/goodbye.mp4", "/subtitles/hello.srt",
                             "/subtitles/goodbye.srt", "/api/subtitle_video_localization/videoURIWithLanguageList/"})
        EXPECT_TRUE(Served(requests, "GET", path)) << path;
    EXPECT_TRUE(Served(requests, "POST", "/api/childgamedata"));
    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    ASSERT_TRUE(kept);
    EXPECT_EQ(nlohmann::json::parse(kept->body, nullptr, false).value("played_home_cell_datas", nlohmann::json()),
              nlohmann::json::array({"cell-1"}))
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

} // namespace
} // namespace e2e
