#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace engine {
class Animator;
class Button;
class FixedJoystick;
class GameObject;
class RectTransform;
class Rigidbody2D;
class Slider;
} // namespace engine

namespace ClawMachine {

class ClawMachineGameManager;
class ClawMachineItem;

// The claw: the joystick moves its carriage sideways 5 units a physics step within ±500 while no
// drop is under way; the start button drops its head to 125 in 0.35 s, catches every prize that
// is up within 58 units of it (each hung under the claw, carried to the chute and reported to the
// manager) or, catching none, rises again after 0.5 s.
class ClawMachineController : public engine::MonoBehaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    static constexpr float kCatchDistance = 58.0f;
    static constexpr float kDropSeconds = 0.35f;
    static constexpr float kMoveSeconds = 0.25f;
    static constexpr float kMissWait = 0.5f;
    static constexpr float kChuteLift = 2.5f;
    static constexpr float kFreeSpeed = 100.0f;

    // Set in the scene.
    engine::Ref<ClawMachineGameManager> manager;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::RectTransform> clawRect, tempClawDis, movingObject;
    engine::Ref<engine::Slider> slider;
    std::vector<engine::Ref<ClawMachineItem>> itemList;
    engine::Ref<engine::Animator> clawAnim;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::GameObject> finger, objectToBlink;
    engine::Ref<engine::FixedJoystick> variableJoystick;
    int clawMoveDownPostionY = 125;
    float moveSpeed = kFreeSpeed;
    float tempMovementRange = 5.0f;
    float movementRange = 500.0f;

    engine::Vector2 clawStartPostion{};
    bool isDragging = false, isClick = false, isItem = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void ResetPostiion();
    // The drop (the start button's).
    void Drop();
    // Whether a prize at that anchored position is caught by a claw head at this one.
    static bool Catches(engine::Vector2 head, engine::Vector2 prize);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::IEnumerator ClawCheckDistance();
    engine::IEnumerator Carry(engine::Ref<ClawMachineItem> prize);
    // A prize carried to the chute: the claw is free once the drop's last prize is.
    void Carried();
    void Free();
    int carrying_ = 0; // the prizes of the drop still carried
};

} // namespace ClawMachine
