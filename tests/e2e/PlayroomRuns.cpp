/*
 * Turns a test's room steps into a full input script from the home page and back, and prepares or
 * reads the state around the run. Building a script also stores the child's game data and the tour
 * preference, so it comes before the app starts. The needs builders feed that game data; the
 * balance and Fun checks read results.
 */
#include "tests/e2e/PlayroomRuns.h"

#include "tests/e2e/GameRows.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace e2e {

std::string PlayroomScript(AppRun& run, const std::string& steps) {
    return PlayroomScript(run, steps, nlohmann::json::object());
}

// `opening`, `steps` and `exit` are joined unchanged, so each must end its last line with a
// newline. A "home_group_index" in `gameData` is overwritten.
std::string PlayroomScript(AppRun& run, const std::string& steps, nlohmann::json gameData, const std::string& exit,
                           const std::string& opening) {
    const std::string cell = "cell-7600";
    gameData["home_group_index"] = GroupOf(cell);
    run.KeepChildGameData(gameData.dump());
    SkipPlayroomTour(run);
    return run
        .WriteFile("playroom.txt", "0 tap GroupItem(Clone)/NewCellItem(Clone)[" + cell +
                                       "]{Playroom}\n+0 wait GameController\n" + opening + steps + exit +
                                       "+0 wait GroupItem(Clone)/NewCellItem(Clone)\n+1 quit\n")
        .string();
}

void SkipPlayroomTour(const AppRun& run) { run.Preference("ZereZore3VTutorial", "true"); }

int Balance(AppRun& run, const std::string& name) {
    httplib::Client standin("127.0.0.1", run.Port());
    auto answer = standin.Get("/api/reward/child", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    if (!answer) return -1;
    // A malformed body parses to a discarded value instead of throwing; is_object() skips it,
    // giving -1.
    for (const auto& entry : nlohmann::json::parse(answer->body, nullptr, false))
        if (entry.is_object() && entry.value("name", "") == name) return entry.value("amount", -1);
    return -1;
}

namespace {

// One need of a saved character at the value, stamped now and not draining.
nlohmann::json StillNeed(int value) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return {{"_value", value}, {"_timestamp", std::to_string(now)}, {"_valueMax", 100}, {"_fillSpeed", 0}};
}

} // namespace

nlohmann::json EmptyNeeds(const std::string& character) {
    const nlohmann::json need = StillNeed(0);
    return {{"characters", {{character, nlohmann::json::array({need, need, need, need, need})}}}};
}

// Unlike EmptyNeeds, the result includes the "needProgress" key. For need 3 at 40 the values are
// 100, 100, 100, 40, 100.
nlohmann::json NeedsFullBut(int need, int value, const std::string& character) {
    nlohmann::json needs = nlohmann::json::array();
    for (int index = 0; index < 5; ++index) needs.push_back(StillNeed(index == need ? value : 100));
    return {{"needProgress", {{"characters", {{character, needs}}}}}};
}

// A failed ASSERT leaves only this function; the calling test continues.
void ExpectFunRaisedByHalf(const nlohmann::json& value) {
    ASSERT_TRUE(value.is_number_integer()) << value;
    EXPECT_LE(value.get<int>(), 50);
    EXPECT_GE(value.get<int>(), 45);
}

} // namespace e2e
