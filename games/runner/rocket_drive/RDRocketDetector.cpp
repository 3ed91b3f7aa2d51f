/*
 * Turns the driving character's trigger contacts into game effects, choosing by the tag of the
 * object touched. Pick-ups fill queueTTS, which TTSSpeak and OnSpeakFinish empty one word at a
 * time, while crashes and traps run on through delayed WaitExtention callbacks. The flags isSpeak,
 * isSuck and the two crash flags keep speech, a trap and a crash effect from starting again while
 * one is under way. RDGameManager and RDProgressBar must exist before the first contact; the sound
 * controller and the animator may be missing.
 */
#include "games/runner/rocket_drive/RDRocketDetector.h"
#include "games/runner/rocket_drive/RDCharacterAnim.h"
#include "games/runner/rocket_drive/RDGameManager.h"
#include "games/runner/rocket_drive/RDGameTag.h"
#include "games/runner/rocket_drive/RDObjectBehaviour.h"
#include "games/runner/rocket_drive/RDProgressBar.h"
#include "games/runner/rocket_drive/RDRocketController.h"
#include "games/runner/rocket_drive/RDSpawnManager.h"
#include "games/runner/rocket_drive/RDTraps.h"

#include "learning/IntroPopUp.h"
#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"
#include "speech/recognition/SttManager.h"
#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/FeedbackPlayer.h"

#include <exception>

namespace {

void Sound(const char* name, float volume = 1.0f) {
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound(name, volume);
}

// Themes 0 and 1 have their own sound and every other value gets the last one. The names must be
// among those the scene registers with RDSoundController.
const char* TrapSound(int theme) {
    if (theme == 0) return "quicksand";
    if (theme == 1) return "whirlpool";
    return "blackhole";
}

} // namespace

// Looks on characterPlayer when it is set and on this object otherwise. Callers must expect null.
ArrowPath::IPlayerAnim* RDRocketDetector::Anim() const {
    engine::GameObject* holder = characterPlayer ? characterPlayer.get() : gameObject();
    return holder->GetComponent<RDCharacterAnim>();
}

void RDRocketDetector::OnTriggerEnter2D(engine::Collider2D* other) {
    if (RDProgressBar::Instance()->checkMax) return;
    const std::string& tag = other->gameObject()->tag();
    if (tag == RDGameTag::WORD_TAG) PickUp(other);
    if (tag == RDGameTag::OBSTACLEMOVE_TAG) {
        // The cool-down inside Crash silences only sound, effect and animation; Touch, the bounce
        // and HitObs still run on each contact.
        Crash(isObsMovePlaySoundsfx);
        RDGameManager::Instance()->Touch();
    }
    if (tag == RDGameTag::OBSTACLE_TAG) {
        Crash(isObsPlaySoundsfx);
        RDGameManager::Instance()->Touch();
        if (rdcon) rdcon->AddBouncing();
        HitObs();
    }
    if (tag == RDGameTag::TRAP_TAG && !isSuck) Trap(other->gameObject());
}

void RDRocketDetector::PickUp(engine::Collider2D* other) {
    try {
        if (eatFeedback) eatFeedback->PlayFeedbacks();
        Sound("item2", kPickVolume);
        RDProgressBar::Instance()->AddScore();
        // std::exchange hands back the old flag, so the callback can run only at the first
        // pick-up; later ones find true.
        if (!std::exchange(isDisbleFinger, true)) {
            if (auto& hide = RDGameManager::Instance()->OnDisableFinger) hide();
        }
        if (auto* anim = Anim()) {
            anim->HappyAnim();
            anim->SoundHappy();
        }
        RDItem* item = other->GetComponentInParent<RDItem>();
        // The score and the cheer have already happened here, so a word object without an RDItem
        // still counts but is neither spoken nor moved.
        if (!item) return;
        // The queue keeps its own ItemInfo, taken before ReSpawn dresses the item again.
        queueTTS.push_back(item->Info());
        // ReSpawn destroys the item when it finds no place for it. If the item is gone when this
        // runs, the word stays queued until a later TTSSpeak.
        WaitExtention::Wait(this, 0.0f, [this, alive = engine::Ref<RDItem>(item)] {
            if (alive) TTSSpeak();
        });
        RDSpawnManager::Instance()->ReSpawn(item);
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
    }
}

void RDRocketDetector::Crash(bool& coolingDown) {
    if (coolingDown) return;
    Sound("obstacle");
    if (crashEff) crashEff->SetActive(true);
    if (auto* anim = Anim()) {
        anim->CrashAnim();
        anim->SoundOuch();
    }
    coolingDown = true;
    // The reference leads to one of this detector's own members, not to a local, so it is still
    // valid after Crash has returned.
    WaitExtention::Wait(this, kCrashCoolDown, [&coolingDown] { coolingDown = false; });
}

void RDRocketDetector::HitObs() {
    RDGameManager::Instance()->onHit = true;
    WaitExtention::Wait(this, kHitSeconds, [] {
        // The round's manager may be gone by the time the wait ends.
        if (RDGameManager::IsLive()) RDGameManager::Instance()->onHit = false;
    });
}

void RDRocketDetector::Trap(engine::GameObject* trap) {
    SoundManager::Current().PauseAllMusic();
    isSuck = true;
    ArrowPath::IPlayerAnim* anim = Anim();
    if (anim) anim->SoundScream();
    if (rdcon) rdcon->Unclick(true);
    // Kept for the later callbacks, which run long after this contact is over.
    whirlpool = trap;
    if (player && trap->transform()->parent()) player->transform()->SetParent(trap->transform()->parent(), true);
    Sound(TrapSound(RDGameManager::Instance()->getTheme()));
    if (anim) anim->ScaleAnim();
    // The shrink animation lasts kShrinkSeconds; its end runs the trap's second half.
    WaitExtention::Wait(this, kShrinkSeconds, [this] { WaitDisableObj(); });
}

// Second half of a trap. Counted from the contact, the shrink ends at 1.0 s, the fall sounds at
// 1.2 s, the vehicle returns at 4.2 s and the trap goes at 7.7 s.
void RDRocketDetector::WaitDisableObj() {
    if (whirlpool) {
        if (auto* animator = whirlpool->GetComponentInParent<engine::Animator>()) animator->SetBool("scaledown", true);
    }
    WaitExtention::Wait(this, kFalling, [this] {
        Sound("falling");
        // kReappear counts from the end of the shrink but this wait starts at the fall, hence 3.2
        // - 0.2 = 3.0 s.
        WaitExtention::Wait(this, kReappear - kFalling, [this] {
            Sound("reappearSfx");
            if (rdcon) rdcon->ScaleUp();
            if (auto* anim = Anim()) anim->DisScaleAnim();
            WaitExtention::Wait(this, kTrapGone, [this] {
                if (whirlpool) {
                    auto* hole = whirlpool->GetComponentInParent<RDHoleRotate>();
                    (hole ? hole->gameObject() : whirlpool.get())->SetActive(false);
                }
                // Cleared only after the trap is switched off, so the same trap cannot swallow the
                // vehicle again at once.
                isSuck = false;
                SoundManager::Current().ResumeAllMusic();
            });
        });
    });
}

void RDRocketDetector::TTSSpeak() {
    if (isSpeak || queueTTS.empty() || !RDProgressBar::Instance()->GetCurrentScore()) return;
    const ItemInfo& word = queueTTS.front();
    if (auto* popup = IntroPopUp::Instance()) popup->PlayAnimationCommand(word.word, kCaptionHeight, nullptr);
    isSpeak = true;
    // OnSpeakFinish pops the front entry, which ends the life of word, so nothing may use it after
    // this call.
    if (word.tts_message.empty()) return OnSpeakFinish();
    TtsManager::Instance()->Speak(word.tts_message, TTSUtility::ParseVoiceName(word.voice_name), 1,
                                  engine::BindTo(this, [this] { OnSpeakFinish(); }),
                                  engine::BindTo(this, [](std::shared_ptr<engine::AudioClip> clip) {
                                      if (!clip) return;
                                      SoundManager::Current().PlaySound(
                                          SttManager::AudioClipVolumeBooster(*clip, kBoost));
                                  }));
}

// The spoken word leaves the queue here and not when speech starts, because TTSSpeak works on a
// reference to the front entry. With a score of 0 the remaining words wait.
void RDRocketDetector::OnSpeakFinish() {
    isSpeak = false;
    if (!queueTTS.empty()) queueTTS.pop_front();
    if (!queueTTS.empty() && RDProgressBar::Instance()->GetCurrentScore()) TTSSpeak();
}
