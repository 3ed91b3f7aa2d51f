/*
 * Drives the character's animator and its single audio source in answer to calls from the room's
 * toys, taps and a timer of its own. Init wires the listeners and starts the greeting coroutine;
 * while isPlayInitEvent is set, Update starts no random idles. Apart from the greeting, an action
 * that takes effect first goes through ResetIdle, which ends a running idle variant and restarts
 * the wait for the next. Sounds go by name through PlayNamed to PlaySound, so a new sound replaces
 * the one before it.
 */
#include "playroom/room/flat/PlayRoomCharacter.h"

#include "foundation/sound/SoundManager.h"
#include "learning/CharacterEvent.h"
#include "learning/CharacterSoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

namespace PlayRoom {
namespace {

// Shared by Instance, Awake and OnDestroy: the first character to register keeps the place until
// it is destroyed.
engine::Ref<PlayRoomCharacter> storedCharacter;

constexpr const char* kIdleState = "Idle";
constexpr std::int32_t kIdleReset = 1;
const std::vector<std::int32_t> kIdleVariants{2, 3};

} // namespace

PlayRoomCharacter* PlayRoomCharacter::Instance() {
    if (!storedCharacter) storedCharacter = engine::Object::FindObjectOfType<PlayRoomCharacter>();
    return storedCharacter.get();
}

void PlayRoomCharacter::Awake() {
    if (!storedCharacter) storedCharacter = this;
}

void PlayRoomCharacter::OnDestroy() {
    // Only the stored character empties the place, so destroying another one leaves Instance() as
    // it was.
    if (storedCharacter.get() == this) storedCharacter.reset();
}

void PlayRoomCharacter::Init() {
    DemoDragAndDrop::Init();
    if (auto* events = GetComponentInChildren<CharacterEvent>()) {
        // The event's string is taken as a sound name and played once, without looping.
        events->OnEvent.Add(this, [this](const std::string& name) { PlayNamed(name, false); });
    }
    animator = GetComponent<engine::Animator>();
    sounds = GetComponent<CharacterSoundManager>();
    MouseClickAction.Add(this, [this] { CharacterMouseClick(); });
    MouseDownAction.Add(this, [this] { CharacterMouseDown(); });
    StartCoroutine(BeginningSayHi());
}

engine::IEnumerator PlayRoomCharacter::BeginningSayHi() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds{sayhiCountDown};
    // The flag is tested after the wait, not before it, so that clearing it in the meantime calls
    // the greeting off. Clearing it here also lets Update begin its idles.
    if (IsAnimationIdle() && isPlayInitEvent) {
        isPlayInitEvent = false;
        doSayHi();
    }
}

// The source is made on first use, on a child object, and kept for later sounds. A null clip is a
// request for silence: it stops whatever plays, a loop included.
void PlayRoomCharacter::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, bool _loop) {
    if (!source) {
        engine::GameObject* player = engine::GameObject::Create("sound");
        player->transform()->SetParent(transform(), false);
        source = player->AddComponent<engine::AudioSource>();
        source->playOnAwake(false);
    }
    if (!clip) {
        source->Stop();
        return;
    }
    source->clip(std::move(clip));
    source->loop(_loop);
    const SoundManager* manager = SoundManager::Instance();
    // The caller's volume is scaled by both of the manager's settings: 1.0 with a sound volume of
    // 0.5 and a global volume of 0.8 plays at 0.4. Without a manager it is used unscaled.
    source->volume(manager ? manager->soundVolum() * volume * manager->GlobalVolum() : volume);
    source->Play();
}

void PlayRoomCharacter::StopSound() {
    if (source) source->Stop();
}

void PlayRoomCharacter::PlayNamed(const std::string& name, bool loop) {
    // With no sound manager on the character the clip is null, so PlaySound stops the current
    // sound instead of starting one.
    PlaySound(sounds ? sounds->SearchSound(name) : nullptr, 1.0f, loop);
}

// Waits a random time between kIdleLimitMin and kIdleLimitMax, counted only in frames where the
// character stands idle and is not dragged, then starts one idle variant. A limit of kNoLimit
// means that none is drawn yet for this wait.
void PlayRoomCharacter::Update() {
    if (isPlayInitEvent || _isDragging() || !IsAnimationIdle()) return;
    if (rand_idle_timer_limit == kNoLimit) rand_idle_timer_limit = engine::Random::Range(kIdleLimitMin, kIdleLimitMax);
    // With rand_idle off the timer stands still, which holds back the variants without losing the
    // time already counted.
    if (rand_idle) rand_idle_timer += engine::Time::deltaTime();
    if (rand_idle_timer < rand_idle_timer_limit) return;
    // Has to come before the parameters are set: it writes isIdle and Idle itself and would undo
    // them. It also clears the limit, so that the next wait draws a new one.
    ResetIdle();
    if (!animator) return;
    animator->SetInteger("Idle", NextIdle());
    animator->SetBool("isIdle", true);
}

void PlayRoomCharacter::ResetIdle() {
    if (animator) {
        animator->SetBool("isIdle", false);
        animator->SetInteger("Idle", kIdleReset);
    }
    rand_idle_timer = 0.0f;
    rand_idle_timer_limit = kNoLimit;
}

// Draws without repeats until the list is used up, then refills it. From {2, 3} a pick of 0
// returns 2 and leaves {3}; the next call returns 3, and the one after starts again from both. A
// variant can therefore come twice running only across a refill.
std::int32_t PlayRoomCharacter::NextIdle() {
    if (idleList.empty()) idleList = kIdleVariants;
    const int pick = engine::Random::Range(0, static_cast<int>(idleList.size()));
    const std::int32_t variant = idleList[static_cast<std::size_t>(pick)];
    idleList.erase(idleList.begin() + pick);
    return variant;
}

// Looks at the animator's layer 0 only. Without an animator it is false, so neither the greeting
// nor the random idles run.
bool PlayRoomCharacter::IsAnimationIdle() const {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(kIdleState);
}

void PlayRoomCharacter::doSayHi() {
    if (animator) animator->SetTrigger("SayHi");
    PlayNamed("hello", false);
}

void PlayRoomCharacter::doBye() {
    ResetIdle();
    // The greeting's trigger serves as the goodbye wave too, but without the "hello" sound.
    if (animator) animator->SetTrigger("SayHi");
}

void PlayRoomCharacter::doEat(bool _do) {
    ResetIdle();
    if (!animator) return;
    // The animator's own flag holds the state, so a repeated doEat(true) neither fires the trigger
    // again nor restarts the looping sound, and doEat(false) stops the sound only if the character
    // was eating.
    const bool eating = animator->GetBool("isEat");
    if (_do && !eating) {
        animator->SetTrigger("Eat");
        animator->SetBool("isEat", true);
        PlayNamed("eat", true);
    } else if (!_do && eating) {
        animator->SetBool("isEat", false);
        StopSound();
    }
}

void PlayRoomCharacter::doChew() {
    ResetIdle();
    if (animator) animator->SetTrigger("Chew");
    PlayNamed("chew", false);
}

void PlayRoomCharacter::doDance(bool _do) {
    ResetIdle();
    if (!animator) return;
    const bool dancing = animator->GetBool("isDance");
    if (_do && !dancing) {
        animator->SetTrigger("Dance");
        animator->SetBool("isDance", true);
    } else if (!_do && dancing) {
        animator->SetBool("isDance", false);
    }
}

void PlayRoomCharacter::DoTalk(bool _do) {
    if (_do == isTalking) return;
    ResetIdle();
    // Talking and listening exclude each other. The calls back and forth end at once, because a
    // call with false never switches the other one on.
    if (_do) DoListen(false);
    isTalking = _do;
    if (!animator) return;
    animator->SetBool("isTalk", _do);
    if (_do) animator->SetTrigger("Talk");
}

void PlayRoomCharacter::DoListen(bool _do) {
    if (_do == isListening) return;
    ResetIdle();
    if (_do) DoTalk(false);
    isListening = _do;
    if (!animator) return;
    animator->SetBool("isListen", _do);
    if (_do) animator->SetTrigger("Listen");
}

void PlayRoomCharacter::DoThinking(bool _do) {
    ResetIdle();
    if (!animator) return;
    if (_do) animator->SetTrigger("Thinking");
    animator->SetBool("isThinking", _do);
}

void PlayRoomCharacter::DoIdle() {
    ResetIdle();
    if (animator) animator->SetTrigger("doIdle");
}

void PlayRoomCharacter::DoInstrument() {
    ResetIdle();
    if (animator) animator->SetTrigger("Instrument");
    PlayNamed("instrument", false);
}

void PlayRoomCharacter::DoFunny() {
    ResetIdle();
    if (animator) animator->SetTrigger("Funny");
    PlayNamed("funny", false);
}

// A further tap restarts the release timer: with taps at 0 s and 0.3 s, isClick is cleared at
// about 0.8 s, not at 0.5 s.
void PlayRoomCharacter::CharacterMouseClick() {
    ResetIdle();
    if (animator) animator->SetBool("isClick", true);
    if (clickRoutine) StopCoroutine(clickRoutine);
    clickRoutine = StartCoroutine(ReleaseClick());
}

engine::IEnumerator PlayRoomCharacter::ReleaseClick() {
    co_await engine::WaitForSeconds{kClickSeconds};
    if (animator) animator->SetBool("isClick", false);
}

void PlayRoomCharacter::CharacterMouseDown() { ResetIdle(); }

} // namespace PlayRoom
