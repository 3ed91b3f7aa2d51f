/*
 * Points the follow camera at the selected character's piece and makes one virtual camera live by
 * raising its priority above the others, while a second component fits the top-down lens to the
 * main camera's aspect at start.
 */
#include "playroom/games/boardgame/CameraSwitch.h"

#include "playroom/world/GameControllerSeam.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/VirtualCamera.h"

#include <array>

void CameraSwitch::Start() {
    const int type = test ? testLookAt : static_cast<int>(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    const std::array<engine::Ref<engine::Transform>, 4> targets{lookAtPira, lookAtDovo, lookAtFrilloMonster,
                                                                lookAtOmbly};
    if (followPlayer && type >= 0 && type < static_cast<int>(targets.size()) && targets[static_cast<std::size_t>(type)])
        followPlayer->Follow(targets[static_cast<std::size_t>(type)].get());
    SwitchCamera(startCamera.get());
}

void CameraSwitch::SwitchCamera(engine::VirtualCamera* newCamera) {
    currentCamera = newCamera;
    if (newCamera) newCamera->Priority(kLive);
    // Cameras are lowered through the list alone, so a view missing from it would stay at 20 after
    // its turn. Null lowers the whole list to 10.
    for (const auto& camera : cameras)
        if (camera && camera.get() != newCamera) camera->Priority(kIdle);
}

void CameraSet::Start() {
    if (engine::Camera* main = engine::Camera::main()) SetLens(main->aspect());
}

void CameraSet::SetLens(float aspect) {
    if (topDownCamera) topDownCamera->m_Lens.FieldOfView = aspect >= kWideAspect ? kWideView : kNarrowView;
}
