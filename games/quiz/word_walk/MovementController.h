#pragma once
#include "games/quiz/word_walk/QuestionsData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WordWalk {

class FieldHandle;
class Player;
class WordWalkManager;

// The race along the track: the four triggers that stage every question, the
// player's run, the field pieces, the parallax clouds, and the camera that
// zooms in before the race and follows the player during it.
class MovementController : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kTriggers = 4;
    // The zoom camera's field of view before and after the opening zoom.
    static constexpr float kWideView = 60.0f;
    static constexpr float kCloseView = 25.0f;

    engine::Ref<WordWalkManager> manager;         // set in the scene
    engine::Ref<Player> player;                   // set in the scene
    engine::Ref<FieldHandle> fieldHandle;         // set in the scene
    engine::Ref<engine::Camera> MainCamera;       // set in the scene
    engine::Ref<engine::Camera> ZoomingCamera;    // set in the scene
    engine::Ref<engine::Transform> TriggerObject; // set in the scene: the triggers "0" to "3"
    std::vector<float> targetPosX;
    engine::ObjectTemplate BackCloudPrefab;             // set in the scene
    engine::ObjectTemplate FrontCloudPrefab;            // set in the scene
    engine::Ref<engine::Transform> BackCloudTransform;  // set in the scene
    engine::Ref<engine::Transform> FrontCloudTransfrom; // set in the scene
    std::int32_t cloudGroup = 2;
    float CloudSpeed = 0.25f;
    float MaxSpeed = 1.0f;
    float ZoomingTime = 5.0f;
    float movementSpeed = 0.0f;
    float acceleration = 1.0f;
    bool isRun = false;
    bool IsDecelerating = false;
    std::vector<engine::Ref<engine::Transform>> back;
    std::vector<engine::Ref<engine::Transform>> front;
    engine::Vector3 cloudPosition;
    float monsterClonePosX = 0.0f;
    const QuestionsData* currectQuestions = nullptr;

    // Shows mascot `index` and plays "Select".
    void SetActiveSelectedCharacter(std::int32_t index);
    // True: the opening zoom onto the player; false: back to the race camera.
    void SetZoomCamera(bool zoomIn);
    // The race is on: the zoom goes back and the first question is asked for.
    void SetStartGame();
    // Asks for the question at the race's index: the next run, or the race's end.
    void RequestNextQuestion();
    void CallbackRequestQuestion(bool hasNext, const QuestionsData* question);
    // The actions of the digits in a trigger's name.
    void OnTrigger(const std::string& name);
    void SetTargetToNextPosition(engine::Transform& trigger, std::size_t digit);
    void AttachCameraToPlayer();
    void ReleaseMainCameraFromPlayer();
    void SetSpeedToMax() { movementSpeed = MaxSpeed; }
    void SetDefaultPosMonster(float fieldDistance) { monsterClonePosX = fieldDistance * 0.5f; }
    float FieldDistance() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Transform* Trigger(std::size_t digit) const;
    void MakeClouds(const engine::ObjectTemplate& cloud, engine::Transform* holder);
    void MoveClouds();
    engine::IEnumerator Zoom(bool zoomIn);
};

} // namespace WordWalk
