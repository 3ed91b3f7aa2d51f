#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace e2e {
namespace {

// A seed with which the phone of the first call rings.
constexpr const char* kRingingSeed = "2";
constexpr const char* kSentence = "Hello my friend.";
constexpr const char* kRow = "PlayroomCanvas/InstantChatPanel/Scroll/Viewport/Content/MessageRow(Clone)";

// The one child's folder of chat histories.
std::filesystem::path HistoryFolder(const AppRun& run) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(run.AppData() / "Resources/Save/playroom", error))
        if (entry.is_directory()) return entry.path();
    return {};
}

// A phone call with the selected character, in the app process against the stand-in process:
// the home's "Playroom" cell opens the room, the speak button rings the phone (seeded), the
// character puts on headphones and greets the child; the child's sentence, spoken by espeak-ng
// into the microphone, is recognised by the stand-in and written into the history with its
// recording; "next" sends it, the reply is spoken and written and pays a coin; fifteen seconds
// of silence end the call with the time-up line. The next visit's call shows the history.
TEST(PlayroomCallRun, ACallRecordsTheTalkPaysACoinTimesOutAndIsShownAtTheNextVisit) {
    AppRun run;
    const std::string sentence = Voice(run, "sentence.wav", "Hello my friend");
    const std::string row = std::string(kRow) + "{" + kSentence + "}";
    const std::string steps = "+3 tap PlayroomCanvas/SpeakButton\n+0 answer " + sentence + "\n+0 wait " + row +
                              "\n+1 tap PlayroomCanvas/InstantChatPanel/Next\n+30 wait Playroom\n";
    const std::string nextVisit = std::string(kPlayroomBackHome) +
                                  "+0 wait GroupItem(Clone)/NewCellItem(Clone)\n"
                                  "+1 tap GroupItem(Clone)/NewCellItem(Clone)[cell-7600]{Playroom}\n"
                                  "+0 wait GameController\n+3 tap PlayroomCanvas/SpeakButton\n+0 wait " +
                                  row + "\n+1 wait Playroom\n" + kPlayroomBackHome;
    const AppResult result =
        run.Run({"--seed", kRingingSeed, "--input", PlayroomScript(run, steps, nlohmann::json::object(), nextVisit),
                 "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 wait Playroom").size(), 1u)
        << "the next visit shows the line" << result.log;
    const auto received = LinesWith(result.log, "[InstantChatAiController] the call is received");
    ASSERT_EQ(received.size(), 2u) << result.log;
    EXPECT_NE(received[0].find("after ringing"), std::string::npos) << received[0];
    EXPECT_EQ(LinesWith(result.log, "[InstantChatAiController] headphones on Dovo").size(),
              received[1].find("after ringing") == std::string::npos ? 1u : 2u)
        << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'Time is up! Let us talk again soon. Bye bye!'").size(), 1u)
        << result.log;
    EXPECT_EQ(run.Served("POST", "/api/ai/chat"), 1) << run.RequestLog();
    // The call's coin reward is its 2 jewels, paid once. The selected character walks the room
    // meanwhile, and each of the day's coins it comes across pays 1 jewel more.
    const long rewards = run.Served("POST", "/api/reward/child");
    ASSERT_GE(rewards, 1) << result.log << run.RequestLog();
    EXPECT_EQ(Balance(run, "jewel"), 100 + 2 + static_cast<int>(rewards - 1)) << result.log << run.RequestLog();

    // The history as the first call left it and the second one added its greeting to.
    const std::filesystem::path folder = HistoryFolder(run);
    std::ifstream file(folder / "MessageHistory.json");
    const nlohmann::json history = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(history.is_array()) << folder;
    std::vector<nlohmann::json> lines;
    for (const auto& entry : history)
        if (entry.value("text", nlohmann::json()).is_string()) lines.push_back(entry);
    const auto child = std::find_if(lines.begin(), lines.end(),
                                    [](const nlohmann::json& line) { return line.value("text", "") == kSentence; });
    ASSERT_NE(child, lines.end()) << history.dump(1);
    EXPECT_TRUE(child->at("sender").is_null() || child->at("sender") == "") << child->dump();
    ASSERT_TRUE(child->at("voiceID").is_string()) << child->dump();
    EXPECT_GT(std::filesystem::file_size(folder / (child->at("voiceID").get<std::string>() + ".wav")), 44u);
    ASSERT_NE(child, lines.begin());
    EXPECT_EQ((child - 1)->value("sender", ""), "Dovo") << "the greeting";
    ASSERT_GE(lines.end() - child, 4) << history.dump(1);
    EXPECT_EQ((child + 1)->value("sender", ""), "Dovo") << "the reply";
    EXPECT_EQ((child + 2)->value("text", ""), "Time is up! Let us talk again soon. Bye bye!");
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
