#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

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
// leads back to the room, so the daily quest of the game is complete. The next run signs the
// parent out from the home's side menu (the gate's first question of seed 1, its dialog
// confirmed): the sign-out empties the save folder, the tracker the home started is destroyed
// and writes its save again, which holds the progress: the word cards' quest and the first
// login day complete.
TEST(PlayroomQuestRun, AQuestCompletedInThePlayroomOutlivesTheSignOutInTheSave) {
    AppRun run;
    const std::string play =
        PlayroomScript(run, "+2 tap PlayroomCanvas/WrackAMoleQuest\n+0 wait Timer\n+0 wait GameController\n");
    const AppResult played = run.Run({"--input", play, "--seconds", "300"});
    ASSERT_EQ(played.status, 0) << played.log;
    EXPECT_EQ(LinesWith(played.log, "LoadScene:WrackAMoleCard").size(), 1u) << played.log;
    EXPECT_EQ(LinesWith(played.log, "LoadScene:ZereZore3V").size(), 2u) << played.log;

    const std::string signOut =
        run.WriteFile("signout.txt", "0 wait GroupItem(Clone)/NewCellItem(Clone)\n+1 tap SideMenuBtn\n+1 tap Logout\n"
                                     "+0 wait ParentVerifyPanel/Question/Content{2 + 1 = ?}\n"
                                     "+0 tap ParentVerifyPanel/Answer\n+0 type 3\n+0 key Return\n")
            .string();
    const AppResult result = run.Run(
        {"--input", signOut, "--seed", "1", "--auto-dialog", "1", "--until-scene", "Onboarding", "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    std::ifstream file(run.AppData() / "Resources/Save/AllQuestSaved.json");
    const Json save = Json::parse(file, nullptr, false);
    ASSERT_TRUE(save.is_object()) << played.log << result.log;
    EXPECT_EQ(save.value("weekly_login", 0), 1);
    const Json moles = Record(save, "daily_moles");
    ASSERT_TRUE(moles.is_object()) << save.dump();
    EXPECT_TRUE(moles.value("completed", false));
    EXPECT_EQ(moles.value("count", 0), 1);
    EXPECT_TRUE(Record(save, "login_day_1").value("completed", false)) << save.dump();
    EXPECT_TRUE(LinesWith(played.log + result.log, "exception ").empty()) << played.log << result.log;
}

} // namespace
} // namespace e2e
