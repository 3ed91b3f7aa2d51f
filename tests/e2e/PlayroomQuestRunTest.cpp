#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace e2e {
namespace {

using Json = nlohmann::json;

// The save record of the quest; null when the save has none.
Json Record(const Json& save, const std::string& id) {
    for (const Json& record : save.value("quests", Json::array()))
        if (record.value("id", "") == id) return record;
    return nullptr;
}

// The word cards played from the playroom, in the app process against the stand-in process: the
// home's "Playroom" cell opens the room, its quest entry the word cards, whose time runs out and
// leads back to the room, so the daily quest of the game is complete; then the parent signs out
// from the home's side menu (gate question of seed 1, its dialog confirmed), and the tracker's
// save on disk holds the progress: the word cards' quest and the first login day complete.
TEST(PlayroomQuestRun, AQuestCompletedInThePlayroomOutlivesTheSignOutInTheSave) {
    AppRun run;
    run.KeepChildGameData(Json{{"home_group_index", GroupOf("cell-7600")}}.dump());
    const std::string input =
        run.WriteFile("quest.txt", "0 tap GroupItem(Clone)/NewCellItem(Clone)[cell-7600]{Playroom}\n"
                                   "+0 wait GameController\n+2 tap PlayroomCanvas/WrackAMoleQuest\n"
                                   "+0 wait Timer\n+0 wait GameController\n+2 tap OverlayCanvas(Clone)/UniversalBack\n"
                                   "+0 wait GroupItem(Clone)/NewCellItem(Clone)\n+1 tap SideMenuBtn\n+1 tap Logout\n"
                                   "+0 wait ParentVerifyPanel/Question/Content{2 + 1 = ?}\n"
                                   "+0 tap ParentVerifyPanel/Answer\n+0 type 3\n+0 key Return\n")
            .string();
    const AppResult result = run.Run(
        {"--input", input, "--seed", "1", "--auto-dialog", "1", "--until-scene", "Onboarding", "--seconds", "300"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:WrackAMoleCard").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "LoadScene:ZereZore3V").size(), 2u) << result.log;
    std::ifstream file(run.AppData() / "Resources/Save/AllQuestSaved.json");
    const Json save = Json::parse(file, nullptr, false);
    ASSERT_TRUE(save.is_object()) << result.log;
    EXPECT_EQ(save.value("weekly_login", 0), 1);
    const Json moles = Record(save, "daily_moles");
    ASSERT_TRUE(moles.is_object()) << save.dump();
    EXPECT_TRUE(moles.value("completed", false));
    EXPECT_EQ(moles.value("count", 0), 1);
    EXPECT_TRUE(Record(save, "login_day_1").value("completed", false)) << save.dump();
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
