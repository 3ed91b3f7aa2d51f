// The competitive quiz as a child reaches it: the home page's "Quiz race" shortcut cell, the menu
// of the stand-in's competitions, a race of spoken questions answered by the child's voice, the
// result table and the menu reloaded with the child's new score.
#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace e2e {
namespace {

// The home page's shortcut cell to the competitions, in a group of its own, which the child's
// game state makes the current one.
const std::string kCompetitionCell = "cell-7500";
// The race's play button, which speaks nothing but starts the recording once the question has
// been spoken (a tap before, or while the child speaks, is dropped): tapped by its screen point,
// at the corner of it that the result table's return button does not reach, as the result table
// then covers it (a tap by its path would wait for it for ever).
const std::string kPlayButton = "1200 60";
// Taps a second apart on the play button, enough to outlast a question being spoken.
constexpr int kPlayTaps = 12;

// A sound file of the run's folder with the word said by espeak-ng's English voice over and over,
// a pause after each time, for longer than the race lasts: each recording then holds it. Said
// close together, the stand-in's recogniser hears some of them as "bread" or "and".
constexpr const char* kWordGap = "100"; // a second between the words, in tens of milliseconds
std::string Voice(const AppRun& run, const std::string& word) {
    std::string text;
    for (int round = 0; round < 60; ++round) text += word + " ";
    const auto wav = run.WriteFile(word + ".wav", "");
    EXPECT_EQ(
        RunProcess({ESPEAK_NG_BIN, "-v", "en", "-g", kWordGap, "-w", wav.string(), "--", text}, wav.string() + ".log"),
        0)
        << ReadText(wav.string() + ".log");
    return wav.string();
}

std::string TapPlay() {
    std::string taps;
    for (int tap = 0; tap < kPlayTaps; ++tap) taps += "+1 tap " + kPlayButton + "\n";
    return taps;
}

// "Colour Cup", the first competition, whose two spoken questions ask for red and blue (its
// choice question is left out): the child's voice says the word of the question on screen. The
// menu's play button draws the opponents, the race counts down, each question is answered and
// heard right, worth half the bar, and after the last one the result table saves the child's 100
// at the stand-in once; its return button reloads the menu, whose leaderboard then shows the
// child's row, and a row with 100, which no other account of the sample scores has.
TEST(CompetitionRun, ARaceFromTheHomeCellSavesTheScoreAndTheReloadedMenuShowsIt) {
    AppRun run;
    run.KeepChildGameData(nlohmann::json{{"home_group_index", GroupOf(kCompetitionCell)}}.dump());
    const std::string input =
        run.WriteFile("race.txt", "0 hear " + Voice(run, "red") + "\n" + "+0 tap GroupItem(Clone)/NewCellItem(Clone)[" +
                                      kCompetitionCell +
                                      "]{Quiz race}\n+0 wait QuizMenuCanvas/Leaderboard/Row(Clone)\n"
                                      "+1 tap QuizMenuCanvas/PlayButton\n+0 wait Cards/PlayerCard/Rank{1}\n" +
                                      TapPlay() + "+0 wait Cards/PlayerCard/Rank{2}\n+0 hear " + Voice(run, "blue") +
                                      "\n" + TapPlay() +
                                      "+0 wait ResultPanel/ReturnButton\n+1 tap ResultPanel/ReturnButton\n"
                                      "+0 wait QuizMenuCanvas/Leaderboard/Row(Clone){Demo}\n"
                                      "+0 wait QuizMenuCanvas/Leaderboard/Row(Clone){100}\n+1 quit\n")
            .string();
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << "the script did not reach its end\n"
                                                                   << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:QuizMenuCompetitive2").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "Percent of same word 1.000000").size(), 2u) << result.log;
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;

    std::size_t saves = 0;
    for (const Request& request : run.Requests())
        saves += request.path == "/api/competition/add_score" && request.status == 200 ? 1 : 0;
    EXPECT_EQ(saves, 1u) << run.RequestLog();
    httplib::Client standin("127.0.0.1", run.Port());
    const auto kept = standin.Get("/api/competition/get_score?id=comp-colours",
                                  httplib::Headers{{"Authorization", run.Tokens().at(0)}});
    ASSERT_TRUE(kept);
    const nlohmann::json entries = nlohmann::json::parse(kept->body);
    ASSERT_EQ(entries.size(), 5u) << kept->body;
    EXPECT_EQ(entries.back().value("score", -1), 100) << kept->body;
}

} // namespace
} // namespace e2e
