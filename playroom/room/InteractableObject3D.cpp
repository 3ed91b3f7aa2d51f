/*
 * Runs the use of a room item from tap or pick to put-down. Pick starts a progress bar for the
 * character, and progressionList pairs each user with its bar. When a bar fills, its callback
 * credits the need and makes the character let go, while an early Unpick just removes the bar. The
 * reference colliders go off when a bar is created and come back in Unpick once the list is empty.
 * Pickable items add the move into the character's hand and back on top of this, so their Pick and
 * Unpick call the base versions first.
 */
#include "playroom/room/InteractableObject3D.h"
#include "playroom/characters/CharacterNames.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"
#include "learning/CoinService.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/furniture/Shadow3D.h"
#include "playroom/world/QuestDataManager.h"

#include "engine/core/Debug.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <stdexcept>

namespace Zerezore3V {

// The controller found here is the one SwapItemAnimatorBack restores. An item without an animator
// leaves it empty, which turns both item swaps into no-ops.
void InteractableObject3D::Awake() {
    Object3D::Awake();
    if (auto* animator = GetComponentInChildren<engine::Animator>()) {
        normalAnimator = animator->runtimeAnimatorController();
        itemControl.Init(animator);
    }
}

bool InteractableObject3D::IsIgnore(const CharacterBehaviour& character) const {
    return std::find(ignoreCharacters.begin(), ignoreCharacters.end(), character.CharType()) != ignoreCharacters.end();
}

bool InteractableObject3D::IsPicked() const { throw std::logic_error("IsPicked is not implemented"); }

// The flag is kept even when the item has no reference objects to light. Unlighting sets the
// emission to black, not to a remembered earlier colour.
void InteractableObject3D::Selected(bool value) {
    isSelected = value;
    const engine::Color glow = value ? engine::Color{0.2f, 0.2f, 0.2f, 0.2f} : engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    for (const engine::Ref<engine::GameObject>& part : referenceObjects) {
        if (!part) continue;
        for (engine::Renderer* renderer : part->GetComponentsInChildren<engine::Renderer>(true))
            for (const auto& material : renderer->materials())
                if (material) material->SetColor("_EmissionColor", glow);
    }
}

void InteractableObject3D::EnableReferencesCollider(bool enable) {
    for (const engine::Ref<engine::GameObject>& part : referenceObjects) {
        if (!part) continue;
        for (engine::Collider* collider : part->GetComponentsInChildren<engine::Collider>(true))
            collider->enabled(enable);
    }
}

// A true result means that the item has a scene, so the caller must not also hand the item over;
// it is returned even when no loading manager is there to open it.
bool InteractableObject3D::Play(CharacterBehaviour& character) {
    if (targetScene == SceneName{0}) return false;
    // Selected before the load, because the selected type outlives the room and the next scene can
    // read it.
    if (GameController::IsLive()) GameController::Instance()->SelectedCharacter(&character);
    engine::Debug::Log("[InteractableObject3D] " + gameObject()->name() + " opens " + engine::EnumName(targetScene));
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(targetScene);
    return true;
}

void InteractableObject3D::OnMouseClick() {
    CharacterBehaviour* character = GameController::LiveSelected();
    // Play stands last because it acts: an item without a shop code, or one that ignores the
    // character, must not open its scene either.
    if (!character || shopItemCode.empty() || IsIgnore(*character) || Play(*character)) return;
    character->PickItemManual(gameObject());
}

std::string InteractableObject3D::Pick(CharacterBehaviour& character) {
    // Dropping the old bar first keeps one entry per character, so picking again starts the
    // progress from the beginning.
    RemoveProgress(character);
    if (autoPlay) CreateProgression(character);
    return {};
}

engine::Vector3 InteractableObject3D::Unpick(CharacterBehaviour& character) {
    RemoveProgress(character);
    // With two users, the first to leave keeps the colliders off for the other; they return when
    // the second one leaves.
    if (progressionList.empty()) EnableReferencesCollider(true);
    return engine::Vector3::zero();
}

// Null when the character is not using the item, and also when its bar object is already gone.
ItemProgression* InteractableObject3D::ProgressionOf(const CharacterBehaviour& character) const {
    const auto entry = std::ranges::find_if(progressionList,
                                            [&character](const auto& pair) { return pair.first.get() == &character; });
    return entry == progressionList.end() ? nullptr : entry->second.get();
}

void InteractableObject3D::RemoveProgress(CharacterBehaviour& character) {
    const auto entry = std::ranges::find_if(progressionList,
                                            [&character](const auto& pair) { return pair.first.get() == &character; });
    if (entry == progressionList.end()) return;
    // The bar may have been destroyed with the display while its entry remained, hence the test
    // before hiding it.
    if (entry->second) entry->second->Hide();
    progressionList.erase(entry);
}

void InteractableObject3D::CreateProgression(CharacterBehaviour& character) {
    // The bar stands on the display's root, so it is laid out in the display's rectangle.
    InterfaceControl* hud = InterfaceControl::Live();
    // Without a live display the bar is created with no parent.
    engine::Transform* display = hud ? hud->transform() : nullptr;
    auto* bar =
        engine::Object::Instantiate(ItemProgression::Template(), display, false)->GetComponent<ItemProgression>();
    // The need type is fixed when the use starts, while percentFill is read from the item when the
    // bar completes.
    const CharacterDailyLife::NeedType need = needData.type;
    const std::int32_t reward = CoinService::Instance()->GetGameCoin(1, NeedName(need));
    engine::Ref<CharacterBehaviour> user = &character;
    bar->Show(targetScene, &character, need, progressionDuration,
              engine::BindTo(this,
                             [this, user, need] {
                                 // The character is held by a reference that can become empty,
                                 // since it may be removed from the room before the bar is full.
                                 if (!user) return;
                                 if (user->dailyLife) user->dailyLife->AddPercent(need, needData.percentFill);
                                 user->CancelStationData();
                                 user->Mode(CharacterBehaviour::ActivityMode::Normal);
                                 // The bar is gone once this returns; it must not be hidden again.
                                 std::erase_if(progressionList,
                                               [&user](const auto& pair) { return pair.first == user; });
                                 user->UnpickItem(false);
                                 if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickApply");
                                 // Other characters can use items on their own; only the selected
                                 // one advances the quest and brings up the need panel.
                                 if (user.get() == GameController::LiveSelected()) {
                                     if (QuestDataManager::IsLive())
                                         QuestDataManager::Instance()->DoNeedActivity(static_cast<std::int32_t>(need));
                                     if (InterfaceControl* shown = InterfaceControl::Live())
                                         shown->ShowHideNeedPanel(true, need, kNeedPanelSeconds);
                                 }
                                 engine::Debug::Log("[InteractableObject3D] " + gameObject()->name() + " used by " +
                                                    user->gameObject()->name());
                             }),
              this, reward);
    progressionList.emplace_back(&character, bar);
    EnableReferencesCollider(false);
}

// Refused when there is no own controller to go back to, so a swap can be undone.
void InteractableObject3D::SwapItemAnimator(const Controller& controller) {
    if (!controller || !normalAnimator || !itemControl.currentAnimator()) return;
    itemControl.currentAnimator()->runtimeAnimatorController(controller);
}

void InteractableObject3D::SwapItemAnimatorBack() {
    if (!normalAnimator || !itemControl.currentAnimator()) return;
    itemControl.currentAnimator()->runtimeAnimatorController(normalAnimator);
}

float InteractableObject3D::SwapAnimator(CharacterBehaviour& character) {
    if (!characterAnimators) return 0.0f;
    const auto entry = std::ranges::find_if(*characterAnimators, [&character](const CharacterAnimatorData& data) {
        return data.type == character.CharType();
    });
    // A type the item has no set for keeps its own animations.
    if (entry == characterAnimators->end()) return 0.0f;
    // Kept as a copy, with the friends and positions of the entry, so that later steps of the use
    // need not search again.
    matchData = *entry;
    engine::Animator* animator = character.SwapRuntimeAnimatorController(entry->animator);
    // An amount of 0 or 1 counts as one variant.
    const float blend = HelperExtension::RandBlendTreeValue(animationAmount < 2 ? 1 : animationAmount);
    // The control must be bound to the character's animator before the blend is set on it. If the
    // swap hands back no animator, the character's current one is used.
    characterControl.Init(animator ? animator : character.charAnimation.currentAnimator());
    characterControl.SetFloat(BlendKey, blend);
    transform()->localEulerAngles(pickRotation);
    return blend;
}

// An empty matchData afterwards means that no character's set is in use.
void InteractableObject3D::SwapBackAnimator(CharacterBehaviour& character) {
    character.SwapBackRuntimeAnimatorController();
    matchData.reset();
}

// The collider and shadow are looked up once here, because Carry needs them at both ends of a use;
// either may be missing.
void PickableItem3D::Awake() {
    InteractableObject3D::Awake();
    colliderComponent = GetComponent<engine::Collider>();
    shadow = GetComponentInChildren<Shadow3D>(true);
}

bool PickableItem3D::SetupTargetElement(CharacterBehaviour& character, const std::string& name) {
    engine::Transform* element = HelperExtension::FindChild(character.transform(), name);
    if (!element) return false;
    transform()->SetParent(element, true);
    return true;
}

std::string PickableItem3D::Pick(CharacterBehaviour& character) {
    InteractableObject3D::Pick(character);
    pickCharacter = &character;
    // The placement must be stored before the item changes parent. Each Pick needs its Unpick
    // before the next one, or the hand would be stored as the place to return to.
    previousPosition = transform()->position();
    previousRotation = transform()->rotation();
    previousParent = transform()->parent();
    if (!SetupTargetElement(character, targetElement)) return {};
    // SetupTargetElement keeps the world placement, so the local values are cleared afterwards to
    // seat the item exactly on the element.
    transform()->localRotation(engine::Quaternion::identity());
    transform()->localPosition(engine::Vector3::zero());
    Carry(true);
    return animationKey;
}

engine::Vector3 PickableItem3D::Unpick(CharacterBehaviour& character) {
    const engine::Vector3 point = InteractableObject3D::Unpick(character);
    // The parent is restored before the world position and rotation, so the final placement does
    // not depend on where the hand was.
    transform()->SetParent(previousParent.get(), true);
    transform()->position(previousPosition);
    transform()->rotation(previousRotation);
    pickCharacter = nullptr;
    Carry(false);
    return point;
}

// A kinematic body is not moved by physics forces, so the item stays with the hand instead of
// drifting from it.
void PickableItem3D::Carry(bool carried) {
    if (itemRigidBody) {
        itemRigidBody->useGravity(!carried);
        itemRigidBody->isKinematic(carried);
    }
    if (colliderComponent) colliderComponent->enabled(!carried);
    if (shadow) shadow->gameObject()->SetActive(!carried);
}

} // namespace Zerezore3V
