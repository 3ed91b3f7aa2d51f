#pragma once
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"

#include "tests/support/EngineFixture.h"

#include "engine/graphics/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/ui/VirtualCamera.h"

#include <string>
#include <vector>

namespace room_tests {

// A character that counts the pointer entries it is given.
class CountingCharacter : public Zerezore3V::CharacterBehaviour {
public:
    int downs = 0, ups = 0, drags = 0;
    void OnMousePositionDown() override { ++downs; }
    void OnMousePositionUp() override { ++ups; }
    void OnMousePositionDrag() override { ++drags; }
};

// A room over the floor x −3.5..4.5, z −2.2..3.9, with the ground beyond it, the camera
// above and in front of it (its brain cutting at once), the five virtual cameras and a
// controller with two characters, Dovo at (0, 0, 0) and Zebra at (3, 0, 2).
class RoomScene : public testing_support::EngineFixture {
protected:
    static constexpr int kGround = 8, kCharacters = 9;
    static constexpr float kAreaHalfWidth = 6.0f;

    RoomScene();

    Zerezore3V::Environment3D* room = nullptr;
    Zerezore3V::GameController* controller = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::VirtualCamera*> cams;
    CountingCharacter* dovo = nullptr;
    CountingCharacter* zebra = nullptr;

    CountingCharacter* AddCharacter(const std::string& name, CharacterType type, engine::Vector3 at);
    engine::Vector2 ScreenOf(engine::Vector3 world) const;
    // The pointer pressed, moved and released over whole frames.
    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Release();
};

} // namespace room_tests
