/*
 * Checks the static Screen state: how a change of orientation swaps width and height, how the safe
 * area relates to the resolution, and what Reset restores. Each setter shares its name with the
 * getter that reads the value back.
 */
#include "engine/app/Screen.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Screen;
using engine::ScreenOrientation;

using ScreenTest = testing_support::EngineFixture;

TEST_F(ScreenTest, TurningBetweenPortraitAndLandscapeSwapsTheSize) {
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // The order of the steps matters, as each starts from the size the last one left. AutoRotation
    // follows a portrait step and must keep 1080 x 1920; LandscapeRight then swaps the sides, and
    // LandscapeLeft leaves them alone.
    const std::tuple<ScreenOrientation, int, int> steps[] = {
        {ScreenOrientation::Portrait, 1080, 1920},
        {ScreenOrientation::PortraitUpsideDown, 1080, 1920},
        {ScreenOrientation::AutoRotation, 1080, 1920},
        {ScreenOrientation::LandscapeRight, 1920, 1080},
        {ScreenOrientation::LandscapeLeft, 1920, 1080},
    };
    for (auto [orientation, width, height] : steps) {
        Screen::orientation(orientation);
        EXPECT_EQ(Screen::orientation(), orientation);
        EXPECT_EQ(Screen::width(), width) << static_cast<int>(orientation);
        EXPECT_EQ(Screen::height(), height) << static_cast<int>(orientation);
    }
}

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUntilSetAndResetRestoresLaunchState) {
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Screen::safeArea(), engine::Rect(0.0f, 0.0f, 800.0f, 600.0f));
    Screen::safeArea({0.0f, 40.0f, 800.0f, 520.0f});
    Screen::SetResolution(1024, 768);
    // Once set, the safe area no longer follows the resolution: it stays 800 x 520 on a 1024 x 768
    // screen.
    EXPECT_EQ(Screen::safeArea(), engine::Rect(0.0f, 40.0f, 800.0f, 520.0f));

    Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
    Screen::autorotateToPortrait(false);
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::safeArea(), engine::Rect(0.0f, 0.0f, 1920.0f, 1080.0f));
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_TRUE(Screen::autorotateToPortrait());
}

} // namespace
