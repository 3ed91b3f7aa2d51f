#pragma once
#include "playroom/room/flat/ItemController.h"
#include "playroom/room/flat/PlayRoomCharacter.h"

#include "tests/support/EngineFixture.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>

namespace flat_tests {

// The app's flat playroom as its builder makes it, started: the character spawned, the items
// lying on the floor. The pointer is moved, pressed and released over whole frames.
class FlatRoom : public testing_support::EngineFixture {
protected:
    // Clear of everything lying on the floor.
    static constexpr float kAbove = 0.0f;

    FlatRoom();

    static PlayRoom::PlayRoomCharacter* Character() { return PlayRoom::PlayRoomCharacter::Instance(); }
    // The item of that code lying in the room, or nullptr once it is gone.
    static PlayRoom::ItemController* Item(const std::string& code);
    template <typename T>
    static T* ItemOf(const std::string& code) {
        return dynamic_cast<T*>(Item(code));
    }
    static engine::Vector2 ScreenOf(engine::Vector3 world);
    static bool AnimatorIn(const engine::Component& component, const std::string& state);

    void Press(engine::Vector3 world);
    void MoveTo(engine::Vector3 world);
    void Release();
    // A press on the object's centre, released in the next frame.
    void Tap(const engine::Component& component);
    // A press on the object's centre dragged in steps of a frame to the world point, still held;
    // lifted over what lies between when `over` is set.
    void DragTo(const engine::Component& component, engine::Vector3 world, int frames = 20, bool over = false);
    // Lets the room settle until its objects have fallen onto the floor.
    void Settle() { Step(50); }
};

} // namespace flat_tests
