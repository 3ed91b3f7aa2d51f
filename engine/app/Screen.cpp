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
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    State().width = width;
    State().height = height;
    ChangeStamp::SettingsChanged();
}

float Screen::dpi() { return State().dpi; }
void Screen::dpi(float value) { State().dpi = value; }
bool Screen::fullScreen() { return State().fullScreen; }
void Screen::fullScreen(bool value) { State().fullScreen = value; }

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::orientation(ScreenOrientation value) {
    ScreenState& s = State();
    s.orientation = value;
    if (value == ScreenOrientation::AutoRotation) return;
    if (IsPortrait(value) == (s.width > s.height)) std::swap(s.width, s.height);
}

bool Screen::autorotateToPortrait() { return State().autorotateToPortrait; }
void Screen::autorotateToPortrait(bool value) { State().autorotateToPortrait = value; }
bool Screen::autorotateToPortraitUpsideDown() { return State().autorotateToPortraitUpsideDown; }
void Screen::autorotateToPortraitUpsideDown(bool value) { State().autorotateToPortraitUpsideDown = value; }
bool Screen::autorotateToLandscapeLeft() { return State().autorotateToLandscapeLeft; }
void Screen::autorotateToLandscapeLeft(bool value) { State().autorotateToLandscapeLeft = value; }
bool Screen::autorotateToLandscapeRight() { return State().autorotateToLandscapeRight; }
void Screen::autorotateToLandscapeRight(bool value) { State().autorotateToLandscapeRight = value; }

int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::sleepTimeout(int value) { State().sleepTimeout = value; }

Rect Screen::safeArea() {
    const ScreenState& s = State();
    return s.safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)));
}

void Screen::safeArea(Rect value) { State().safeArea = value; }

void Screen::Reset() { State() = ScreenState{}; }


namespace {

[[maybe_unused]] const bool registered = EngineServices::Register(
    {.name = "Screen", .order = 20, .reset = &Screen::Reset});

} // namespace

} // namespace engine
