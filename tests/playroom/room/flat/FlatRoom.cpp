/*
 * Builds the flat playroom and plays the part of a finger in it. World points are turned into
 * screen points, the mouse state is set from them, and a frame is stepped so that the room handles
 * the input. Press, MoveTo and Release are the basic moves from which Tap and DragTo are made.
 */
#include "tests/playroom/room/flat/FlatRoom.h"

#include "playroom/room/flat/FlatPlayroom.h"

#include "learning/CharacterSoundManager.h"

#include "engine/app/Input.h"
#include "engine/core/Object.h"
#include "engine/media/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/media/components/Animator.h"

#include <vector>

namespace flat_tests {

FlatRoom::FlatRoom() {
    PlayRoom::FlatPlayroom::Build({});
    Step();
    // The built-in sounds are not at hand here: each named sound is two seconds of silence.
    for (CharacterSoundManager* sounds : engine::Object::FindObjectsOfType<CharacterSoundManager>())
        for (SFXData::Data& row : sounds->_sounds->data)
            if (!row.clip) row.clip = engine::AudioClip::Create(row.key, 88200, 1, 44100, false);
}

PlayRoom::ItemController* FlatRoom::Item(const std::string& code) {
    engine::GameObject* items = engine::GameObject::Find("Items");
    if (!items) return nullptr;
    for (int i = 0; i < items->transform()->childCount(); ++i) {
        engine::GameObject* child = items->transform()->GetChild(i)->gameObject();
        // Spawned items may carry the clone suffix, so it is stripped before comparing. Among
        // items with the same code, the first child wins.
        if (PlayRoom::WithoutClone(child->name()) == code) return child->GetComponent<PlayRoom::ItemController>();
    }
    return nullptr;
}

engine::Vector2 FlatRoom::ScreenOf(engine::Vector3 world) {
    return engine::Vector2(engine::Camera::main()->WorldToScreenPoint(world));
}

bool FlatRoom::AnimatorIn(const engine::Component& component, const std::string& state) {
    const auto* animator = component.GetComponent<engine::Animator>();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void FlatRoom::Press(engine::Vector3 world) {
    const engine::Vector2 at = ScreenOf(world);
    // The pointer is placed before the button goes down, so the press already counts at the target
    // within the same frame.
    engine::Input::SetMousePosition({at.x, at.y, 0.0f});
    engine::Input::PressMouseButton(0);
    Step();
}

void FlatRoom::MoveTo(engine::Vector3 world) {
    const engine::Vector2 at = ScreenOf(world);
    engine::Input::SetMousePosition({at.x, at.y, 0.0f});
    Step();
}

void FlatRoom::Release() {
    engine::Input::ReleaseMouseButton(0);
    Step();
}

void FlatRoom::Tap(const engine::Component& component) {
    Press(component.transform()->position());
    Release();
}

void FlatRoom::DragTo(const engine::Component& component, engine::Vector3 world, int frames, bool over) {
    const engine::Vector3 from = component.transform()->position();
    Press(from);
    std::vector<engine::Vector3> points{from};
    // The detour turns one straight leg into three: up, across and down. With 20 frames a leg that
    // is 60 moves instead of 20, before the ten that follow.
    if (over) {
        points.push_back({from.x, kAbove, 0.0f});
        points.push_back({world.x, kAbove, 0.0f});
    }
    points.push_back(world);
    // Each leg starts at step 1, since the pointer is already at its first point, and ends at
    // exactly 1.0, so no corner is cut.
    for (std::size_t leg = 1; leg < points.size(); ++leg)
        for (int i = 1; i <= frames; ++i)
            MoveTo(engine::Vector3::Lerp(points[leg - 1], points[leg], static_cast<float>(i) / frames));
    // The object catches up with the finger.
    for (int i = 0; i < 10; ++i) MoveTo(world);
}

} // namespace flat_tests
