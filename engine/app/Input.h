#pragma once
#include "engine/app/KeyCode.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"

#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};
ENGINE_ENUM_NAMES(DeviceOrientation, {DeviceOrientation::Unknown, "Unknown"},
                  {DeviceOrientation::Portrait, "Portrait"},
                  {DeviceOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
                  {DeviceOrientation::LandscapeLeft, "LandscapeLeft"},
                  {DeviceOrientation::LandscapeRight, "LandscapeRight"}, {DeviceOrientation::FaceUp, "FaceUp"},
                  {DeviceOrientation::FaceDown, "FaceDown"})

// Polled input: pointer, keys, touches and axes. The app's runner and tests inject
// what the user does; the frame loop calls BeginFrame() at the start of every frame,
// which applies everything injected since the previous frame, so values are stable
// for a whole frame:
// - a key or button is down for exactly the frame in which it became held and up
//   for the frame in which it was released; several changes of one button injected
//   between two frames are spread over as many frames (see ButtonStates);
// - touches set with SetTouches are this frame's touches; in a frame with none set,
//   the previous ones carry on: Began and Moved become Stationary with no delta,
//   Ended and Canceled ones are gone;
// - the scroll delta lasts one frame; axis values and the pointer position stay
//   until injected again. Axes are not smoothed (GetAxis equals GetAxisRaw) and not
//   derived from keys: the runner injects them.
// Main thread only; Reset() restores the launch state.
class Input {
public:
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held, or pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();

    // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel" or any
    // injected name; 0 for one never injected.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);

    static const std::vector<Touch>& touches();
    static int touchCount();
    // The touch at the index; a default touch, with an error logged, for a bad index.
    static Touch GetTouch(int index);
    // Off: only the first touch is reported.
    static bool multiTouchEnabled();
    static void multiTouchEnabled(bool value);
    // On (the default): the first touch also moves the mouse and holds its button 0 from the
    // frame it begins to the frame it ends, so that code polling the mouse answers a finger.
    static bool simulateMouseWithTouches();
    static void simulateMouseWithTouches(bool value);

    // Unknown unless set; takes effect at once.
    static DeviceOrientation deviceOrientation();
    static void deviceOrientation(DeviceOrientation value);

    // Injection, applied at the next BeginFrame.
    static void SetMousePosition(Vector3 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void AddMouseScroll(Vector2 delta);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetTouches(std::vector<Touch> touches);
    static void SetAxis(const std::string& name, float value);

    static void BeginFrame();
    static void Reset();
};

} // namespace engine
