#pragma once
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The display: its size in pixels, density, orientation and safe area. The app's
// runner and tests set the size; the app sets orientation and sleep settings.
// Main thread only; Reset() restores the launch state (1920 x 1080 landscape-left,
// 160 dpi, full screen, every auto-rotation allowed, the system sleep setting).
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi();
    static void dpi(float value);
    static bool fullScreen();
    static void fullScreen(bool value);

    // Turning the device between a portrait and a landscape orientation swaps width
    // and height, as a real display does; AutoRotation keeps the current size.
    static ScreenOrientation orientation();
    static void orientation(ScreenOrientation value);
    static bool autorotateToPortrait();
    static void autorotateToPortrait(bool value);
    static bool autorotateToPortraitUpsideDown();
    static void autorotateToPortraitUpsideDown(bool value);
    static bool autorotateToLandscapeLeft();
    static void autorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void autorotateToLandscapeRight(bool value);

    // Seconds of inactivity before the display dims, or a SleepTimeout value.
    static int sleepTimeout();
    static void sleepTimeout(int value);

    // The area free of notches and rounded corners, in pixels; the whole screen
    // unless set.
    static Rect safeArea();
    static void safeArea(Rect value);

    static void Reset();
};

} // namespace engine
