/*
 * Drives the older runner's scroll speed from what it touches: 2 after a counted word, 1 in a
 * plain run, and -1 then 0 after a trap. Trigger contacts pick the case by tag, and Update brings
 * back the plain speed once the boost timer is empty. A counted word passes through TakeWord, a
 * delayed Speak and OnSpeakFinish. The game ends in that last step, so reaching the set's count
 * stops the course first and the end waits for speech to finish.
 */
#include "games/runner/runner/PlayerManagerV1.h"
#include "games/runner/runner/Footsteps.h"
#include "games/runner/runner/GameManagerV1.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/RunnerTags.h"
#include "games/runner/runner/SlowMotion.h"
#include "games/runner/runner/SoundControl.h"
#include "games/runner/runner/SpawnObject.h"

#include "learning/IntroPopUp.h"
#include "speech/recognition/SttManager.h"
#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FeedbackPlayer.h"

#include <algorithm>

namespace RunningGameV1 {
namespace {

constexpr const char* kIsAction = "IsAction";

} // namespace

bool PlayerManagerV1::RunOn() const { return manager && manager->gameStart; }

void PlayerManagerV1::SetupCharacter(engine::GameObject* character) {
    if (manager) DressCharacter(character, manager->CharacterSelection(), manager->gameData.theme);
    if (engine::GameObject* jetPack = engine::GameObject::FindWithTag(RunnerTags::kJetPackObject))
        jetPack->SetActive(false);
}

void PlayerManagerV1::Update() {
    if (timeToBoost > 0.0f) {
        timeToBoost = engine::Mathf::Clamp(timeToBoost - engine::Time::deltaTime(), 0.0f, kMaxBoost);
    } else if (!IsTouchingTheTrap && RunOn()) {
        Moveleft::SetScrollSpeeds(kRunSpeed);
    }
    Footsteps::Keep(audio_.get(), onFloor, RunOn());
}

void PlayerManagerV1::Leap() {
    RunnerBody::Leap();
    if (manager && manager->Tutorial() && manager->Tutorial()->activeSelf()) manager->Tutorial()->SetActive(false);
}

void PlayerManagerV1::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::GameObject* what = other ? other->gameObject() : nullptr;
    // Objects already switched off are ignored, so a contact arriving late has no effect.
    if (!what || !what->activeInHierarchy()) return;
    const std::string& tag = what->tag();
    if (tag == RunnerTags::kWeapon || tag == RunnerTags::kMonster) return Hit(what);
    if (tag == RunnerTags::kObstacle) return Slowed();
    if (tag == RunnerTags::kWord) TakeWord(what);
}

void PlayerManagerV1::Hit(engine::GameObject* trap) {
    if (soundControl) {
        soundControl->Play(SoundControl::kObstacle);
        soundControl->Play(SoundControl::kCharacterGotHit);
    }
    Play(dmgFX);
    StopSmoke();
    HitFeedBack();
    ShakeCamera();
    isStun = true;
    StartCoroutine(
        SpawnObject::SetActiveTraps(trap, spawner ? spawner->trapParticle : engine::ObjectTemplate(), kTrapDelay));
    SetupSituation();
    // Setting the flag after SetupSituation is fine, because the reset started there waits 1.5 s
    // before clearing it.
    IsTouching = true;
    if (manager) manager->TouchTheTrap();
}

void PlayerManagerV1::Slowed() {
    StopSmoke();
    HitFeedBack();
    ShakeCamera();
    IsTouching = true;
    TouchReset();
    if (soundControl) {
        soundControl->Play(SoundControl::kObstacle);
        soundControl->Play(SoundControl::kCharacterGotHit);
    }
    // The boost timer is left running, yet the boost speed is gone: Update never raises the speed,
    // so only another counted word does.
    Moveleft::SetScrollSpeeds(kRunSpeed);
}

void PlayerManagerV1::SetupSituation() {
    // The empty timer and the trap flag belong together: the first ends the boost, the second
    // stops Update from answering with the running speed.
    timeToBoost = 0.0f;
    IsTouchingTheTrap = true;
    PlayClip(dmgSFX);
    if (manager && manager->jumpblock) manager->jumpblock->SetActive(true);
    TouchReset();
    Moveleft::SetScrollSpeeds(kKnockBackSpeed);
    if (!body_) body_ = GetComponent<engine::Rigidbody2D>();
    // Only the vertical speed is replaced, which throws the runner upwards while the course
    // scrolls backwards.
    if (body_) body_->velocity({body_->velocity().x, kKnockBackJump});
    StartCoroutine(KnockBack());
}

engine::IEnumerator PlayerManagerV1::KnockBack() {
    // After half a second of scrolling backwards the course stands still.
    co_await engine::WaitForSeconds(kKnockBack);
    Moveleft::SetScrollSpeeds(0.0f);
    SadAnimation();
}

void PlayerManagerV1::TouchReset() { StartCoroutine(Untouch()); }

engine::IEnumerator PlayerManagerV1::Untouch() {
    co_await engine::WaitForSeconds(kTouchReset);
    IsTouching = false;
}

void PlayerManagerV1::TakeWord(engine::GameObject* word) {
    GetItemFeedBack();
    Play(particleFx);
    if (anim) anim->SetTrigger(kIsAction);
    // The clamp refills the timer and does not add up: with 1.2 s left, 4.2 is cut to 3.
    timeToBoost = engine::Mathf::Clamp(timeToBoost + kMaxBoost, 0.0f, kMaxBoost);
    Play(particleSmoke);
    const auto* handle = word->GetComponent<ItemHandle>();
    // Taken as a copy before the spawner handles the object, since the texts are still needed for
    // the speech a second later.
    const ItemInfo info = handle ? handle->Info() : ItemInfo{};
    if (spawner) spawner->SetActiveItems(word);
    if (soundControl) soundControl->Play(SoundControl::kItem);
    // Once the set's count is reached, a further word still gives its effects and refills the
    // timer, but is not counted, shown, spoken or given the boost speed.
    if (!manager || coinCount >= manager->GetCorrectCount()) return;
    CountIncrease();
    manager->CollectItem(info.word);
    SoundManager::Current().LowMusicVolume();
    StartCoroutine(AfterWord(info.word, info.tts_message, info.voice_name));
    // item_box holds each different word once, while coinCount also counts repeats. Only a first
    // meeting starts slow motion, and its boost sound comes after 1 s instead of 0.5 s.
    if (std::find(item_box.begin(), item_box.end(), info.word) == item_box.end()) {
        item_box.push_back(info.word);
        if (slowMotion) slowMotion->StartSlowMotion();
        StartCoroutine(BoostSound(kNewWordBoostSound));
    } else {
        StartCoroutine(BoostSound(kOldWordBoostSound));
    }
    BoostSpeed();
}

// The strings are passed by value because the coroutine outlives TakeWord's local info.
engine::IEnumerator PlayerManagerV1::AfterWord(std::string word, std::string message, std::string voice) {
    co_await engine::WaitForSeconds(kWordDelay);
    Speak(word, message, voice);
}

void PlayerManagerV1::Speak(const std::string& word, const std::string& message, const std::string& voice) {
    if (auto* popUp = IntroPopUp::Instance()) popUp->PlayAnimationCommand(word, kWordPopUpY, nullptr);
    TtsManager::Instance()->Speak(
        message, TTSUtility::ParseVoiceName(voice), 0, engine::BindTo(this, [this] { OnSpeakFinish(); }),
        engine::BindTo(this, [this, message](std::shared_ptr<engine::AudioClip> clip) {
            if (clip) {
                SoundManager::Current().PlaySound(SttManager::AudioClipVolumeBooster(*clip, kVoiceBoost));
                return;
            }
            // No clip came: the default voice says it, ending as the first would.
            TtsManager::Instance()->Speak(message, engine::BindTo(this, [this] { OnSpeakFinish(); }));
        }));
}

engine::IEnumerator PlayerManagerV1::BoostSound(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayClip(boostSpeedSFX);
}

void PlayerManagerV1::BoostSpeed() { Moveleft::SetScrollSpeeds(kBoostSpeed); }

void PlayerManagerV1::CountIncrease() {
    ++coinCount;
    // Equality and dataIsReady, cleared below, let this pass once: with a count of 5, the fifth
    // word clears the course. EndGame is left to OnSpeakFinish.
    if (!manager || coinCount != manager->GetCorrectCount() || !manager->dataIsReady) return;
    engine::Debug::Log("Finish");
    isStun = true;
    manager->dataIsReady = false;
    if (manager->jumpblock) manager->jumpblock->SetActive(true);
    if (!spawner) return;
    spawner->SetInActiveTrap();
    spawner->SetInActiveItems();
    spawner->SetInActiveObstacle();
}

void PlayerManagerV1::OnSpeakFinish() {
    if (!manager) return;
    // Speech ending before the count is reached only restores the music lowered in TakeWord. The
    // first to end afterwards finishes the game, and isEndGame keeps later ones from repeating it.
    if (coinCount < manager->GetCorrectCount() || isEndGame) return SoundManager::Current().NormalMusicVolume();
    isEndGame = true;
    manager->EndGame();
}

void PlayerManagerV1::DestroyOBJ() {
    if (!spawner) return;
    spawner->RemoveObstacleALL();
    spawner->RemoveItemALL();
    spawner->RemoveTrapALL();
    spawner->DestroyPlatForm();
}

} // namespace RunningGameV1
