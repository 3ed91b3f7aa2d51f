#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace e2e {
namespace {

// On the default screen, as the shop's run takes them: the first cell of the open tab bar's toy
// list, and the middle of the drop area above the bar.
constexpr const char* kFirstToyCell = "300 158";
constexpr const char* kDropArea = "960 705";
// A point of the screen (pixels, origin bottom left) where the background shows beyond the
// room's left wall.
constexpr struct { int x, y; } kBeyondTheWall{30, 390};
constexpr const char* kExitByPauseMenu = "+2 tap OverlayCanvas(Clone)/UniversalPause/PauseBtn\n"
                                         "+1 tap OverlayCanvas(Clone)/UniversalPause/MenuPanel/ExitBtn\n";

constexpr const char* kSavedPositions = "Resources/Save/@username/Script/ZereZore3V_ItemPosition.json";

// The positions the room saved last, as the app keeps them in its save folder.
nlohmann::json SavedPositions(const AppRun& run) {
    return nlohmann::json::parse(ReadText(run.AppData() / kSavedPositions), nullptr, false);
}

nlohmann::json KeptGameData(AppRun& run) {
    httplib::Client standin("127.0.0.1", run.Port());
    auto kept = standin.Get("/api/childgamedata", httplib::Headers{{"Authorization", run.Tokens().at(1)}});
    return kept ? nlohmann::json::parse(kept->body, nullptr, false) : nlohmann::json();
}

// In the room the child opens the room panel from the interface, picks the meadow (slot 1) and
// confirms it, buys the car and puts it on the floor, and leaves through the pause menu. The
// stand-in keeps slot 1 in the child's game data. On the next visit the room opens on the meadow
// and the car stands where the child left it.
TEST(PlayroomBackgroundRun, TheChosenBackgroundAndAPlacedCarAreBackOnTheNextVisit) {
    AppRun run;
    const std::string first = PlayroomScript(
        run,
        std::string("+2 tap PlayroomCanvas/InterfaceControl/BottomPanel/RoomButton\n"
                    "+1 tap RoomPanel(Clone)/RoomCanvas/Board/Content/ItemRoom-2\n"
                    "+1 tap RoomPanel(Clone)/ConfirmPanel/ConfirmButton\n"
                    "+2 tap PlayroomCanvas/ShopButton\n"
                    "+0 wait Buy{30}\n+1 tap Buy{30}\n"
                    "+0 wait ToyConfirm/Confirm/ConfirmButton\n+1 tap ToyConfirm/Confirm/ConfirmButton\n"
                    "+0 wait ToyConfirm/Purchased/CheckInventory\n+1 tap ToyConfirm/Purchased/CheckInventory\n"
                    "+0 wait ToyList/Viewport/Content/CAR\n+2 drag ") +
            kFirstToyCell + " " + kDropArea + " 0.5\n+0 wait ShopItemsServices/CAR\n+3 wait Playroom\n",
        nlohmann::json::object(), kExitByPauseMenu);
    const AppResult chosen = run.Run({"--seed", "1", "--input", first, "--seconds", "120"});
    ASSERT_EQ(chosen.status, 0) << chosen.log;
    EXPECT_EQ(LinesWith(chosen.log, "!!!playRoom.CurrentBackgroundSlot: 1:choiceSlot1").size(), 1u) << chosen.log;
    EXPECT_EQ(KeptGameData(run)["currentBgSelect"], 1) << run.RequestLog();
    const nlohmann::json left = SavedPositions(run);
    ASSERT_TRUE(left.is_array() && left.size() == 1u) << left.dump();
    EXPECT_EQ(left[0]["itemName"], "CAR");

    // The next start signs the child in again, with the game data the stand-in keeps. This time the
    // child leaves by the back arrow, which saves the positions again.
    run.SignInDemoAccount();
    const std::filesystem::path saved = run.AppData() / kSavedPositions;
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(saved, longAgo);
    const std::string next =
        run.WriteFile("next.txt", std::string("0 tap GroupItem(Clone)/NewCellItem(Clone)[cell-7600]{Playroom}\n"
                                              "+0 wait GameController\n") +
                                      kCloseLoginCalendar + "+0 wait ShopItemsServices/CAR\n+3 wait Playroom\n" +
                                      "+2 tap OverlayCanvas(Clone)/UniversalBack\n"
                                      "+0 wait GroupItem(Clone)/NewCellItem(Clone)\n+1 quit\n")
            .string();
    const AppResult back = run.Run({"--seed", "1", "--input", next, "--seconds", "120"});
    ASSERT_EQ(back.status, 0) << back.log;
    EXPECT_EQ(LinesWith(back.log, "!!!playRoom.CurrentBackgroundSlot: 1:choiceSlot1").size(), 1u) << back.log;
    EXPECT_EQ(LinesWith(back.log, "[Input] +0 wait ShopItemsServices/CAR").size(), 1u) << back.log;
    EXPECT_GT(std::filesystem::last_write_time(saved), longAgo);
    const nlohmann::json again = SavedPositions(run);
    ASSERT_TRUE(again.is_array() && again.size() == 1u) << again.dump();
    EXPECT_EQ(again[0]["itemName"], "CAR");
    for (const char* axis : {"positionX", "positionZ"})
        EXPECT_NEAR(again[0][axis].get<double>(), left[0][axis].get<double>(), 0.05) << axis;

    // The meadow is what the room shows beyond its walls: at the screen's left edge, between the
    // interface's buttons, green outweighs red and blue.
    const std::string look = run.WriteFile("look.txt", std::string("0 tap GroupItem(Clone)/NewCellItem(Clone)"
                                                                   "[cell-7600]{Playroom}\n+0 wait GameController\n") +
                                                           kCloseLoginCalendar + "+2 quit\n")
                                 .string();
    const std::filesystem::path shot = run.WriteFile("room.png", "");
    const AppResult shown = run.Run({"--seed", "1", "--input", look, "--seconds", "60", "--screenshot", shot.string()});
    ASSERT_EQ(shown.status, 0) << shown.log;
    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(bytes));
    const auto pixels = image.GetPixels32(); // bottom row first
    int green = 0;
    for (int row = kBeyondTheWall.y - 20; row < kBeyondTheWall.y + 20; ++row)
        for (int column = kBeyondTheWall.x - 10; column < kBeyondTheWall.x + 10; ++column) {
            const auto& pixel = pixels[static_cast<std::size_t>(row * image.width() + column)];
            green += pixel.g > pixel.r + 20 && pixel.g > pixel.b + 20;
        }
    EXPECT_GT(green, 700);
    EXPECT_TRUE(LinesWith(chosen.log + back.log + shown.log, "exception ").empty());
}

} // namespace
} // namespace e2e
