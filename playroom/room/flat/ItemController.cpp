/*
 * Turns pointer and trigger events on one item into animation, sound and removal. Init hooks the
 * handlers up; after that, trigger callbacks record what the item overlaps, Update adds up the
 * time it is held over the backpack, and MouseUp decides from that state whether the item leaves.
 * Both ways out pass through RemoveItem, which returns the item to the inventory and marks it
 * removed before a coroutine shrinks it, and the object is destroyed only in that coroutine's
 * callback.
 */
#include "playroom/room/flat/ItemController.h"

#include "playroom/room/flat/PlayRoomCharacter.h"
#include "playroom/room/shop/BackpackController.h"
#include "playroom/room/shop/InventoryTab.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/CharacterSoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cctype>

namespace PlayRoom {
namespace {

using EventsAllDemension::EventTriggerType;

constexpr float kItemVolume = 0.9f;
constexpr const char* kIdle = "idle";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::string WithoutClone(const std::string& name) {
    static const std::string kClone = "(Clone)";
    std::string out = name;
    // Each search starts again from the front, so repeated suffixes all go: "Ball(Clone)(Clone)"
    // becomes "Ball". A name without the suffix comes back unchanged.
    for (std::size_t at; (at = out.find(kClone)) != std::string::npos;) out.erase(at, kClone.size());
    return out;
}

void ItemController::Init() {
    m_Animator = GetComponent<engine::Animator>();
    m_AudioSource = GetComponent<engine::AudioSource>();
    m_Rigidbody2D = GetComponent<engine::Rigidbody2D>();
    m_CharacterSoundManager = GetComponent<CharacterSoundManager>();
    DemoDragAndDrop::Init();
    m_EventsTrigger2D()->AddEventTrigger(EventTriggerType::PointerClick, this, [this] { OnClick(); });
    m_EventsTrigger2D()->AddEventTrigger(EventTriggerType::Drag, this, [this] { DisableAnimation(); });
    m_EventsTrigger2D()->AddEventTrigger(EventTriggerType::BeginDrag, this, [this] { BeginDrag(); });
    MouseUpAction.Add(this, [this] { MouseUp(); });
    TriggerEnterAction.Add(this, [this](engine::Collider2D* other) { TriggerEnter2D(other); });
    TriggerExitAction.Add(this, [this](engine::Collider2D* other) { TriggerExit2D(other); });
    TriggerStayAction.Add(this, [this](engine::Collider2D* other) { TriggerStay2D(other); });
    if (m_AudioSource) {
        const SoundManager* sound = SoundManager::Instance();
        // The volume is worked out once, here. With settings of 0.5 and 1.0 the source gets 0.45;
        // with no sound manager it gets 0.9.
        m_AudioSource->volume(sound ? sound->soundVolum() * sound->GlobalVolum() * kItemVolume : kItemVolume);
    }
}

void ItemController::OnClick() {
    // Read before the flag is flipped at the end, since both the sound choice and the new flag
    // depend on the old value.
    const bool playing = getAnimState(PlayRoomItemAnimation::isAnimation);
    if (m_CharacterSoundManager && m_AudioSource) {
        // The same clip is kept as it is, so that a sound playing goes on until the animation ends.
        auto clip = m_CharacterSoundManager->SearchSound(Lower(WithoutClone(gameObject()->name())));
        if (clip != m_AudioSource->clip()) m_AudioSource->clip(std::move(clip));
        // A tap that stops the animation, or one during a dance, starts no sound; it only arranges
        // for the current one to stop once the animator is idle.
        if (playing || isDance) WaitIdle([this] { AnimationDone(); });
        else m_AudioSource->Play();
    }
    if (m_Animator) m_Animator->SetBool(engine::EnumName(PlayRoomItemAnimation::isAnimation), !playing);
}

void ItemController::DisableAnimation() {
    if (m_Animator) m_Animator->SetBool(engine::EnumName(PlayRoomItemAnimation::isAnimation), false);
    // Clearing the flag doesn't put the animator in idle at once, so the sound is stopped by the
    // wait and not here.
    WaitIdle([this] { AnimationDone(); });
}

void ItemController::WaitIdle(std::function<void()> callback) { StartCoroutine(WaitForIdle(std::move(callback))); }

// The callback is taken by value so that it lives in the coroutine across frames. The state is
// tested before the first yield, so an animator already idle costs no frame.
engine::IEnumerator ItemController::WaitForIdle(std::function<void()> callback) {
    while (!isCurentState(PlayRoomItemAnimationName::idle)) co_await engine::NextFrame{};
    QuorSafetyAction::SafeInvoke(callback);
}

bool ItemController::isCurentState(PlayRoomItemAnimationName state) const {
    return m_Animator && m_Animator->GetCurrentAnimatorStateInfo(0).IsName(engine::EnumName(state));
}

bool ItemController::getAnimState(PlayRoomItemAnimation parameter) const {
    return m_Animator && m_Animator->GetBool(engine::EnumName(parameter));
}

void ItemController::AnimationDone() {
    if (m_AudioSource) m_AudioSource->Stop();
}

// Starting and ending a dance both silence the item's own sound; isDance then keeps taps from
// playing it again.
void ItemController::doDance(bool isMusic) {
    if (m_Animator) {
        m_Animator->SetBool(engine::EnumName(PlayRoomItemAnimation::isMusic), isMusic);
        m_Animator->SetBool(engine::EnumName(PlayRoomItemAnimation::isAnimation), isMusic);
    }
    isDance = isMusic;
    AnimationDone();
}

// As triggers, the colliders overlap the character instead of pushing against it, which lets food
// be dragged onto the mouth. Items that can't be fed keep their colliders as they are.
void ItemController::doInteract(bool value) {
    if (!isInteractAble) return;
    for (const auto& collider : m_ColliderList)
        if (collider) collider->isTrigger(value);
}

void ItemController::BeginDrag() { doInteract(true); }

void ItemController::MouseUp() {
    doInteract(false);
    // The backpack is checked first. Its flag stays set after a removal, so ConsumeCheck then
    // returns and the item isn't given back twice. Released over the backpack after 0.4 s, with a
    // limit of 1 s, the item does neither and stays in the room.
    RemoveCheck();
    ConsumeCheck();
}

void ItemController::BackpackHoldCheck() {
    // Letting go pauses the count without clearing it; leaving the backpack's area resets it.
    if (isRemove && isClicked) BackpackTimer += engine::Time::deltaTime();
}

void ItemController::TriggerEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag(BackpackTag)) isRemove = true;
}

void ItemController::TriggerStay2D(engine::Collider2D* other) {
    // A shrinking item no longer moves the backpack or the character's mouth.
    if (isRemoved || !other) return;
    if (other->gameObject()->CompareTag(BackpackTag)) {
        if (BackpackController* backpack = BackpackController::Instance()) {
            if (isClicked && isKeepBackpackTime()) backpack->Open();
            else backpack->Close();
        }
    }
    if (other->gameObject()->CompareTag(CharacterTag) && isInteractAble) {
        isOnCharacter = true;
        if (PlayRoomCharacter* character = PlayRoomCharacter::Instance()) character->doEat(true);
    }
}

void ItemController::TriggerExit2D(engine::Collider2D* other) {
    if (isRemoved || !other) return;
    if (other->gameObject()->CompareTag(BackpackTag)) {
        isRemove = false;
        BackpackTimer = 0.0f;
        if (BackpackController* backpack = BackpackController::Instance()) backpack->Close();
    }
    if (other->gameObject()->CompareTag(CharacterTag) && isInteractAble) {
        isOnCharacter = false;
        if (PlayRoomCharacter* character = PlayRoomCharacter::Instance()) character->doEat(false);
    }
}

void ItemController::RemoveCheck() {
    if (!isRemove || !isKeepBackpackTime()) return;
    RemoveItem(nullptr, [this] {
        if (BackpackController* backpack = BackpackController::Instance()) {
            backpack->Drop();
            backpack->PlayEffect(transform()->position());
        }
        Destroy(gameObject());
    });
}

void ItemController::ConsumeCheck() {
    if (isRemove || !isOnCharacter) return;
    PlayRoomCharacter* character = PlayRoomCharacter::Instance();
    engine::Transform* mouth = nullptr;
    if (character) {
        // The mouth is closed here because TriggerExit2D ignores the item once it is removed.
        character->doEat(false);
        character->doChew();
        if (character->m_Mouth) mouth = character->m_Mouth->transform();
    }
    RemoveItem(mouth, [this] { Destroy(gameObject()); });
}

void ItemController::RemoveItem(engine::Transform* destination, std::function<void()> callback) {
    AddInventoryAmount();
    // Physics is switched off so that it doesn't compete with Shrink for the position.
    if (m_Rigidbody2D) m_Rigidbody2D->simulated(false);
    isRemoved = true;
    HideItem(destination, std::move(callback));
}

void ItemController::HideItem(engine::Transform* destination, std::function<void()> callback) {
    StartCoroutine(Shrink(destination, std::move(callback)));
}

engine::IEnumerator ItemController::Shrink(engine::Transform* destination, std::function<void()> callback) {
    const engine::Ref<engine::Transform> target = destination;
    const engine::Vector3 from = transform()->position();
    for (float elapsed = 0.0f;;) {
        const float t = engine::Mathf::Clamp01(elapsed / removeTimer);
        // The target is read anew each frame, so the item follows a moving mouth; with no target
        // it shrinks where it started.
        const engine::Vector3 to = target ? target->position() : from;
        transform()->position(engine::Vector3::Lerp(from, to, t));
        transform()->localScale(engine::Vector3::Lerp(engine::Vector3::one(), engine::Vector3::zero(), t));
        // The test comes after the drawing step so that the last frame lands exactly on scale
        // zero. With 0.15 s, 0.03 s gives t = 0.2 and scale 0.8, while 0.16 s is clamped to t = 1.
        if (elapsed >= removeTimer) break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    QuorSafetyAction::SafeInvoke(callback);
}

void ItemController::AddInventoryAmount() {
    if (InventoryTab* inventory = InventoryTab::Instance()) inventory->ReturnItem(WithoutClone(gameObject()->name()));
}

// Switches only the physics simulation; what is drawn is left alone.
void ItemController::ShowItem(bool value) {
    if (m_Rigidbody2D) m_Rigidbody2D->simulated(value);
}

} // namespace PlayRoom
