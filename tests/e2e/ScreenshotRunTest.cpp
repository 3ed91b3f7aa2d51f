/*
 * Runs the app until the onboarding scene with a 540x960 screen, then checks the files it left
 * against its own log. The log supplies the expected button places and colours and the frame
 * count, so the status is asserted first and the picture must load before its pixels are read.
 */
#include "tests/e2e/AppRun.h"

#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace e2e {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start-up drawn: the onboarding scene's last frame as a picture of the screen's size,
// in which every button a finger could reach shows its colour at its centre; and every
// 100th frame on the way.
TEST(ScreenshotRun, TheOnboardingSceneIsDrawnWithItsButtonsInTheirColours) {
    AppRun run;
    const auto picture = run.WriteFile("onboarding.png", "");
    const auto frames = picture.parent_path() / "frames";
    const auto result = run.Run({"--until-scene", "Onboarding", "--seconds", "120", "--screen", "540x960",
                                 "--screenshot", picture.string(), "--screenshot-every", "100", frames.string()});
    ASSERT_EQ(result.status, 0) << result.log;

    engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(ReadBytes(picture))) << result.log;
    EXPECT_EQ(image.width(), 540);
    EXPECT_EQ(image.height(), 960);
    const auto pixels = image.GetPixels32();
    std::set<unsigned> colours;
    // Packed as 0xRRGGBB with alpha left out, so pixels differing only in alpha count as one
    // colour.
    for (const auto& p : pixels) colours.insert(static_cast<unsigned>(p.r) << 16 | p.g << 8 | p.b);
    EXPECT_GT(colours.size(), 10u) << "a blank picture";

    const auto buttons = DrawnButtons(result.log);
    ASSERT_FALSE(buttons.empty()) << result.log;
    for (const auto& button : buttons) {
        // Pixels lie row by row, 540 to a row: a button at (270, 480) is read at 480 * 540 + 270 =
        // 259470.
        const auto at =
            image.GetPixels32()[static_cast<std::size_t>(button.y) * 540 + static_cast<std::size_t>(button.x)];
        // Red goes in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF.
        const unsigned rgba = static_cast<unsigned>(at.r) << 24 | static_cast<unsigned>(at.g) << 16 |
                              static_cast<unsigned>(at.b) << 8 | at.a;
        EXPECT_EQ(rgba, button.rgba) << button.name;
    }

    const auto reached = LinesWith(result.log, "Reached Onboarding after ");
    ASSERT_EQ(reached.size(), 1u);
    const long long count = std::stoll(reached[0].substr(reached[0].find("after ") + 6));
    // A count of 250 checks frames 100 and 200.
    for (long long frame = 100; frame <= count; frame += 100) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
        engine::Texture2D shot(1, 1);
        EXPECT_TRUE(shot.LoadImage(ReadBytes(frames / name))) << name;
    }
    // Frame 50 is no multiple of 100, so a file for it would mean the interval was ignored.
    EXPECT_FALSE(std::filesystem::exists(frames / "frame-000050.png"));
}

} // namespace
} // namespace e2e
