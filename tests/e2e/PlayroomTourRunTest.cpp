#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace e2e {
namespace {

// Pira tired (Energy at 30 %, the rest full, not draining): the tour's bubble quest sends it to
// the bed, which a tap then gives it.
nlohmann::json TiredPira() { return NeedsFullBut(2, 30, "Pira")["needProgress"]; }

constexpr const char* kTour = "+0 wait TourCanvas/Step1/Step1Mask\n"
                              "+1 tap DailyLogin/Board/Close\n"
                              "+1 tap TourCanvas/Step1/Step1Mask\n"
                              "+0 wait TourCanvas/Step2/DragArea\n"
                              "+1 drag 900 500 700 520 0.5\n"
                              "+0 tap TourCanvas/Step2/ZoomButton\n"
                              "+2 tap TourCanvas/Step2/ZoomButton\n"
                              "+0 tap TourCanvas/Step3/BubbleQuest\n"
                              "+2 tap RoomGeometry/Bed\n"
                              "+0 tap TourCanvas/Step5/ShopButton\n"
                              "+0 tap TourCanvas/Step5/ShopPanel/Close\n"
                              "+0 tap TourCanvas/Step6/InventoryButton\n"
                              // On the default screen (1920 × 1080): from the inventory's item to the room above it.
                              "+1 drag 465 188 960 700 0.5\n"
                              "+0 tap TourCanvas/Step7/RemoveButton\n"
                              "+0 tap TourCanvas/Step7/CloseItem\n"
                              "+0 tap TourCanvas/Step4/QuestButton\n"
                              "+0 wait TourCanvas/Step4/PanelText\n"
                              "+0 tap NewUIDaily/Board/Close\n";

// The first entry through the home's playroom cell runs the tour by taps and drags, step by step
// in its order, to its end in the playroom with the tour marked as seen; the next entry opens the
// playroom at once.
TEST(PlayroomTourRun, TheFirstEntryRunsTheTourToThePlayroomAndTheNextOpensTheRoom) {
    AppRun run;
    run.KeepChildGameData(
        nlohmann::json{{"home_group_index", GroupOf("cell-7600")}, {"needProgress", TiredPira()}}.dump());
    const std::string entry = "0 tap GroupItem(Clone)/NewCellItem(Clone)[cell-7600]{Playroom}\n";
    const std::string first = run.WriteFile("tour.txt", entry + kTour + "+0 wait Playroom\n+4 quit\n").string();
    const AppResult toured = run.Run({"--input", first, "--seconds", "150"});
    ASSERT_EQ(toured.status, 0) << toured.log;
    ASSERT_EQ(LinesWith(toured.log, "[Input] +4 quit").size(), 1u) << toured.log;
    std::vector<std::string> steps;
    for (const std::string& line : LinesWith(toured.log, "[Zerezore3VTutorial] step "))
        steps.push_back(line.substr(line.find("step ")));
    EXPECT_EQ(steps, (std::vector<std::string>{"step 1", "step 2", "step 3", "step 5", "step 6", "step 7", "step 4"}))
        << toured.log;
    EXPECT_EQ(LinesWith(toured.log, "[Zerezore3VTutorial] done, opens ZereZore3V").size(), 1u) << toured.log;
    EXPECT_EQ(run.PreferenceValue("ZereZore3VTutorial"), "true");

    const std::string again = run.WriteFile("again.txt", entry + "+0 wait GameController\n+3 quit\n").string();
    const AppResult direct = run.Run({"--input", again, "--seconds", "60"});
    ASSERT_EQ(direct.status, 0) << direct.log;
    EXPECT_FALSE(LinesWith(direct.log, "LoadScene:ZereZore3V").empty()) << direct.log;
    EXPECT_TRUE(LinesWith(direct.log, "[Zerezore3VTutorial]").empty()) << direct.log;
}

} // namespace
} // namespace e2e
