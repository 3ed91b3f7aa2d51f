/*
 * Turns the mouse, touch and Return key state of a frame into events on objects. Process first
 * updates the selected object, then handles touches or the mouse, and finally sends submit unless
 * the selected object used the frame. For a pointer, UpdatePointer finds the object underneath,
 * then press and release, enter and exit, and drag are handled from that result. The state that
 * links frames, such as the pressed object, the drag target and the hovered chain, lives in the
 * PointerEventData kept per id in pointers_.
 */
#include "engine/ui/EventSystemInputModule.h"

#include "engine/app/Input.h"
#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine {
namespace {

// Climbs from a until it reaches an object that also has b beneath it. Null means that an argument
// is null or the two share no ancestor, and callers then walk their chains up to the root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}

void RemoveHovered(PointerEventData& pointer, GameObject* object) {
    // Entries whose object has been destroyed are dropped in the same pass.
    std::erase_if(pointer.hovered, [&](const Ref<GameObject>& h) { return h.get() == object || !h; });
}

bool ShouldStartDrag(const PointerEventData& pointer, int32_t threshold) {
    if (!pointer.useDragThreshold()) return true;
    float limit = static_cast<float>(threshold);
    // Compares squared lengths, which needs no square root. With a threshold of 10, a move of (6,
    // 8) gives 100 >= 100 and starts the drag, while (6, 7) gives 85 and does not.
    return (pointer.pressPosition() - pointer.position()).sqrMagnitude() >= limit * limit;
}

} // namespace

RaycastResult EventSystemInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& result : results)
        if (result.gameObject()) return result;
    return {};
}

PointerEventData* EventSystemInputModule::GetLastPointerEventData(int32_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystemInputModule::GetPointerData(int32_t id, bool& created) {
    auto& slot = pointers_[id];
    // operator[] has just inserted an empty slot for an unknown id, so a null slot means the
    // pointer is new.
    created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>(&eventSystem_);
        slot->pointerId(id);
    }
    return *slot;
}

void EventSystemInputModule::ClearPointers() {
    // Exit events must go out while the pointers still exist, or hovered objects would never learn
    // that the pointer left.
    for (auto& [id, pointer] : pointers_) HandlePointerExitAndEnter(*pointer, nullptr);
    pointers_.clear();
    testedAt_.clear();
}

// Clears both maps, so a finger id that is used again counts as created and gets a fresh raycast.
void EventSystemInputModule::ForgetPointer(int32_t id) {
    pointers_.erase(id);
    testedAt_.erase(id);
}

void EventSystemInputModule::Process() {
    // A selected object that takes the frame's keys (a focused text field) gets no submit.
    const bool used = SendUpdateSelected();
    // Any touch takes the whole frame, and the mouse is not processed until the touches are gone.
    if (Input::touchCount() > 0) ProcessTouches();
    else ProcessMouse();
    if (!used) SendSubmit();
}

void EventSystemInputModule::UpdatePointer(PointerEventData& pointer, Vector2 position, bool reset,
                                           bool pressOrRelease) {
    const Vector2 before = pointer.position();
    const bool moved = position.x != before.x || position.y != before.y;
    pointer.Reset();
    // On a reset the stored position does not belong to this movement, so the difference would
    // show up as a false jump.
    pointer.delta(reset ? Vector2::zero() : position - before);
    pointer.position(position);
    const std::uint64_t stamp = ChangeStamp::Any();
    auto [tested, first] = testedAt_.try_emplace(pointer.pointerId(), stamp);
    // Keeps the previous hit when the pointer is still, no button or touch changed and the change
    // stamp is the same. The first flag is needed because try_emplace has just stored the current
    // stamp, which would otherwise look like an earlier test.
    if (!first && !reset && !moved && !pressOrRelease && tested->second == stamp) return;
    tested->second = stamp;
    eventSystem_.RaycastAll(pointer, raycastCache_);
    pointer.pointerCurrentRaycast(FindFirstRaycast(raycastCache_));
    raycastCache_.clear();
}

void EventSystemInputModule::ProcessMouse() {
    Vector3 mouse = Input::mousePosition();
    Vector2 position{mouse.x, mouse.y};
    bool created = false;
    PointerEventData& left = GetPointerData(kMouseLeftId, created);
    // Checks all three buttons, because the right and middle pointers reuse the raycast made for
    // the left one.
    bool buttonChange = false;
    for (int button = 0; button < 3; ++button)
        buttonChange = buttonChange || Input::GetMouseButtonDown(button) || Input::GetMouseButtonUp(button);
    UpdatePointer(left, position, created, buttonChange);
    left.scrollDelta(Input::mouseScrollDelta());
    left.button(PointerEventData::InputButton::Left);

    struct Button {
        int32_t id;
        int index;
        PointerEventData::InputButton button;
    };
    constexpr Button kButtons[] = {{kMouseLeftId, 0, PointerEventData::InputButton::Left},
                                   {kMouseRightId, 1, PointerEventData::InputButton::Right},
                                   {kMouseMiddleId, 2, PointerEventData::InputButton::Middle}};
    for (const Button& b : kButtons) {
        // Adding the other pointers to the map does not move the left one, since the map holds
        // them through unique_ptr.
        PointerEventData& data = b.id == kMouseLeftId ? left : GetPointerData(b.id, created);
        if (&data != &left) {
            data.Reset();
            data.position(left.position());
            data.delta(left.delta());
            data.scrollDelta(left.scrollDelta());
            data.pointerCurrentRaycast(left.pointerCurrentRaycast());
            data.button(b.button);
        }
        // Press and release come before enter and exit, and drag comes last, so a drag can begin
        // in the frame of its press if the pointer is moving and the threshold is met.
        ProcessPress(data, {Input::GetMouseButtonDown(b.index), Input::GetMouseButtonUp(b.index)}, false);
        // Enter and exit follow the left button's pointer only.
        if (&data == &left) HandlePointerExitAndEnter(left, left.pointerCurrentRaycast().gameObject());
        ProcessDrag(data);
    }

    if (left.IsScrolling()) {
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast().gameObject());
        ExecuteEvents::ExecuteHierarchy(target, left, ExecuteEvents::scrollHandler);
    }
}

void EventSystemInputModule::ProcessTouches() {
    std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        bool created = false;
        PointerEventData& pointer = GetPointerData(touch.fingerId, created);
        // A new pointer counts as pressed whatever its phase, so a finger first seen after Began
        // still gets its press.
        bool pressed = created || touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        UpdatePointer(pointer, touch.position, pressed, pressed || released);
        pointer.button(PointerEventData::InputButton::Left);
        // Without a hit, Release still sends pointer up to the pressed object but finds no target
        // for a click or a drop.
        if (touch.phase == TouchPhase::Canceled) pointer.pointerCurrentRaycast(RaycastResult{});

        ProcessPress(pointer, {pressed, released}, true);
        if (released) {
            // This destroys the pointer, so the loop must move on without touching it. Release has
            // already sent its exit events.
            ForgetPointer(touch.fingerId);
            continue;
        }
        HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast().gameObject());
        ProcessDrag(pointer);
    }
}

void EventSystemInputModule::ProcessPress(PointerEventData& pointer, ButtonFrame frame, bool isTouch) {
    GameObject* currentOverGo = pointer.pointerCurrentRaycast().gameObject();
    // Pressing first lets a tap that begins and ends within one frame yield down, up and click in
    // that order.
    if (frame.pressed) Press(pointer, currentOverGo, isTouch);
    if (frame.released) Release(pointer, currentOverGo, isTouch);
}

void EventSystemInputModule::Press(PointerEventData& pointer, GameObject* currentOverGo, bool isTouch) {
    pointer.eligibleForClick(true);
    pointer.delta(Vector2::zero());
    pointer.dragging(false);
    pointer.useDragThreshold(true);
    pointer.pressPosition(pointer.position());
    pointer.pointerPressRaycast(pointer.pointerCurrentRaycast());

    DeselectIfSelectionChanged(currentOverGo, pointer);
    // A touch arrives where it presses: it enters there first.
    if (isTouch && pointer.pointerEnter() != currentOverGo) HandlePointerExitAndEnter(pointer, currentOverGo);

    // The object that takes pointer down becomes the pressed one. If none does, the nearest click
    // handler stands in, so an object that handles clicks alone can still be clicked.
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(currentOverGo, pointer, ExecuteEvents::pointerDownHandler);
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

    float time = Time::unscaledTime();
    // The time is measured from the previous press, not the first of the series, so three quick
    // presses on one object count 1, 2, 3. Another object, no object or a longer pause starts
    // again at 1.
    if (newPressed && newPressed == pointer.lastPress() && time - pointer.clickTime() < kDoubleClickTime)
        pointer.clickCount(pointer.clickCount() + 1);
    else pointer.clickCount(1);
    pointer.clickTime(time);

    pointer.pointerPress(newPressed);
    pointer.rawPointerPress(currentOverGo);
    // The drag target is fixed at the press and stays the same while the pointer moves over other
    // objects.
    pointer.pointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
    if (pointer.pointerDrag())
        ExecuteEvents::Execute(pointer.pointerDrag(), pointer, ExecuteEvents::initializePotentialDrag);
}

// Sends pointer up, click, drop and end drag in that order. The press fields are cleared between
// drop and end drag, so an end drag handler finds no pressed object.
void EventSystemInputModule::Release(PointerEventData& pointer, GameObject* currentOverGo, bool isTouch) {
    ExecuteEvents::Execute(pointer.pointerPress(), pointer, ExecuteEvents::pointerUpHandler);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // The release must lead to the same click handler as the press. Pressing a button's label and
    // releasing on its background both resolve to the button and click it; releasing outside it
    // does not.
    if (pointer.eligibleForClick() && pointer.pointerPress() && pointer.pointerPress() == clickHandler)
        ExecuteEvents::Execute(pointer.pointerPress(), pointer, ExecuteEvents::pointerClickHandler);
    if (pointer.pointerDrag() && pointer.dragging())
        ExecuteEvents::ExecuteHierarchy(currentOverGo, pointer, ExecuteEvents::dropHandler);

    pointer.eligibleForClick(false);
    pointer.pointerPress(nullptr);
    pointer.rawPointerPress(nullptr);

    if (pointer.pointerDrag() && pointer.dragging())
        ExecuteEvents::Execute(pointer.pointerDrag(), pointer, ExecuteEvents::endDragHandler);
    pointer.dragging(false);
    pointer.pointerDrag(nullptr);

    // A lifted finger is over nothing; the mouse re-enters where it is when
    // the press had kept it elsewhere.
    if (isTouch) HandlePointerExitAndEnter(pointer, nullptr);
    else if (currentOverGo != pointer.pointerEnter()) {
        HandlePointerExitAndEnter(pointer, nullptr);
        HandlePointerExitAndEnter(pointer, currentOverGo);
    }
}

void EventSystemInputModule::ProcessDrag(PointerEventData& pointer) {
    // A pointer that is held still sends no drag events, even in the middle of a drag.
    if (!pointer.IsPointerMoving() || !pointer.pointerDrag()) return;
    if (!pointer.dragging() && ShouldStartDrag(pointer, eventSystem_.pixelDragThreshold())) {
        // Begin drag is sent before the dragging flag is set, and the first drag event follows in
        // the same call.
        ExecuteEvents::Execute(pointer.pointerDrag(), pointer, ExecuteEvents::beginDragHandler);
        pointer.dragging(true);
    }
    if (!pointer.dragging()) return;
    // The press belongs to another object than the drag: it is let go and
    // will not click.
    if (pointer.pointerPress() != pointer.pointerDrag()) {
        ExecuteEvents::Execute(pointer.pointerPress(), pointer, ExecuteEvents::pointerUpHandler);
        pointer.eligibleForClick(false);
        pointer.pointerPress(nullptr);
        pointer.rawPointerPress(nullptr);
    }
    // The drag target may have been dropped by a handler above.
    if (pointer.pointerDrag()) ExecuteEvents::Execute(pointer.pointerDrag(), pointer, ExecuteEvents::dragHandler);
}

// Moves the pointer from one object to another, telling the objects on both parent chains but not
// the ancestors they share. A null target means that the pointer leaves everything.
void EventSystemInputModule::HandlePointerExitAndEnter(PointerEventData& pointer, GameObject* newEnterTarget) {
    if (!newEnterTarget || !pointer.pointerEnter()) {
        // The list is taken out of the pointer first, so exit handlers that lead to changes in
        // hovered cannot disturb this loop. This path also runs for a new target when the entered
        // object is gone, so that remaining hovered ancestors get their exit.
        std::vector<Ref<GameObject>> hovered = std::move(pointer.hovered);
        pointer.hovered.clear();
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute(object.get(), pointer, ExecuteEvents::pointerExitHandler);
        if (!newEnterTarget) {
            pointer.pointerEnter(nullptr);
            return;
        }
    }
    if (pointer.pointerEnter() == newEnterTarget) return;

    // For siblings A and B under one panel, moving from A to B exits A and enters B, while the
    // panel gets neither event because both loops stop at it.
    GameObject* commonRoot = FindCommonRoot(pointer.pointerEnter(), newEnterTarget);
    if (GameObject* old = pointer.pointerEnter()) {
        for (Transform* t = old->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
            ExecuteEvents::Execute(t->gameObject(), pointer, ExecuteEvents::pointerExitHandler);
            RemoveHovered(pointer, t->gameObject());
        }
    }
    pointer.pointerEnter(newEnterTarget);
    // Climbs from the target, so a child is entered before its parents, and hovered is filled in
    // the same order.
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), pointer, ExecuteEvents::pointerEnterHandler);
        pointer.hovered.emplace_back(t->gameObject());
    }
}

void EventSystemInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointer) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Pressing within the selected object keeps the selection; pressing elsewhere or on nothing
    // clears it. Selecting the new object is not done here.
    if (selectHandler != eventSystem_.currentSelectedGameObject()) eventSystem_.SetSelectedGameObject(nullptr, &pointer);
}

bool EventSystemInputModule::SendUpdateSelected() {
    GameObject* selected = eventSystem_.currentSelectedGameObject();
    if (!selected) return false;
    BaseEventData data(&eventSystem_);
    ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
    // Handlers report through the event data that they consumed the frame's keys, and Process then
    // skips the submit.
    return data.used();
}

void EventSystemInputModule::SendSubmit() {
    // The selection is read again here, because handlers run earlier in the frame may have changed
    // it.
    GameObject* selected = eventSystem_.currentSelectedGameObject();
    if (!selected || !Input::GetKeyDown(KeyCode::Return)) return;
    BaseEventData data(&eventSystem_);
    ExecuteEvents::Execute(selected, data, ExecuteEvents::submitHandler);
}

} // namespace engine
