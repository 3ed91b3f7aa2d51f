/*
 * Collects injected input in pending fields and queues, then makes it current in BeginFrame, so
 * mouse, key, touch and axis readings stay the same throughout a frame. Touches are settled first
 * because they can move the mouse and press its button. The two touch switches and the device
 * orientation are the exception: their setters take effect at once.
 */
#include "engine/app/Input.h"

#include "engine/app/ButtonStates.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"

#include <optional>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

struct InputState {
    ButtonStates keys;
    ButtonStates mouseButtons;
    Vector3 mousePosition;
    Vector3 pendingMousePosition;
    Vector2 scrollDelta;
    Vector2 pendingScroll;
    std::vector<Touch> touches;
    // No value means nothing was injected, so the current touches carry over; an empty list means
    // that all touches are gone.
    std::optional<std::vector<Touch>> pendingTouches;
    std::unordered_map<std::string, float> axes;
    std::unordered_map<std::string, float> pendingAxes;
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;
    // True while a press of button 0 made by a touch still awaits its release, so that each such
    // press is released once.
    bool touchHoldsMouse = false;
    DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
};

InputState& SharedInput() {
    static InputState state;
    return state;
}

// Touches of a frame in which none were injected: ongoing ones rest, finished ones go.
void CarryTouchesOver(std::vector<Touch>& touches) {
    // Finished touches must go before the loop below, which would otherwise turn them into
    // Stationary ones. A touch injected as Ended is thus seen for one frame and is gone in the
    // next.
    std::erase_if(touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
}

// The first touch drives the mouse, as on a phone: its position is the mouse's, its start
// presses button 0 in the same frame and its end, or the touches going without one, releases it.
void SimulateMouse(InputState& s) {
    if (s.touches.empty()) {
        // Covers a touch that vanished without an Ended or Canceled phase; without this release
        // button 0 would stay held.
        if (std::exchange(s.touchHoldsMouse, false)) s.mouseButtons.Queue(0, false);
        return;
    }
    const Touch& first = s.touches.front();
    s.pendingMousePosition = Vector3(first.position.x, first.position.y, 0.0f);
    const bool ends = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
    // Only a Began touch presses: one first seen in another phase moves the mouse without a click.
    // For Began, Stationary, Ended over three frames, the button goes down in the first, stays
    // held in the second and comes up in the third.
    if (first.phase == TouchPhase::Began && !s.touchHoldsMouse) {
        s.touchHoldsMouse = true;
        s.mouseButtons.Queue(0, true);
    } else if (ends && std::exchange(s.touchHoldsMouse, false)) {
        s.mouseButtons.Queue(0, false);
    }
}

} // namespace

Vector3 Input::mousePosition() { return SharedInput().mousePosition; }
bool Input::GetMouseButton(int button) { return SharedInput().mouseButtons.Held(button); }
bool Input::GetMouseButtonDown(int button) { return SharedInput().mouseButtons.Down(button); }
bool Input::GetMouseButtonUp(int button) { return SharedInput().mouseButtons.Up(button); }
Vector2 Input::mouseScrollDelta() { return SharedInput().scrollDelta; }

bool Input::GetKey(KeyCode key) { return SharedInput().keys.Held(static_cast<int>(key)); }
bool Input::GetKeyDown(KeyCode key) { return SharedInput().keys.Down(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return SharedInput().keys.Up(static_cast<int>(key)); }
bool Input::anyKey() { return SharedInput().keys.AnyHeld() || SharedInput().mouseButtons.AnyHeld(); }
bool Input::anyKeyDown() { return SharedInput().keys.AnyDown() || SharedInput().mouseButtons.AnyDown(); }

// No smoothing is applied, so both axis calls give the same value.
float Input::GetAxis(const std::string& name) { return GetAxisRaw(name); }

float Input::GetAxisRaw(const std::string& name) {
    auto it = SharedInput().axes.find(name);
    // An axis that was never set reads as 0.
    return it == SharedInput().axes.end() ? 0.0f : it->second;
}

const std::vector<Touch>& Input::touches() { return SharedInput().touches; }
int Input::touchCount() { return static_cast<int>(SharedInput().touches.size()); }

Touch Input::GetTouch(int index) {
    // A bad index is logged and answered with a default Touch, so callers should check touchCount
    // first.
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of bounds (" +
                        std::to_string(touchCount()) + " touches)");
        return Touch{};
    }
    return SharedInput().touches[static_cast<std::size_t>(index)];
}

bool Input::multiTouchEnabled() { return SharedInput().multiTouchEnabled; }
bool Input::simulateMouseWithTouches() { return SharedInput().simulateMouseWithTouches; }
void Input::simulateMouseWithTouches(bool value) { SharedInput().simulateMouseWithTouches = value; }
void Input::multiTouchEnabled(bool value) { SharedInput().multiTouchEnabled = value; }
DeviceOrientation Input::deviceOrientation() { return SharedInput().deviceOrientation; }
void Input::deviceOrientation(DeviceOrientation value) { SharedInput().deviceOrientation = value; }

void Input::SetMousePosition(Vector3 position) { SharedInput().pendingMousePosition = position; }
void Input::PressMouseButton(int button) { SharedInput().mouseButtons.Queue(button, true); }
void Input::ReleaseMouseButton(int button) { SharedInput().mouseButtons.Queue(button, false); }
// Scrolls add up between frames: two calls of (0, 1) are read as one delta of (0, 2).
void Input::AddMouseScroll(Vector2 delta) { SharedInput().pendingScroll += delta; }
void Input::PressKey(KeyCode key) { SharedInput().keys.Queue(static_cast<int>(key), true); }
void Input::ReleaseKey(KeyCode key) { SharedInput().keys.Queue(static_cast<int>(key), false); }
// Each call replaces the whole pending list, so the last one before a frame wins.
void Input::SetTouches(std::vector<Touch> touches) { SharedInput().pendingTouches = std::move(touches); }
void Input::SetAxis(const std::string& name, float value) { SharedInput().pendingAxes[name] = value; }

void Input::BeginFrame() {
    InputState& s = SharedInput();
    if (s.pendingTouches) {
        s.touches = std::move(*s.pendingTouches);
        s.pendingTouches.reset();
    } else {
        CarryTouchesOver(s.touches);
    }
    // With multi-touch off only the first touch in the list is kept, whether the list is new or
    // carried over.
    if (!s.multiTouchEnabled && s.touches.size() > 1) s.touches.resize(1);
    // Must come before the button and position steps below: the press it queues and the position
    // it sets then count in this same frame. While a touch is present, its position also overrides
    // one given to SetMousePosition.
    if (s.simulateMouseWithTouches) SimulateMouse(s);
    s.keys.BeginFrame();
    s.mouseButtons.BeginFrame();
    s.mousePosition = s.pendingMousePosition;
    // The pending scroll is emptied as it is taken, so a scroll lasts one frame.
    s.scrollDelta = std::exchange(s.pendingScroll, Vector2::zero());
    // Axes keep their last value until set again, unlike the scroll; only the names set since the
    // last frame are changed.
    for (const auto& [name, value] : s.pendingAxes) s.axes[name] = value;
    s.pendingAxes.clear();
}

// Drops queued input and held buttons as well, and puts the touch switches back on.
void Input::Reset() { SharedInput() = InputState{}; }

namespace {

// Registers both the reset and the per-frame step; the float passed to beginFrame is ignored, as
// nothing here depends on elapsed time.
[[maybe_unused]] const bool inputRegistered = EngineServices::Register(
    {.name = "Input", .order = 30, .reset = &Input::Reset, .beginFrame = [](float) { Input::BeginFrame(); }});

} // namespace

} // namespace engine
