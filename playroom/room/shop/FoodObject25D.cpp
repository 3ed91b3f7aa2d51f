/*
 * Lets placed food be dragged as a flat picture and, on release, fed to a character or set down
 * again. OnPress swaps the room object for the interface picture, OnDrag moves the picture and
 * tests the character under the pointer, and OnRelease decides what happens. Feeding waits for the
 * server: Hold hides the food meanwhile, success leads to Eaten, which destroys it, and failure
 * shows it again. The flag isFoodOverBetweenDragging carries from drag to release whether the
 * pointer passed over a character.
 */
#include "playroom/room/shop/FoodObject25D.h"
#include "playroom/room/shop/DragImage.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/room/BubbleQuestItem.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/world/GameControllerSeam.h"

#include "engine/app/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <variant>

namespace Zerezore3V {
namespace {

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Both are looked up by name; when one is missing its reference stays empty and the drag runs
// without a moving picture.
void FoodObject25D::Start() {
    if (engine::GameObject* canvas = engine::GameObject::Find(kBaseCanvas))
        baseCanvas = canvas->GetComponent<engine::Canvas>();
    if (engine::GameObject* image = engine::GameObject::Find(kFoodImage))
        showFoodImg = image->GetComponent<engine::Image>();
}

void FoodObject25D::FollowPointer(engine::Vector2 screenPoint) {
    DragImage::Follow(showFoodImg.get(), baseCanvas.get(), screenPoint);
}

void FoodObject25D::ShowImage(bool shown) { DragImage::Show(showFoodImg.get(), spriteObj, shown); }

void FoodObject25D::OnPress(engine::Vector2 screenPoint) {
    if (CloseShows()) return;
    isFoodOverBetweenDragging = false;
    Shown(itemObj, false);
    Shown(shadowObj, false);
    FollowPointer(screenPoint);
    ShowImage(true);
}

void FoodObject25D::OnDrag(engine::Vector2 screenPoint) {
    if (CloseShows()) return;
    FollowPointer(screenPoint);
    CharacterBehaviour* character = nullptr;
    bool wantsFood = false;
    TryGetCharacterNeedFood(character, wantsFood);
    // Stays set until the next press, so OnRelease can tell food carried past a character from
    // food that never came over one.
    if (character) isFoodOverBetweenDragging = true;
    if (character && wantsFood) character->ProcessEatingState("waiting");
}

CharacterBehaviour* FoodObject25D::GetOverCharacter() const {
    const Environment3D* room = Environment3D::Live();
    const engine::Camera* camera = room ? room->Camera() : nullptr;
    if (!camera) return nullptr;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    CharacterBehaviour* nearest = nullptr;
    for (const auto& hit :
         engine::Physics::RaycastAll(camera->ScreenPointToRay(pointer), kRayLength, room->CharacterLayer())) {
        auto* character = hit.collider() ? hit.collider()->GetComponentInParent<CharacterBehaviour>() : nullptr;
        if (!character) continue;
        // Smaller z is nearer: of characters at z 4 and z 1, the one at 1 is chosen.
        if (!nearest || character->transform()->position().z < nearest->transform()->position().z) nearest = character;
    }
    return nearest;
}

// Gives three answers in one call: character is set even when it is busy, wantsFood means its
// bubble asks for some food, and true means the food asked for has this food's item_code.
bool FoodObject25D::TryGetCharacterNeedFood(CharacterBehaviour*& character, bool& wantsFood) const {
    wantsFood = false;
    character = GetOverCharacter();
    if (!character || character->IsBusy() || character->IsChatting()) return false;
    if (!character->IsMoveReached) return false;
    const BubbleQuestItem* bubble = character->needBubble.get();
    if (!bubble || !bubble->ActiveData) return false;
    const auto* food = std::get_if<BubbleQuestItem::FoodData>(&*bubble->ActiveData);
    if (!food) return false;
    wantsFood = true;
    return food->item_id == ItemInfo.item_code;
}

// Gravity goes off together with the collider, since the food could otherwise fall through the
// floor before the server answers.
void FoodObject25D::Hold(bool held) {
    for (auto* part : {itemObj.get(), shadowObj.get()})
        if (part) part->SetActive(!held);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->useGravity(!held);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->enabled(!held);
}

void FoodObject25D::OnRelease(engine::Vector2 /*screenPoint*/) {
    if (const Environment3D* room = Environment3D::Live()) {
        engine::Vector3 at = room->MouseToPlanePosition(kReleasePlane);
        // Heights below 0 are raised to 0: a y of -0.4 becomes 0.
        if (at.y < 0.0f) at.y = 0.0f;
        transform()->position(at);
    }
    ShowImage(false);
    if (ItemInfo._id.empty()) return;
    CharacterBehaviour* character = nullptr;
    bool wantsFood = false;
    if (TryGetCharacterNeedFood(character, wantsFood)) {
        Hold(true);
        // The answer may come after either object is destroyed, so the callbacks test these
        // references instead of holding raw pointers.
        const engine::Ref<CharacterBehaviour> eater(character);
        const engine::Ref<FoodObject25D> self(this);
        VorlexNetworkManager* network = VorlexNetworkManager::Instance();
        if (!network) {
            Hold(false);
            return;
        }
        const auto profile = LocalDataPlayer::ChildrenProfile();
        network->DeductUserItem(
            profile ? profile->_id : std::string(), ItemInfo._id, 1,
            [self, eater](std::string) {
                if (!self) return;
                if (eater) eater->ProcessEatingState("chew");
                self->StartCoroutine(self->Eaten());
            },
            // The child is told; the food comes back where it was let go.
            [self](std::string report) {
                VorlexNetworkManager::CheckError(report);
                if (self) self->Hold(false);
            });
        return;
    }
    Shown(itemObj, true);
    Shown(shadowObj, true);
    // No character is here now, but one was crossed during the drag. The selected character
    // reacts, which need not be the one crossed.
    if (!character && isFoodOverBetweenDragging) {
        if (auto* selected = GameControllerSeam::selectedCharacter.get())
            if (auto* behaviour = selected->GetComponent<CharacterBehaviour>()) behaviour->ProcessEatingState("angry");
        return;
    }
    if (!character) return;
    const engine::Vector3 at = transform()->position();
    // Set 2 in front of the character: with the character at z 5 the food goes to z 3.
    transform()->position({at.x, at.y, character->transform()->position().z - kInFront});
    character->ProcessEatingState("nop");
}

engine::IEnumerator FoodObject25D::Eaten() {
    // The object must outlive the wait because the coroutine runs on it; Hold has already hidden
    // it.
    co_await engine::WaitForSeconds(kEatenDelay);
    Destroy(gameObject());
}

} // namespace Zerezore3V
