#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace e2e {
namespace {

using Json = nlohmann::json;

Json Save(const AppRun& run) {
    std::ifstream file(run.AppData() / "Resources/Save/AllQuestSaved.json");
    return Json::parse(file, nullptr, false);
}

bool Claimed(const Json& save, const std::string& id) {
    for (const Json& record : save.value("quests", Json::array()))
        if (record.value("id", "") == id) return record.value("claimed", false);
    return false;
}

// The day's quests in the playroom, in the app process against the stand-in process, entered
// from the home's "Playroom" cell with the demo child's 100 jewels: the first start of the day
// opens the login calendar by itself, whose first day pays 5; buying the car at 30 in the shop (and going on to the inventory, whose tab bar is closed)
// does the daily shopping quest, claimed from the daily list for its 20 points; the step of 20
// points pays 2 through the reward pop-up. A second start the same day opens no calendar (the
// back button is free) and pays nothing again: every claim is kept in the save.
TEST(PlayroomDailyRun, TheDaysPresentAQuestAndItsStepAreClaimedOnceAndKept) {
    AppRun run;
    const std::string steps =
        "+1 wait DailyLogin/Board/Day1\n+1 tap DailyLogin/Board/Day1\n"
        "+3 tap PlayroomCanvas/ShopButton\n+0 wait Buy{30}\n+1 tap Buy{30}\n"
        "+0 wait ToyConfirm/Confirm/ConfirmButton\n+1 tap ToyConfirm/Confirm/ConfirmButton\n"
        "+0 wait ToyConfirm/Purchased/CheckInventory\n+1 tap ToyConfirm/Purchased/CheckInventory\n"
        "+0 wait ToyList/Viewport/Content/CAR\n+1 tap CloseTab\n"
        "+2 tap InterfaceControl/QuestButton\n+0 wait DailyQuestItem(Clone)/Claim\n"
        "+2 tap DailyQuestItem(Clone)/Claim\n+1 tap RewardStep(Clone)/Claim\n"
        "+0 wait PopupReward/Board/Claim\n+2 tap PopupReward/Board/Claim\n+3 wait Playroom\n";
    const std::string input = PlayroomScript(run, steps, Json::object(), kPlayroomBackHome, "");
    ASSERT_EQ(Balance(run, "jewel"), 100) << run.RequestLog();
    const AppResult first = run.Run({"--seed", "1", "--input", input, "--seconds", "150"});
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_EQ(LinesWith(first.log, "[Input] +1 quit").size(), 1u) << first.log;
    EXPECT_EQ(Balance(run, "jewel"), 100 + 5 - 30 + 2) << run.RequestLog();
    Json save = Save(run);
    ASSERT_TRUE(save.is_object()) << first.log;
    EXPECT_TRUE(Claimed(save, "login_day_1")) << save.dump();
    EXPECT_TRUE(Claimed(save, "daily_buy")) << save.dump();
    EXPECT_EQ(save.value("daily_point", 0), 20);
    EXPECT_TRUE(save["daily_progresses"][0].value("claimed", false)) << save.dump();
    EXPECT_FALSE(save["daily_progresses"][1].value("claimed", true)) << save.dump();

    const AppResult second =
        run.Run({"--seed", "1", "--input",
                 PlayroomScript(run, "+2 wait Playroom\n", Json::object(), kPlayroomBackHome, ""), "--seconds", "60"});
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(LinesWith(second.log, "[Input] +1 quit").size(), 1u) << second.log;
    EXPECT_EQ(Balance(run, "jewel"), 77) << run.RequestLog();
    save = Save(run);
    EXPECT_TRUE(Claimed(save, "login_day_1") && Claimed(save, "daily_buy")) << save.dump();
    EXPECT_EQ(save.value("daily_point", 0), 20);
    EXPECT_TRUE(LinesWith(first.log + second.log, "exception ").empty()) << first.log << second.log;
}

} // namespace
} // namespace e2e
