#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"
#include "tests/e2e/SpokenScript.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace e2e {
namespace {

using Json = nlohmann::json;

const std::string kNo = "+0 wait LuckyWheelCanvas/YesNoPanel/NoButton\n+0 tap LuckyWheelCanvas/YesNoPanel/NoButton\n";
const std::string kYes =
    "+0 wait LuckyWheelCanvas/YesNoPanel/YesButton\n+0 tap LuckyWheelCanvas/YesNoPanel/YesButton\n";
const std::string kSpin = "+0 wait LuckyWheelCanvas/Spinner/Finger\n+0 tap LuckyWheelCanvas/Spinner\n";

// The lucky wheel from the playroom's quest entry, in the app process against the stand-in
// process: the daily quest "Spin the wheel" opens it; three rounds as the seed draws them are
// played by taps and the child's voice ("This is a green" on bird's segment answered No, right;
// "This is a dog" on cat's answered Yes, wrong; then, after two yes/no questions, dog's asked and
// said); its end leads back to the room with Dovo's Fun raised by half, the quest counted in the
// save and a reward request for each of the two right answers.
TEST(PlayroomWheelRun, TheWheelQuestPlaysTheWheelAndLeadsBackToTheRoom) {
    AppRun run;
    SpokenScript voice(run);
    const std::string steps = voice.Spoken("+1 tap PlayroomCanvas/LuckyWheelQuest\n" + kSpin + kNo + kSpin + kYes +
                                           kSpin + "+0 answer dog.\n" + "+0 wait GameController\n");
    const std::string input = PlayroomScript(run, steps, {{"needProgress", EmptyNeeds()}});
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +1 quit").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:LuckyWheel").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "EndGame").size(), 1u) << result.log;
    const auto requests = run.Requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const Request& r) { return r.method == "POST" && r.path == "/api/reward/child"; }),
              2)
        << run.RequestLog();

    const auto saved = engine::Files::ReadText(run.AppData() / "Resources/Save/AllQuestSaved.json");
    ASSERT_TRUE(saved);
    const Json save = Json::parse(*saved, nullptr, false);
    const auto quests = save.value("quests", Json::array());
    const auto wheel =
        std::find_if(quests.begin(), quests.end(), [](const Json& q) { return q.value("id", "") == "daily_wheel"; });
    ASSERT_NE(wheel, quests.end()) << *saved;
    EXPECT_EQ(wheel->value("count", 0), 1);

    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    ASSERT_TRUE(kept);
    const Json data = Json::parse(kept->body, nullptr, false);
    ExpectFunRaisedByHalf(data["needProgress"]["characters"]["Dovo"][3]["_value"]);
}

} // namespace
} // namespace e2e
