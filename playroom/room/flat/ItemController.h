#pragma once
#include "playroom/room/flat/DemoDragAndDrop.h"

#include "engine/core/Coroutine.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <functional>
#include <string>

class CharacterSoundManager;

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace PlayRoom {

// The item animator's bool parameters, by their value names.
enum class PlayRoomItemAnimation : std::int32_t { isAnimation = 1, isMusic = 2 };
ENGINE_ENUM_NAMES(PlayRoomItemAnimation, {PlayRoomItemAnimation::isAnimation, "isAnimation"},
                  {PlayRoomItemAnimation::isMusic, "isMusic"})
// The item animator's states of its first layer, by their value names.
enum class PlayRoomItemAnimationName : std::int32_t { idle = 0, animation = 1, animation2 = 2 };
ENGINE_ENUM_NAMES(PlayRoomItemAnimationName, {PlayRoomItemAnimationName::idle, "idle"},
                  {PlayRoomItemAnimationName::animation, "animation"},
                  {PlayRoomItemAnimationName::animation2, "animation2"})

// An item lying in the flat playroom: a tap plays its animation and sound, a drag onto the
// character feeds it (when it can be fed), and holding it over the backpack for a second puts it
// away. Leaving, it shrinks away in 0.15 s and goes back to the inventory.
class ItemController : public DemoDragAndDrop {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::Rigidbody2D> m_Rigidbody2D;
    engine::Ref<CharacterSoundManager> m_CharacterSoundManager;
    bool isRemove = false;
    bool isDance = false;
    bool isInteractAble = false; // set in the scene: food, fed to the character
    bool isOnCharacter = false;
    std::string BackpackTag = "Backpack";
    std::string CharacterTag = "Character";
    float BackpackTimerLimit = 1.0f;
    float removeTimer = 0.15f;
    float BackpackTimer = 0.0f;
    bool isRemoved = false;

    void Init() override;
    void OnClick();
    void DisableAnimation();
    // Waits, a frame at a time, for the animator to be back in "idle", then calls back.
    void WaitIdle(std::function<void()> callback);
    bool isCurentState(PlayRoomItemAnimationName state) const;
    bool getAnimState(PlayRoomItemAnimation parameter) const;
    void AnimationDone();
    void doDance(bool isMusic);
    void doInteract(bool value);
    void BeginDrag();
    void MouseUp();
    void RemoveCheck();
    void ConsumeCheck();
    // Gives the item back to the inventory and shrinks it away towards the destination (none: in
    // place), then calls back.
    void RemoveItem(engine::Transform* destination, std::function<void()> callback);
    void HideItem(engine::Transform* destination, std::function<void()> callback);
    void AddInventoryAmount();
    void ShowItem(bool value);
    bool isKeepBackpackTime() const { return BackpackTimer >= BackpackTimerLimit; }
    // Counts the time the item is held pressed inside the backpack's area.
    void BackpackHoldCheck();
    void TriggerEnter2D(engine::Collider2D* other);
    void TriggerExit2D(engine::Collider2D* other);
    void TriggerStay2D(engine::Collider2D* other);

protected:
    void Update() override { BackpackHoldCheck(); }

private:
    engine::IEnumerator WaitForIdle(std::function<void()> callback);
    engine::IEnumerator Shrink(engine::Transform* destination, std::function<void()> callback);
};

// An object's name with every "(Clone)" taken out: the name of the template it was made from.
std::string WithoutClone(const std::string& name);

} // namespace PlayRoom
