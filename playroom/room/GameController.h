#pragma once
#include "foundation/core/Singleton.h"
#include "playroom/room/UnpickableItem3D.h"
#include "playroom/world/GameControllerSeam.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/VirtualCamera.h"

#include <cstdint>
#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;
class CharacterInstantiate;
class ZoomInOutZerezore3V;

enum class VirtualCamType : std::int32_t { PanFollow = 0, Zoom = 1, ZoomRight = 2, ZoomShortSpeak = 3, ZoomOut = 4 };

// The camera controller of a 3D playroom scene: it owns the room's five virtual cameras
// and makes one live, holds the selected character, routes the pointer's presses to the
// characters, pans the room when the child drags across it, and keeps the characters at
// an item's stations for the mini-game loaded next. The selected type and the station
// list outlive the scene.
class GameController : public Singleton<GameController>, public GameControllerSeam {
public:
    static constexpr int CamFocusPriority = 20;
    static constexpr int CamLostfocusPriority = 10;
    static constexpr float PercentScreenBorder = 0.25f;
    static constexpr float CameraSpeed = 0.2f;
    // World units the camera pans for a pixel of drag.
    static constexpr float PanPerPixel = 0.1f;

    // The scene's values: set by the room builder before the object is made active.
    std::vector<engine::Ref<engine::VirtualCamera>> virtualCams;
    engine::Ref<ZoomInOutZerezore3V> zoomInOutZerezore3V;
    // Builds the room's cast before the first frame.
    engine::Ref<CharacterInstantiate> characterInstantiate;

    VirtualCamType selectedVirtualCam = VirtualCamType::PanFollow;
    bool isZoomOut = false;
    bool isDelay = false;
    engine::Ref<engine::GameObject> draggingObject;
    engine::Vector3 targetPosition;
    engine::Vector2 lastMousePosition;
    bool isCameraFollow = true;
    engine::Event<CharacterType> OnSelectedCharacterChanged;

    CharacterBehaviour* SelectedCharacter() const { return selected_.get(); }
    // The selected character of the running room, none without a room (never made on demand).
    static CharacterBehaviour* LiveSelected() { return IsLive() ? Instance()->SelectedCharacter() : nullptr; }
    // Refused while the Zoom camera holds the focus priority.
    void SelectedCharacter(CharacterBehaviour* value);
    CharacterBehaviour* GetCharacterBehaviourByType(CharacterType type) const;
    bool IsCameraFollowing() const { return isCameraFollow; }
    bool IsDelay() const { return isDelay; }
    void IsDelay(bool value) { isDelay = value; }
    engine::GameObject* DraggingObject() const { return draggingObject.get(); }
    void DraggingObject(engine::GameObject* value) { draggingObject = value; }

    void SwitchCamera(VirtualCamType camType);
    void ZoomWhenSpeak(bool isZoomIn);
    void SetCameraToCharacter(CharacterBehaviour* character);
    void SetFollowZoomOutCamera();
    void SetBecomeFollow(bool isFollow);
    bool IsBlockingCamera() const;
    bool IsOverlayGameCamera() const { return selectedVirtualCam == VirtualCamType::ZoomRight; }

    static void AddStations(const std::vector<StationData>& stations);
    static void ClearStations() { stationCharacters.clear(); }
    static std::vector<CharacterType> StationCharacters() { return stationCharacters; }

    static inline std::vector<CharacterType> stationCharacters;

protected:
    // The pan-follow camera live, the stations cleared, the remembered character selected.
    void Awake() override;
    void Start() override;
    // Routes the pointer to the characters.
    void Update() override;
    // Pans or follows with the live camera, after every Update.
    void LateUpdate() override;

private:
    engine::VirtualCamera* Cam(VirtualCamType type) const;
    // The camera of highest priority (the first of them on a tie).
    engine::VirtualCamera* LiveCamera() const;

    engine::Ref<CharacterBehaviour> selected_;
    // Whether the pointer held now has moved the camera (logged when it lets go).
    bool panned_ = false;
};

} // namespace Zerezore3V

// A new engine starts without stations.
inline const engine::PerEngineStatics gameControllerStations(Zerezore3V::GameController::stationCharacters);
