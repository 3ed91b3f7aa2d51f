#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

using Json = nlohmann::json;

std::string Repeat(const std::string& steps, int times) {
    std::string script;
    for (int time = 0; time < times; ++time) script += steps;
    return script;
}

// The count of the quest in the app's save.
int QuestCount(AppRun& run, const std::string& id) {
    const auto saved = engine::Files::ReadText(run.AppData() / "Resources/Save/AllQuestSaved.json");
    if (!saved) return -1;
    const Json save = Json::parse(*saved, nullptr, false);
    const auto quests = save.value("quests", Json::array());
    const auto quest =
        std::find_if(quests.begin(), quests.end(), [&](const Json& q) { return q.value("id", "") == id; });
    return quest == quests.end() ? 0 : quest->value("count", 0);
}

// Dovo's Fun need as the stand-in keeps it.
Json KeptFun(AppRun& run) {
    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    if (!kept) return Json();
    return Json::parse(kept->body, nullptr, false)["needProgress"]["characters"]["Dovo"][3]["_value"];
}

std::size_t Rewards(AppRun& run) {
    const auto requests = run.Requests();
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), [](const Request& r) {
        return r.method == "POST" && r.path == "/api/reward/child";
    }));
}

// The flash cards from the room's daily quest "Flash cards", in the app process against the
// stand-in process: the first card tapped every 3 s through the minute of play, right as the seed
// deals; the coin screen's next button leads back to the room with Dovo's Fun raised by half, the
// quest counted for the right answers and their jewels credited.
TEST(PlayroomGamesRun, TheFlashCardQuestPlaysTheCardsAndLeadsBackToTheRoom) {
    AppRun run;
    const std::string steps =
        "+2 tap PlayroomCanvas/FlashCardQuest\n+0 wait FlashCardCanvas(Clone)/Cards/Card0/Finger\n" +
        Repeat("+3 tap FlashCardCanvas(Clone)/Cards/Card0\n", 21) +
        "+0 wait CanvasCoin(Clone)/PanelCoin/NextButton\n"
        "+0 tap CanvasCoin(Clone)/PanelCoin/NextButton\n+0 wait GameController\n";
    const std::string input = PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:FlashCardGame").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "DownLoad Finish").size(), 1u) << result.log;
    EXPECT_EQ(Rewards(run), 1u) << run.RequestLog();
    EXPECT_EQ(QuestCount(run, "daily_flash_card"), 1);
    ExpectFunRaisedByHalf(KeptFun(run));
}

// The dice on the screen of the run (1920 x 1080), tapped once its hint shows: under the start
// view on the first roll, under the top-down view from then on.
const std::string kFirstRoll = "+0 wait SnakeLadderCanvas/Hand\n+0.5 tap 960 313\n";
const std::string kLaterRoll = "+0 wait SnakeLadderCanvas/Hand\n+0.5 tap 960 133\n";

// Snakes and ladders from the room's daily quest "Snakes and ladders", in the app process against
// the stand-in process: the dice tapped through the engine's input on each of the child's eleven
// turns (the bot rolls by itself) as the seed plays them out, to the child's win; the end leads
// back to the room with a coin's jewels on the way and the win's credited, Dovo's Fun raised by half, the quest left as it
// was (the ordinary edition reports no board game) and the finished game kept.
TEST(PlayroomGamesRun, TheBoardGameQuestPlaysToTheEndAndLeadsBackToTheRoom) {
    AppRun run;
    const std::string steps =
        "+1 tap PlayroomCanvas/SnakeLadderQuest\n" + kFirstRoll + Repeat(kLaterRoll, 10) + "+0 wait GameController\n";
    const std::string input = PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "400"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:SnakeLadder").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[TTS] Speak 'Great job!'").size(), 1u) << result.log;
    EXPECT_EQ(Rewards(run), 2u) << run.RequestLog();
    ExpectFunRaisedByHalf(KeptFun(run));
    EXPECT_EQ(QuestCount(run, "daily_snake_ladder"), 0);
    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    ASSERT_TRUE(kept);
    EXPECT_EQ(Json::parse(kept->body, nullptr, false)["boardGame"].value("completed_plays", 0), 1) << kept->body;
}

} // namespace
} // namespace e2e
