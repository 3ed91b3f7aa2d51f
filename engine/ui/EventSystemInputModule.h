#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class EventSystem;
class GameObject;

// Turns the frame's input into events, once per frame, for its event system:
// touches when there are any, else the mouse's three buttons. Per pointer it
// tracks enter and exit along the parents, press (down, the press and drag
// targets, initialize-potential-drag), release (up, then click when released
// over the pressed object, then drop, then end drag), the drag (begin after
// the drag threshold; a press on another object than the drag target gets its
// up and loses its click), and the mouse scroll. The selected object gets the
// update-selected event every frame and submit when Return goes down.
// A pointer is hit-tested again only when it moved, pressed or released, or
// when the scene changed since its last test (ChangeStamp::Any); otherwise
// its last hit stands.
class EventSystemInputModule {
public:
    static constexpr int32_t kMouseLeftId = -1;
    static constexpr int32_t kMouseRightId = -2;
    static constexpr int32_t kMouseMiddleId = -3;
    // Presses of one object closer together than this count up the click count.
    static constexpr float kDoubleClickTime = 0.3f;

    explicit EventSystemInputModule(EventSystem& eventSystem) : eventSystem_(eventSystem) {}

    void Process();
    // The pointer's data as left by the last processing; null when unknown.
    PointerEventData* GetLastPointerEventData(int32_t pointerId) const;
    // Sends exit to whatever the pointers are over and forgets them.
    void ClearPointers();

    // Sends exit to the objects left and enter to the objects entered, up to
    // the parent the old and the new target share.
    static void HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* newEnterTarget);
    // The first hit with an object.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);

private:
    struct ButtonFrame {
        bool pressed = false;
        bool released = false;
    };

    PointerEventData& GetPointerData(int32_t id, bool& created);
    // reset: a new pointer (no delta); pressOrRelease: a button or touch went down or up.
    void UpdatePointer(PointerEventData& pointer, Vector2 position, bool reset, bool pressOrRelease);
    void ForgetPointer(int32_t id);
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerEventData& pointer, ButtonFrame frame, bool isTouch);
    void Press(PointerEventData& pointer, GameObject* currentOverGo, bool isTouch);
    void Release(PointerEventData& pointer, GameObject* currentOverGo, bool isTouch);
    void ProcessDrag(PointerEventData& pointer);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointer);
    bool SendUpdateSelected();
    void SendSubmit();

    EventSystem& eventSystem_;
    std::map<int32_t, std::unique_ptr<PointerEventData>> pointers_;
    std::vector<RaycastResult> raycastCache_;
    // Per pointer: the change stamp its last hit test saw.
    std::map<int32_t, std::uint64_t> testedAt_;
};

} // namespace engine
