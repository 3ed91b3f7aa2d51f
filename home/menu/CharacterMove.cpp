/*
 * Keeps the character's pivot aligned with the selected card. Selection events from the scroll
 * view decide whether the pivot turns gradually or jumps, by way of isTween, and LateUpdate
 * carries that out using angles from GetFollowAnglesFunc. Without that function LateUpdate does
 * nothing.
 */
#include "home/menu/CharacterMove.h"

#include "home/menu/CharacterControl.h"
#include "home/menu/ScrollView.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"

namespace MenuFancy {

void CharacterMove::Start() {
    if (!scrollView) return;
    scrollView->onDragging.Add(this, [this](bool dragging) { isDragging = dragging; });
    scrollView->onSelectionChanged.Add(
        this, [this](int32_t selected, engine::curved::MovementDirection) { OnSelectionChanged(selected); });
}

void CharacterMove::OnSelectionChanged(int32_t selected) {
    // Selecting the index already held ends any turn, so the next LateUpdate jumps to the card. As
    // index starts at 0, a first selection of card 0 takes this path.
    if (selected == index) {
        isTween = false;
        return;
    }
    index = selected;
    isTween = true;
    if (!character) return;
    // The pivot's tilt tells which way round it turns to the new card.
    const float z = transform()->eulerAngles().z;
    // Euler angles are read here as 0 to 360: a tilt of 30 runs Left, while -30 reads as 330 and
    // runs Right.
    if (z > 0.0f && z < 180.0f) {
        character->Run(engine::curved::MovementDirection::Left);
    } else if (z >= 180.0f) {
        character->Run(engine::curved::MovementDirection::Right);
    } else {
        engine::Debug::LogWarning("Error direction angles : " + engine::Format("{0}", z));
        character->Run(engine::curved::MovementDirection::Left);
    }
}

void CharacterMove::LateUpdate() {
    if (!GetFollowAnglesFunc) return;
    const engine::Vector3 target = GetFollowAnglesFunc();
    if (target == transform()->eulerAngles()) {
        isTween = false;
        if (character) character->StopRun();
        return;
    }
    if (!isTween) {
        transform()->eulerAngles(target);
        return;
    }
    // RotateTowards does not pass its target, so the last step lands on it. At speed 90 and a
    // frame of 0.02 seconds a step is 1.8 degrees.
    transform()->rotation(engine::Quaternion::RotateTowards(transform()->rotation(), engine::Quaternion::Euler(target),
                                                            speed * engine::Time::deltaTime()));
}

} // namespace MenuFancy
