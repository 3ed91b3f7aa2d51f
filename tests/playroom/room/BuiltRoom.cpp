/*
 * Loads the built room through the scene manager, brings its cast to rest with Pira selected, and
 * turns world points into mouse positions.
 */
#include "tests/playroom/room/BuiltRoom.h"

#include "playroom/room/Environment3D.h"
#include "playroom/room/PlayroomRoom.h"

#include "engine/app/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"

namespace room_tests {

using Zerezore3V::CharacterBehaviour;

BuiltRoom::BuiltRoom() {
    engine::SceneManager::RegisterScene(
        "ZereZore3V", [](engine::Scene) { Zerezore3V::PlayroomRoom::Build(SceneName::Zerezore3VClassRoom); });
    engine::SceneManager::LoadScene("ZereZore3V");
    Step(2);
    controller = Zerezore3V::GameController::Instance();
    pira = controller->GetCharacterBehaviourByType(CharacterType::Pira);
    dovo = controller->GetCharacterBehaviourByType(CharacterType::Dovo);
    // Runs over the whole cast, Pira included, so no routine moves a character during a test.
    for (CharacterBehaviour* character : controller->GetComponentsInChildren<CharacterBehaviour>()) {
        character->isDebugMode = true;
        character->StopRuningCoroutine();
    }
    controller->SelectedCharacter(pira);
    // 1.2 s for the cameras to settle; PointAt depends on where the room camera stands.
    Step(60);
}

// A button still held would otherwise reach the next test through the static input.
BuiltRoom::~BuiltRoom() { engine::Input::ReleaseMouseButton(0); }

void BuiltRoom::PointAt(engine::Vector3 world) {
    const engine::Vector3 screen = Zerezore3V::Environment3D::Instance()->Camera()->WorldToScreenPoint(world);
    engine::Input::SetMousePosition({screen.x, screen.y, 0.0f});
}

} // namespace room_tests
