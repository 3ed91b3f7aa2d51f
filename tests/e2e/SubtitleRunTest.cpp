// The subtitle-language menu of a lesson video in the app process against the stand-in
// process: the demo child opens the video lesson "Watch: Hello" from its home cell, opens the
// menu with the subtitle button and switches the subtitles to the interface language; the
// first clip's cues, written with font-colour and underline markup, show cleaned on the line.
#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

constexpr const char* kScript = "0 tap GroupItem(Clone)/CellItem(Clone)[cell-1]\n"
                                "+0 tap SubtitleCanvas/SubtitleButton\n"
                                "+0.2 tap SubtitleCanvas/LanguageMenu/Other\n"
                                "+0 wait CanvasCoin(Clone)/PanelCoin/NextButton\n"
                                "+0 quit\n";

TEST(SubtitleRun, ALessonVideoShowsItsCuesCleanedInTheLanguageChosenInTheMenu) {
    AppRun run;
    run.SignInDemoAccount();
    const AppResult result = run.Run({"--input", run.WriteFile("subtitles.txt", kScript).string(), "--seconds", "60"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +0 quit").size(), 1u) << result.log;

    // The choice asks for the subtitles again in the interface language.
    const std::size_t chosen = result.log.find("[Input] +0.2 tap SubtitleCanvas/LanguageMenu/Other");
    ASSERT_NE(chosen, std::string::npos) << result.log;
    const auto sent = SentRequests(result.log.substr(chosen));
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const auto& request) {
        return request.second.find("videoURIWithLanguageList") != std::string::npos &&
               request.second.find("language=English") != std::string::npos;
    })) << result.log;

    const std::string shown = result.log.substr(chosen);
    EXPECT_FALSE(LinesWith(shown, "[SubControlTxt] <color=#FF8800>Hello!</color> Hello!").empty()) << result.log;
    EXPECT_FALSE(LinesWith(shown, "[SubControlTxt] How are").empty()) << result.log;
    for (const std::string& line : LinesWith(result.log, "[SubControlTxt]"))
        EXPECT_TRUE(line.find("<font") == std::string::npos && line.find("<u>") == std::string::npos) << line;
}

} // namespace
} // namespace e2e
