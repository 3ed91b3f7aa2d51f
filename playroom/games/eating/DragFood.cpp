// A food dragged from its plate onto a character: the press, the drag, and the release that
// decides whether the character eats it.
#include "playroom/games/eating/DragFood.h"

#include "playroom/games/eating/EatingCharacter.h"
#include "playroom/games/eating/EatingGameManager.h"
#include "playroom/games/eating/Plate.h"
#include "playroom/games/eating/PlayerAnim.h"
#include "playroom/games/eating/TurningTable.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/characters/ChatAiController.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"
#include "playroom/room/EventsTriggerAll.h"
#include "playroom/room/shop/DragImage.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/ItemServicesCenter.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/HelperExtension.h"
#include "speech/tts/TtsManager.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/LayerNames.h"
#include "engine/physics3d/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace EatingGame {
namespace {

using Need = Zerezore3V::CharacterDailyLife::NeedType;

EatingGameManager* Manager() { return EatingGameManager::Instance(); }

// Reads the need anew on each call, so a test made after a bite already includes that bite.
float Hunger() { return Zerezore3V::CharacterDailyLife::GetNeedPercent(Need::Hunger); }

// Gives null both when no object has this name and when the object lacks a T, so callers test one
// pointer for either case.
template <typename T>
T* Found(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The owned record of the item in the child's cached items, kept in step with a deduction.
void CountDeducted(const std::string& itemId) {
    // Null records are skipped and an amount of 0 stays at 0, so the cached count never turns
    // negative here.
    for (const auto& owned : Zerezore3V::ItemServicesCenter::Instance()->userItems)
        if (owned && owned->item_id == itemId && owned->amount > 0) --owned->amount;
}

} // namespace

// The scene objects are looked up by name, so renaming one of them leaves its pointer null.
// Without the camera, Update stops turning the sprite and a release sends the food back instead of
// casting a ray.
void DragFood::Start() {
    cam = Found<engine::Camera>("Main Camera");
    baseCanvas = Found<engine::Canvas>("BaseCanvas_Playroom");
    showFoodImg = Found<engine::Image>("FoodObjectImage");
    canDrag = true;
}

void DragFood::Update() {
    // Repeated every frame so that the sprite keeps facing the camera while the food or the camera
    // moves.
    if (spriteLookat && cam) spriteLookat->transform()->LookAt(cam->transform()->position());
    if (isIncrease) InCreaseValue();
}

void DragFood::MoveImage(engine::Vector2 screenPoint) {
    DragImage::Follow(showFoodImg.get(), baseCanvas.get(), screenPoint);
}

void DragFood::ShowImage(bool shown) { DragImage::Show(showFoodImg.get(), spriteObj, shown); }

void DragFood::OnPress(engine::Vector2 screenPoint) {
    // A refused press leaves mouseDown false, and that alone makes the OnDrag and OnRelease that
    // follow do nothing.
    if (!canDrag || EventsAllDemension::EventsTriggerAll::IsPointerOverUIElement()) return;
    mouseDown = true;
    // Taken before anything moves the food: GoBack and Eat return it to this point, and OnRelease
    // uses its z as the plane of the drop.
    startPos = transform()->position();
    SceneSwitches::Show(itemObj, false);
    SceneSwitches::Show(shadowObj, false);
    // While someone is eating, no mouths are opened, which leaves the chewing animation
    // undisturbed. Full characters never open theirs.
    if (EatingGameManager* manager = Manager(); manager && !manager->isEating)
        for (EatingCharacter* character : manager->activeList)
            if (!character->isFull) manager->AhhhAnimation(character->animCharacter.get(), character->openMouthSFX);
    // Moved before it is shown, so the image does not flash at the place where the last drag
    // ended.
    MoveImage(screenPoint);
    ShowImage(true);
}

void DragFood::OnDrag(engine::Vector2 screenPoint) {
    if (!canDrag || !mouseDown) return;
    // Tells a drag from a plain press: OnRelease judges the drop only when both flags are set.
    mouseDrag = true;
    MoveImage(screenPoint);
}

// Restores the food and clears the flags but leaves the characters' animations alone; DoNotEat is
// the variant that resets those too.
void DragFood::GoBack() {
    SceneSwitches::Show(itemObj, true);
    SceneSwitches::Show(shadowObj, true);
    transform()->position(startPos);
    mouseDown = mouseDrag = false;
}

// Undoes the open mouths of OnPress: each active character falls back to its full or its hungry
// animation, depending on isFull, and then the food returns.
void DragFood::DoNotEat() {
    if (EatingGameManager* manager = Manager())
        for (EatingCharacter* character : manager->activeList) {
            if (character->isFull) manager->FullAnimation(character->animCharacter.get());
            else manager->HungryAnimation(character->animCharacter.get());
        }
    GoBack();
}

void DragFood::OnRelease(engine::Vector2 /*screenPoint*/) {
    if (!canDrag || !mouseDown || !mouseDrag) return;
    EatingGameManager* manager = Manager();
    if (!manager || !cam) return GoBack();
    const engine::Vector3 dropped = HelperExtension::MouseToPlanePosition(cam.get(), startPos.z);
    // A drop below y = 0 counts as off the table: at y = -0.2 the food returns to startPos, while
    // at y = 0 it stays where it was let go.
    transform()->position(dropped.y < 0.0f ? startPos : dropped);
    ShowImage(false);

    // The ray starts from the pointer, not from the food, and the mask limits it to the character
    // layer, so plates or the table on other layers cannot block it.
    const auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), kRayLength,
                                              engine::LayerNames::GetMask({kCharacterLayer}));
    if (!hit || !hit->collider()) return DoNotEat();
    // During a bite the food goes back without touching any animation, since DoNotEat would
    // replace the chewing with the hungry pose.
    const bool busy = !manager->isReady || manager->isEating;
    if (!dynamic_cast<engine::CapsuleCollider*>(hit->collider()) || busy) {
        if (busy) return GoBack();
        return DoNotEat();
    }
    // The collider may sit on a child of the character, hence the search up through its parents. A
    // character without an entry in the manager is treated as a miss.
    auto* player = hit->collider()->GetComponentInParent<PlayerAnim>();
    EatingCharacter* character = player ? manager->Entry(player->CharType()) : nullptr;
    if (!character) return DoNotEat();
    // Set before the refusals below, because PlayAnimationFull, Eat and the progress bar all work
    // on currentData.
    currentData = character;
    Zerezore3V::GameControllerSeam::SelectedCharacterType = character->character;
    if (character->isFull) return DoNotEat();

    // Only the food's own name is lowered here, so a plate matches only if its foodName is already
    // in lower case.
    const std::string name = engine::ToLowerInvariant(objName);
    const auto plate =
        std::find_if(manager->plateList.begin(), manager->plateList.end(),
                     [&](const engine::Ref<Plate>& candidate) { return candidate && candidate->foodName == name; });
    currentPlate = plate == manager->plateList.end() ? nullptr : plate->get();
    // Tested before taste: once the hunger need has reached the limit, even a disliked food gets
    // the full animation rather than the incorrect one.
    if (Hunger() >= EatingGameManager::kFullPercent) {
        GoBack();
        return PlayAnimationFull();
    }
    // A food with no matching plate is refused like a disliked one. A character with eatAll takes
    // any plate's food; the others take only the one named in foodFavoriteName.
    if (!currentPlate || !(character->eatAll || currentPlate->foodName == character->foodFavoriteName)) {
        engine::Debug::Log("not like");
        manager->isLike = false;
        manager->IncorrectAnimation(character->animCharacter.get(), character->incorrectSFX);
        return GoBack();
    }
    // Eat relies on currentData and currentPlate both being set, which the checks above guarantee.
    StartTask(Eat());
}

// One bite: the need, the chewing, the name said, the quests told, the item used up and the
// plate counted down; a full character ends its turn at the table.
engine::Task<> DragFood::Eat() {
    EatingGameManager* manager = Manager();
    // Character and plate are held in locals, so the steps after the wait below still concern the
    // pair this bite began with.
    EatingCharacter* character = currentData;
    Plate* plate = currentPlate.get();
    engine::Debug::Log("eat");
    manager->isLike = true;
    // Raised before ProgressBarUpdate, so the bar climbs towards a value that includes this bite.
    Zerezore3V::CharacterDailyLife::AddNeedPercent(Need::Hunger, EatingGameManager::kBitePercent);
    manager->ChewAnimation(character->animCharacter.get(), character->chewSFX, character->particleFX.get());
    // From here on OnRelease turns away further drops on a character, and isEating also keeps
    // OnPress from opening mouths.
    manager->isReady = false;
    manager->isEating = true;
    if (character->animFoodThinking) character->animFoodThinking->Play("Idle");
    ProgressBarUpdate();
    SpeakFoodName();
    // The others opened their mouths at the press and now return to hungry. The eater is left out,
    // or its chewing would be cut off.
    for (EatingCharacter* other : manager->activeList)
        if (other != character && !other->isFull && other->animCharacter &&
            other->animCharacter->gameObject()->activeInHierarchy())
            manager->HungryAnimation(other->animCharacter.get());

    const std::string itemId = plate->itemID;
    // In school mode nothing is deducted and the bite goes on without waiting for the item list.
    if (PlayroomGameFrame::SchoolMode()) {
        manager->GetUserItemWEXA(nullptr);
    } else {
        const auto owned = manager->itemFoodDict.contains(itemId) ? manager->itemFoodDict.at(itemId) : nullptr;
        if (owned && owned->userHaveItem != 0) {
            const auto profile = LocalDataPlayer::ChildrenProfile();
            // Both callbacks are null, so nothing here reacts to the outcome; the cached record is
            // lowered on the next line either way.
            VorlexNetworkManager::Instance()->DeductUserItem(profile ? profile->_id : std::string(), itemId, 1, nullptr,
                                                             nullptr);
            CountDeducted(itemId);
        }
        const bool counted = co_await manager->GetUserItem();
        if (!counted) co_return;
    }

    plate->amount -= 1;
    transform()->position(startPos);
    plate->SetAmountText(plate->amount);
    // With 3 portions the plate drops to 2 and the food reappears at its start; with 1 it drops to
    // 0, the plate is cleared and the food is destroyed after a delay.
    if (plate->amount <= 0) {
        // Blocks new presses during the delay before the object is destroyed.
        canDrag = false;
        plate->isNotEmptyPlate = false;
        plate->foodObj = nullptr;
        // With its name cleared, the plate can no longer be matched by the search in OnRelease.
        // The name has already been passed to speech by then.
        plate->foodName.clear();
        plate->foodNameChinese.clear();
        plate->ShowBadge(false);
        // Turning stays locked until the plates have closed the gap; the callback at the end of
        // DestroyDelay unlocks it.
        if (Rotate* turn = Rotate::Instance()) {
            turn->SetEnableDisableButton(false);
            turn->ShowBlocker(true);
        }
        StartCoroutine(DestroyDelay(kDestroyDelay));
    } else {
        SceneSwitches::Show(itemObj, true);
        SceneSwitches::Show(shadowObj, true);
    }
    mouseDown = mouseDrag = false;

    if (Hunger() >= EatingGameManager::kFullPercent) {
        // Started on the manager because an emptied plate destroys this food, which would end a
        // coroutine of its own.
        manager->StartCoroutine(PlayFull(kFullDelay));
    } else if (!character->eatAll) {
        // SpeakFoodName cleared the old favourite, so a choosy character that is still hungry
        // needs a new one before its next bite.
        manager->RandomFavoriteFood({character});
    }
}

// Only shows the bar and sets the flag; Update then calls InCreaseValue every frame until the
// target is reached.
void DragFood::ProgressBarUpdate() {
    if (!currentData || !currentData->progressBar) return;
    currentData->progressBar->gameObject()->SetActive(true);
    isIncrease = true;
}

// Each frame adds a part scaled by time and a fixed step, so the bar fills faster at higher frame
// rates. The target is read again each time and so follows the need if it changes.
void DragFood::InCreaseValue() {
    engine::Slider* bar = currentData ? currentData->progressBar.get() : nullptr;
    if (!bar) {
        isIncrease = false;
        return;
    }
    const float target = Hunger();
    bar->value(bar->value() + engine::Time::deltaTime() * kBarSpeed + kBarStep);
    // The bar stops at the first value at or past the target and is not set back: with a target of
    // 40, a bar at 39.5 gaining 0.7 ends at 40.2.
    if (bar->value() < target) return;
    isIncrease = false;
    StartCoroutine(HideBar(kBarHideDelay));
}

engine::IEnumerator DragFood::HideBar(float time) {
    co_await engine::WaitForSeconds(time);
    if (currentData && currentData->progressBar) currentData->progressBar->gameObject()->SetActive(false);
}

void DragFood::SpeakFoodName() {
    if (!currentData || !currentPlate) return;
    const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(currentData->character);
    if (auto* tts = TtsManager::Instance())
        tts->SpeakOnce(currentPlate->foodNameChinese, voice.voice_name, voice.pitch, engine::BindTo(this, [] {}));
    // Cleared only now, since OnRelease has to compare the favourite with the plate before the
    // bite starts.
    currentData->foodFavoriteName.clear();
    currentData->foodFavoriteNameChinese.clear();
    if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->DoConsumeItem(currentPlate->itemID, 1);
}

// Plays the animation alone: unlike PlayFull, it reports no quest and does not set isFull.
void DragFood::PlayAnimationFull() {
    if (EatingGameManager* manager = Manager(); manager && currentData)
        manager->FullAnimation(currentData->animCharacter.get());
}

void DragFood::PlayParticleFull() {
    if (currentData) SceneSwitches::PlayFx(currentData->fullParticleFX);
}

// Runs on the manager: the food may be gone by then.
engine::IEnumerator DragFood::PlayFull(float time) {
    // Read before the wait; after it the coroutine uses only locals and the manager, no member of
    // the food.
    EatingCharacter* character = currentData;
    co_await engine::WaitForSeconds(time);
    EatingGameManager* manager = Manager();
    if (!manager || !character) co_return;
    if (auto* quests = Zerezore3V::QuestDataManager::Instance())
        quests->DoPlayGame(EatingGameManager::kQuestCode, EatingGameManager::kQuestScore);
    engine::Debug::Log("Full");
    // Compares the character's type rather than the pointer, so every active entry of that type
    // gets the animation and the effect.
    for (EatingCharacter* seated : manager->activeList) {
        if (seated->character != character->character) continue;
        manager->FullAnimation(seated->animCharacter.get());
        SceneSwitches::PlayFx(seated->fullParticleFX);
    }
    if (character->animFoodThinking) character->animFoodThinking->gameObject()->SetActive(false);
    // isFull is set in this callback, not when the animation starts, and before CheckEndGame, so
    // that the check already counts this character as full.
    manager->PlayFullSFX([manager, character] {
        character->isFull = true;
        if (character->progressBar) character->progressBar->gameObject()->SetActive(false);
        manager->CheckEndGame();
    });
}

engine::IEnumerator DragFood::DestroyDelay(float time) {
    co_await engine::WaitForSeconds(time);
    // A local copy, taken before Destroy, because the rest of the coroutine works on the plate
    // without reading the food's members.
    const engine::Ref<Plate> plate = currentPlate;
    Destroy(gameObject());
    if (!plate) co_return;
    engine::Transform* holder = plate->transform()->parent();
    const engine::Transform* table = holder ? holder->parent() : nullptr;
    // The plate's mesh is hidden unless its holder is the first child of the table; a plate
    // without a holder or table counts as not first.
    if (!table || table->childCount() == 0 || table->GetChild(0) != holder) Plate::ShowMesh(*plate, false, true);
    // A plate that has been refilled during the delay leaves no gap to close.
    if (plate->amount >= 1) co_return;
    auto* places = CheckEmptyFoodManager::Instance();
    EatingGameManager* manager = Manager();
    if (!places || !manager) co_return;
    // Stays true through the plates' move and the unlock delay after it, and is cleared in the
    // innermost callback.
    places->closingGap = true;
    // Tested again in the callback, since the object may be gone by the time the plates have
    // moved.
    const engine::Ref<CheckEmptyFoodManager> keeper(places);
    places->SwarpPlate([manager, keeper] {
        // Runs on the manager, as this food is already marked for destruction. The order is fixed:
        // the plates move, the delay passes, and only then can the table be turned again.
        manager->StartCoroutine(manager->WaitSound(DragFood::kUnlockDelay, [keeper] {
            if (keeper) keeper->closingGap = false;
            if (Rotate* turn = Rotate::Instance()) {
                turn->ShowBlocker(false);
                turn->SetEnableDisableButton(true);
            }
        }));
    });
}

} // namespace EatingGame
