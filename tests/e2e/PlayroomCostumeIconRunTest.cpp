#include "tests/e2e/AppRun.h"
#include "tests/e2e/PlayroomRuns.h"

#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace e2e {
namespace {

// The pixels within `half` pixels of the screen point (origin bottom left) that are within a few
// steps of the colour in each channel.
std::size_t PixelsNear(const std::filesystem::path& picture, float x, float y, int half, unsigned colour) {
    std::ifstream in(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Texture2D image(1, 1);
    if (!image.LoadImage(bytes)) return 0;
    const auto pixels = image.GetPixels32(); // bottom row first
    const auto near = [](int a, unsigned b) { return std::abs(a - static_cast<int>(b & 0xFF)) <= 6; };
    std::size_t count = 0;
    for (int row = static_cast<int>(y) - half; row <= static_cast<int>(y) + half; ++row)
        for (int column = static_cast<int>(x) - half; column <= static_cast<int>(x) + half; ++column) {
            if (row < 0 || column < 0 || row >= image.height() || column >= image.width()) continue;
            const auto& pixel = pixels[static_cast<std::size_t>(row * image.width() + column)];
            count += near(pixel.r, colour >> 16) && near(pixel.g, colour >> 8) && near(pixel.b, colour);
        }
    return count;
}

// The dressing room opened from the room's interface shows each costume's cell with its picture,
// fetched from the content host: the party hat's pink triangle and the crown's gold star, each
// drawn in its cell's icon (120 units of the 1280-wide canvas, 30 pixels above the cell's middle
// on the 1920-wide screen).
TEST(PlayroomCostumeIconRun, TheDressingRoomShowsEachCostumeWithItsPicture) {
    AppRun run;
    const std::string input = PlayroomScript(run,
                                             "+2 tap PlayroomCanvas/InterfaceControl/BottomPanel/DressingRoomButton\n"
                                             "+0 wait ClosetCanvas/Costumes/hat_crown\n+3 wait ClosetCanvas\n",
                                             nlohmann::json::object(), "+1 quit\n");
    const std::filesystem::path shot = run.WriteFile("closet.png", "");
    const AppResult result = run.Run({"--input", input, "--seconds", "60", "--screenshot", shot.string()});
    ASSERT_EQ(result.status, 0) << result.log;
    struct Cell {
        const char* id;
        unsigned colour;
    };
    std::size_t found = 0;
    for (const Cell& cell : {Cell{"hat_party", 0xE94F8A}, Cell{"hat_crown", 0xF2B705}})
        for (const DrawnButton& button : DrawnButtons(result.log))
            if (button.name == cell.id) {
                ++found;
                EXPECT_GT(PixelsNear(shot, button.x, button.y + 30.0f, 90, cell.colour), 4000u) << cell.id;
            }
    EXPECT_EQ(found, 2u) << result.log;
}

} // namespace
} // namespace e2e
