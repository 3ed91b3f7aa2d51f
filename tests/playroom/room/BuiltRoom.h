#pragma once
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"

#include "tests/support/EngineFixture.h"

#include "engine/math/Vector3.h"

namespace room_tests {

// The room's scene as the room builder makes it, with its default cast and walkable area;
// Pira, selected, and the others are kept from their routines and stand still while the
// cameras settle on Pira. The pointer is the mouse, stepped over whole frames of 0.02 s.
class BuiltRoom : public testing_support::EngineFixture {
protected:
    BuiltRoom();
    ~BuiltRoom() override;

    // The pointer over the world point as the room camera shows it.
    void PointAt(engine::Vector3 world);

    Zerezore3V::GameController* controller = nullptr;
    Zerezore3V::CharacterBehaviour* pira = nullptr;
    Zerezore3V::CharacterBehaviour* dovo = nullptr;
};

} // namespace room_tests
