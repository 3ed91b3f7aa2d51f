// The turning table: the plate holders' turns, the six place sensors and the zone where plates
// hide their food behind the table.
#include "playroom/games/eating/TurningTable.h"

#include "playroom/games/eating/EatingGameManager.h"
#include "playroom/games/eating/Plate.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Button.h"

namespace EatingGame {
namespace {

// Negative like the right button's angle: it takes a plate from place 2 to place 1.
constexpr float kSwapAngle = -60.0f;

void Show(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

// Null for a collider that is not tagged as an item and for a tagged one without a Plate; the
// trigger methods below all leave on null.
Plate* PlateOf(engine::Collider& other) {
    if (other.gameObject()->tag() != "Item") return nullptr;
    return other.GetComponent<Plate>();
}

void Rotate::ShowBlocker(bool shown) { SceneSwitches::Show(blocker, shown); }

void Rotate::SetEnableDisableButton(bool status) {
    for (engine::Button* button : {leftBtn.get(), rightBtn.get()})
        if (button) button->interactable(status);
}

void Rotate::RotateLeft(std::int32_t _angle) {
    SceneSwitches::PlayOnce(swipSFX);
    ShowBlocker(true);
    DoRotate(static_cast<float>(_angle));
}

void Rotate::RotateRight(std::int32_t _angle) {
    SceneSwitches::PlayOnce(swipSFX);
    ShowBlocker(true);
    DoRotate(static_cast<float>(_angle));
}

void Rotate::DoRotate(float angle) {
    // Disabled before the angle is read, so a second press can't start from a half-turned holder.
    // From 120° a turn of 60 runs to 180°.
    SetEnableDisableButton(false);
    yPos = transform()->eulerAngles().y;
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::EulerAngles, EasingType::Linear, {0.0f, yPos, 0.0f},
                                       {0.0f, yPos + angle, 0.0f}, duration, 0.0f, engine::BindTo(this, [this] {
                                           // While a gap is being closed the buttons and the
                                           // blocker stay as they are, so whoever set closingGap
                                           // has to release them.
                                           if (CheckEmptyFoodManager::IsLive() &&
                                               CheckEmptyFoodManager::Instance()->closingGap)
                                               return;
                                           SetEnableDisableButton(true);
                                           ShowBlocker(false);
                                       }));
}

void CheckEmpty::OnTriggerStay(engine::Collider& other) {
    Plate* plate = PlateOf(other);
    if (!plate) return;
    currentPlate = plate;
    // Empty means a plate without food that isn't the shop plate, not a place without a plate.
    // Staying in the trigger refreshes this, so a plate filled on the spot is noticed.
    isEmpty = !plate->isNotEmptyPlate && !plate->IsPlateShop();
}

void CheckEmpty::OnTriggerExit(engine::Collider& other) {
    Plate* plate = PlateOf(other);
    if (!plate) return;
    currentPlate = nullptr;
    // Still describes the plate that has just left, so isEmpty has to be read together with
    // currentPlate.
    isEmpty = !plate->isNotEmptyPlate && !plate->IsPlateShop();
}

void CheckEmptyFoodManager::Start() {
    for (std::size_t index = 0; index < checkIndex.size() && index < checkList.size(); ++index)
        checkIndex[index] = checkList[index];
    // Any holder will do, since all of them were given the same two buttons.
    if (Rotate* buttons = Rotate::Instance()) {
        rotateL = buttons->leftBtn;
        rotateR = buttons->rightBtn;
    }
}

void CheckEmptyFoodManager::Update() { CheckLeftRight(); }

// Runs on each update. With plates at 3, 0, 1 and 2, as the scene begins, the left button shows
// and the right one is hidden.
void CheckEmptyFoodManager::CheckLeftRight() {
    Show(rotateR.get(), checkIndex[5] && checkIndex[5]->currentPlate);
    Show(rotateL.get(), checkIndex[3] && checkIndex[3]->currentPlate);
}

// Closes the gap of the first empty front place: the holders of the plates from there on, up to
// the first place without a plate after it, turn one step back.
void CheckEmptyFoodManager::SwarpPlate(const std::function<void()>& callback) {
    // The size stands for no gap: the second loop then has nothing to run through, and the
    // callback is still called.
    std::size_t gap = checkIndex.size();
    for (std::size_t place = 0; place < 3; ++place)
        if (checkIndex[place] && checkIndex[place]->isEmpty) {
            gap = place;
            break;
        }
    std::vector<Rotate*> turning;
    // With place 1 empty and bare, plates at 2 and 3 and none at 4, the holders of 2 and 3 turn,
    // and place 5 is not looked at. A bare gap is skipped, while a later bare place ends the row.
    for (std::size_t place = gap; place < checkIndex.size(); ++place) {
        const CheckEmpty* sensor = checkIndex[place].get();
        if (!sensor || !sensor->currentPlate) {
            if (place == gap) continue;
            break;
        }
        engine::Transform* holder = sensor->currentPlate->transform()->parent();
        if (auto* turn = holder ? holder->GetComponent<Rotate>() : nullptr) turning.push_back(turn);
    }
    for (Rotate* turn : turning) turn->RotateLeft(static_cast<std::int32_t>(kSwapAngle));
    // Called as soon as the turns have started, not when they have finished.
    if (callback) callback();
}

// Repeats while the plate stays, so food placed on it behind the table is hidden as well.
void DiablePlate::OnTriggerStay(engine::Collider& other) {
    Plate* plate = PlateOf(other);
    if (!plate) return;
    if (plate->isNotEmptyPlate) {
        SceneSwitches::Show(plate->foodObj, false);
        plate->ShowBadge(false);
    } else {
        SceneSwitches::Show(plate->shop, false);
    }
}

void DiablePlate::OnTriggerExit(engine::Collider& other) {
    Plate* plate = PlateOf(other);
    if (!plate) return;
    if (plate->isNotEmptyPlate) {
        SceneSwitches::Show(plate->foodObj, true);
        plate->ShowBadge(true);
    } else if (!PlayroomGameFrame::SchoolMode()) {
        // In school mode the button stays hidden when the plate comes back to the front.
        SceneSwitches::Show(plate->shop, true);
    }
}

} // namespace EatingGame
