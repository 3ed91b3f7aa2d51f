#include "tests/e2e/AppRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace e2e {
namespace {

// The tap on the home cell "cell-4", which shares the home page's shuffled pages with "cell-2".
constexpr const char* kTapCell = "+1 tap CellItem(Clone)[cell-4]";
// Once the page's cells have played in, a drag along the home page that brings both of those
// pages into view, whichever of the two comes first.
constexpr const char* kScroll = "0 wait GroupItem(Clone)/CellItem(Clone)\n+2 drag 1500 300 600 300 1\n";

// Where the home page laid "cell-4" out in a run with the seed, as the tap on it logs it
// ("at (x, y) on <object>"): the x of its centre on the screen, NaN when the tap is not in the
// log. The run is stopped once the tap is in the log. Each run starts on an emptied app data
// folder, as the first run on a device.
float PlaceOfTheCell(AppRun& run, const char* seed) {
    run.ForgetAppData();
    run.SignInDemoAccount();
    const std::string input = run.WriteFile("tap-cell.txt", kScroll + std::string(kTapCell) + "\n").string();
    const std::string tapped = std::string("[Input] ") + kTapCell + " at (";
    const auto result = run.Run({"--seed", seed, "--input", input, "--seconds", "60"}, [&](const std::string& log) {
        const std::size_t line = log.find(tapped);
        return line == std::string::npos || log.find('\n', line) == std::string::npos;
    });
    const auto lines = LinesWith(result.log, tapped);
    EXPECT_EQ(lines.size(), 1u) << result.log;
    return lines.empty() ? std::nanf("") : std::stof(lines.front().substr(lines.front().find(" at (") + 5));
}

// One seed lays the home page's shuffled pages out alike run after run; another seed lays them
// out otherwise. The drag before the tap leaves the page within a few pixels of one place each run
// (how far it scrolls varies a little with the frame the cells' play-in ends on); the other seed
// puts the cell a whole page, about 900 pixels, away.
TEST(SeedRun, OneSeedLaysTheHomePageOutAlikeAndAnotherOtherwise) {
    AppRun run;
    const float first = PlaceOfTheCell(run, "1");
    ASSERT_FALSE(std::isnan(first));
    EXPECT_NEAR(PlaceOfTheCell(run, "1"), first, 50.0f);
    EXPECT_GT(std::abs(PlaceOfTheCell(run, "3") - first), 600.0f);
}

} // namespace
} // namespace e2e
