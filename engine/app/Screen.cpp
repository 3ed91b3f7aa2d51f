/*
 * Keeps the display settings in one process-wide record, which the getters read and the setters
 * overwrite at once, without locking. Setting an orientation can also swap width and height, and
 * the safe area follows the size until one is set. A reset hook registered during static
 * initialization puts the record back to its launch values.
 */
#include "engine/app/Screen.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/EngineServices.h"

#include <optional>
#include <utility>

namespace engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    // Empty means that the whole screen is reported, worked out from the current size on each
    // call.
    std::optional<Rect> safeArea;
};

ScreenState& SharedScreen() {
    static ScreenState state;
    return state;
}

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

} // namespace

int Screen::width() { return SharedScreen().width; }
int Screen::height() { return SharedScreen().height; }

void Screen::SetResolution(int width, int height) {
    SharedScreen().width = width;
    SharedScreen().height = height;
    ChangeStamp::SettingsChanged();
}

float Screen::dpi() { return SharedScreen().dpi; }
void Screen::dpi(float value) { SharedScreen().dpi = value; }
bool Screen::fullScreen() { return SharedScreen().fullScreen; }
void Screen::fullScreen(bool value) { SharedScreen().fullScreen = value; }

ScreenOrientation Screen::orientation() { return SharedScreen().orientation; }

void Screen::orientation(ScreenOrientation value) {
    ScreenState& s = SharedScreen();
    s.orientation = value;
    if (value == ScreenOrientation::AutoRotation) return;
    // Swaps when the shape contradicts the orientation: Portrait at 1920 x 1080 gives true ==
    // true, so the size becomes 1080 x 1920; PortraitUpsideDown after that gives true == false and
    // changes nothing. A square screen may swap, to no effect.
    if (IsPortrait(value) == (s.width > s.height)) std::swap(s.width, s.height);
}

bool Screen::autorotateToPortrait() { return SharedScreen().autorotateToPortrait; }
void Screen::autorotateToPortrait(bool value) { SharedScreen().autorotateToPortrait = value; }
bool Screen::autorotateToPortraitUpsideDown() { return SharedScreen().autorotateToPortraitUpsideDown; }
void Screen::autorotateToPortraitUpsideDown(bool value) { SharedScreen().autorotateToPortraitUpsideDown = value; }
bool Screen::autorotateToLandscapeLeft() { return SharedScreen().autorotateToLandscapeLeft; }
void Screen::autorotateToLandscapeLeft(bool value) { SharedScreen().autorotateToLandscapeLeft = value; }
bool Screen::autorotateToLandscapeRight() { return SharedScreen().autorotateToLandscapeRight; }
void Screen::autorotateToLandscapeRight(bool value) { SharedScreen().autorotateToLandscapeRight = value; }

int Screen::sleepTimeout() { return SharedScreen().sleepTimeout; }
void Screen::sleepTimeout(int value) { SharedScreen().sleepTimeout = value; }

Rect Screen::safeArea() {
    const ScreenState& s = SharedScreen();
    return s.safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)));
}

// Once set, the area stays as given, even when the size or orientation changes, until Reset().
void Screen::safeArea(Rect value) { SharedScreen().safeArea = value; }

// Assigning a fresh record restores every default initializer, so a field added to ScreenState is
// reset without a change here.
void Screen::Reset() { SharedScreen() = ScreenState{}; }

namespace {

[[maybe_unused]] const bool screenRegistered =
    EngineServices::Register({.name = "Screen", .order = 20, .reset = &Screen::Reset});

} // namespace

} // namespace engine
