#include "tests/e2e/AppRun.h"
#include "tests/e2e/GameRows.h"
#include "tests/e2e/PlayroomRuns.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace e2e {
namespace {

// On the default screen (1920 × 1080, the playroom's canvas laid out for 1280 × 720): the
// first cell of the open tab bar's toy list, and the middle of the drop area above the bar.
constexpr const char* kFirstToyCell = "300 158";
constexpr const char* kDropArea = "960 705";

// With the demo child's 100 jewels the child opens the shop from the playroom's tab bar, buys
// the car at 30, goes from the purchased panel to the inventory and drags the car's cell onto the
// drop area: the car stands in the room, the stand-in took one purchase and its ledger holds 70.
// A tap on the car sets it driving until it turns back at an obstacle; in remove mode the car's
// close control sends it back to the inventory, whose toy page shows the car's count again.
TEST(PlayroomShopRun, ACarBoughtInTheShopIsPlacedDrivenAndSentBackToTheInventory) {
    AppRun run;
    const std::string input = PlayroomScript(
        run, std::string("+3 tap PlayroomCanvas/ShopButton\n"
                         "+0 wait Buy{30}\n+1 tap Buy{30}\n"
                         "+0 wait ToyConfirm/Confirm/ConfirmButton\n+1 tap ToyConfirm/Confirm/ConfirmButton\n"
                         "+0 wait ToyConfirm/Purchased/CheckInventory\n+1 tap ToyConfirm/Purchased/CheckInventory\n"
                         "+0 wait ToyList/Viewport/Content/CAR\n+2 drag ") +
                 kFirstToyCell + " " + kDropArea +
                 " 0.5\n+0 wait ShopItemsServices/CAR\n"
                 "+1 tap ShopItemsServices/CAR\n+4 tap PlayroomCanvas/DeleteButton\n"
                 "+1 tap ShopItemsServices/CAR/close\n"
                 "+2 tap PlayroomCanvas/InventoryButton\n+1 tap UITab/Bar/ToyTabButton\n"
                 "+0 wait ToyList/Viewport/Content/CAR{x 1}\n+1 wait Playroom\n");
    ASSERT_EQ(Balance(run, "jewel"), 100) << run.RequestLog();
    const AppResult result = run.Run({"--seed", "1", "--input", input, "--seconds", "120"});
    ASSERT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +0 wait ShopItemsServices/CAR").size(), 1u) << result.log;
    EXPECT_EQ(LinesWith(result.log, "Inven Drop").size(), 1u) << result.log;
    EXPECT_FALSE(LinesWith(result.log, "[CarItem25D] CAR turns back at ").empty()) << result.log;
    EXPECT_EQ(LinesWith(result.log, "[Input] +0 wait ToyList/Viewport/Content/CAR{x 1}").size(), 1u) << result.log;
    EXPECT_EQ(Balance(run, "jewel"), 70) << run.RequestLog();
    int purchases = 0;
    for (const Request& request : run.Requests())
        if (request.method == "POST" && request.path == "/api/shop" && request.status == 200) ++purchases;
    EXPECT_EQ(purchases, 1) << run.RequestLog();
    EXPECT_TRUE(LinesWith(result.log, "exception ").empty()) << result.log;
}

} // namespace
} // namespace e2e
