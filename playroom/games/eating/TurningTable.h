#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace EatingGame {

class Plate;

// Turns a plate holder about the table's centre in steps the turn buttons give, with the turn
// buttons locked and the blocker taking the touches while it turns.
class Rotate : public Singleton<Rotate> {
public:
    float yPos = 0.0f;
    float duration = 0.5f;
    engine::Ref<engine::Button> leftBtn, rightBtn;
    engine::Ref<engine::GameObject> blocker;
    std::shared_ptr<engine::AudioClip> swipSFX;

    engine::Button* LeftButton() const { return leftBtn.get(); }
    engine::Button* RightBtn() const { return rightBtn.get(); }
    engine::GameObject* Blocker() const { return blocker.get(); }

    void RotateLeft(std::int32_t _angle);
    void RotateRight(std::int32_t _angle);
    void DoRotate(float angle);
    // Both turn buttons of the table enabled or disabled.
    void SetEnableDisableButton(bool status);
    // The table's blocker shown or hidden.
    void ShowBlocker(bool shown);
};

// A sensor at one of the six table places: the plate standing there and whether it is empty.
class CheckEmpty : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    bool isEmpty = false;
    engine::Ref<Plate> currentPlate;

    bool EmptyFood() const { return isEmpty; }
    void EmptyFood(bool value) { isEmpty = value; }
    Plate* PlateObject() const { return currentPlate.get(); }
    void PlateObject(Plate* value) { currentPlate = value; }

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// The six place sensors in place order, and the turn buttons shown by where plates stand.
class CheckEmptyFoodManager : public Singleton<CheckEmptyFoodManager> {
public:
    std::vector<engine::Ref<CheckEmpty>> checkList;
    std::array<engine::Ref<CheckEmpty>, 6> checkIndex{};
    engine::Ref<engine::Button> rotateL, rotateR;
    // From a plate's last bite until its gap is closed and the wait after it is over: the turns
    // that close the gap leave the buttons locked.
    bool closingGap = false;

    std::vector<engine::Ref<CheckEmpty>>& CheckEmptyList() { return checkList; }
    // Closes the gap an emptied plate left at the front places, then `callback`.
    void SwarpPlate(const std::function<void()>& callback);
    void CheckLeftRight();

protected:
    void Start() override;
    void Update() override;
};

// The zone behind the table where a plate passing through hides its food and badge, or its shop
// button.
class DiablePlate : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// The plate of a collider tagged "Item"; none for another collider.
Plate* PlateOf(engine::Collider& other);

} // namespace EatingGame
