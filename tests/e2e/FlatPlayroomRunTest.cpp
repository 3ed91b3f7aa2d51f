#include "tests/e2e/AppRun.h"

#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace e2e {
namespace {

// The banana's colour in its picture (Playroom/Items/banana).
constexpr unsigned kBanana = 0xE8C020;

// The pixels of a picture within a few steps of the colour in each channel.
std::size_t PixelsOf(const std::filesystem::path& picture, unsigned colour) {
    std::ifstream in(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::Texture2D image(1, 1);
    if (!image.LoadImage(bytes)) return 0;
    std::size_t count = 0;
    for (const auto& pixel : image.GetPixels32()) {
        const auto near = [](int a, unsigned b) { return std::abs(a - static_cast<int>(b & 0xFF)) <= 6; };
        if (near(pixel.r, colour >> 16) && near(pixel.g, colour >> 8) && near(pixel.b, colour)) ++count;
    }
    return count;
}

// The flat playroom, which only the developer scenes of a test build open: the view is ten
// units high over 1080 pixels, so a world point (x, y) lies at (960 + 108 x, 540 + 108 y). The
// banana lying at (−2.2, −3.65) is dragged onto the character standing at (0, −3.36) and let go
// there: the character eats it, and it is gone from the room. Then the rocket standing at
// (−7.6, −3) is tapped: it counts down three pictures, launches, and two seconds later the app
// leaves the room for the learning path.
TEST(FlatPlayroomRun, TheDeveloperSceneFeedsTheCharacterAndTheRocketLeavesForTheLearningPath) {
    AppRun run;
    run.Setting("test_build", "true");
    run.SignInDemoAccount();
    const std::string input = run.WriteFile("flat.txt", "2 drag 722 146 840 300 960 180 1.5\n"
                                                        "+1 tap 139 216\n"
                                                        "+7 quit\n")
                                  .string();
    const std::filesystem::path frames = run.WriteFile("frames/keep", "").parent_path();
    const AppResult result = run.Run(
        {"--scene", "PlayRoom", "--input", input, "--seconds", "60", "--screenshot-every", "50", frames.string()});
    ASSERT_EQ(result.status, 0) << result.log;
    ASSERT_EQ(LinesWith(result.log, "[Input] +7 quit").size(), 1u) << result.log;
    // Frames 50 and 200: at 1 s, before the drag; at 4 s, after it.
    EXPECT_GT(PixelsOf(frames / "frame-000050.png", kBanana), 1000u) << result.log;
    EXPECT_EQ(PixelsOf(frames / "frame-000200.png", kBanana), 0u);
    EXPECT_EQ(LinesWith(result.log, "LoadScene:newLearningPath").size(), 1u) << result.log;
    std::size_t exits = 0;
    for (const Request& request : run.Requests())
        if (request.event == "Exit Playroom") ++exits;
    EXPECT_EQ(exits, 1u) << run.RequestLog();
}

} // namespace
} // namespace e2e
