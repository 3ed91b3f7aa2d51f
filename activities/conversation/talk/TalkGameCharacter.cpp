/*
 * Moves and voices the mascot that presents the words. Each action starts an animation or speech
 * and passes the next step on as a callback, run when the speech ends or a timed wait is over.
 * Talk and TalkEnd share Speak, which adds the selected character's voice and hands over to
 * TalkGameVoice::Talk. The waits are fixed lengths and do not ask the animator whether a clip has
 * ended.
 */
#include "activities/conversation/talk/TalkGameCharacter.h"

#include "learning/WaitExtention.h"
#include "playroom/characters/ChatAiController.h"
#include "playroom/world/GameControllerSeam.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"

namespace {

constexpr int kBlends = 3;

} // namespace

namespace TalkGameVoice {

void Talk(engine::Animator* animator, const std::string& text, const std::string& voice, int pitch,
          std::function<void()> then) {
    // Held as a Ref so that the callback can test it again when the speech ends.
    engine::Ref<engine::Animator> animated(animator);
    if (animator) {
        animator->SetFloat("Blend", HelperExtension::RandBlendTreeValue(kBlends));
        animator->SetTrigger("talk");
    }
    TtsManager::Instance()->SpeakOnce(text, voice, pitch, [animated, then] {
        if (animated) animated->SetTrigger("idle");
        QuorSafetyAction::SafeInvoke(then);
    });
}

} // namespace TalkGameVoice

void TalkGameCharacter::RunInAnimation(std::function<void()> then) {
    if (animator) animator->SetTrigger("runIn");
    SFXRun();
    // The shadow waits until the run-in is over, so timeStartAnimation has to match the length of
    // that clip.
    WaitAnimation(timeStartAnimation, engine::BindTo(this, [this, then] {
                      ShowShadow(true);
                      QuorSafetyAction::SafeInvoke(then);
                  }));
}

void TalkGameCharacter::Talk(const std::string& text, std::function<void()> then) {
    if (talkBubble) {
        talkBubble->SetText(text);
        if (talkBubble->bubbleAnimation) talkBubble->bubbleAnimation->SetTrigger("show");
    }
    engine::Ref<TalkGameBubble> bubble = talkBubble;
    Speak(text, [bubble, then] {
        if (bubble) {
            if (bubble->bubbleAnimation) bubble->bubbleAnimation->SetTrigger("hide");
            // Emptied as soon as "hide" is triggered, without waiting for that animation.
            bubble->SetText("");
        }
        QuorSafetyAction::SafeInvoke(then);
    });
}

void TalkGameCharacter::TalkEnd(const std::string& text, std::function<void()> then) {
    Speak(text, engine::BindTo(this, [this, then] {
              if (animator) animator->SetTrigger("runOut");
              ShowShadow(false);
              // Counted from the end of the speech, the camera zooms in after 1.75 seconds and the
              // turn passes on after 1.75 + 0.5 = 2.25 seconds.
              WaitAnimation(kZoomInAfterRunOut, engine::BindTo(this, [this, then] {
                                if (cameras) cameras->SwitchCamera(cameras->cameraZoomIn.get());
                                WaitAnimation(kTurnAfterZoom, then);
                            }));
          }));
}

void TalkGameCharacter::WaitAnimation(float seconds, std::function<void()> then) {
    WaitExtention::Wait(this, seconds, std::move(then));
}

void TalkGameCharacter::SFXRun() {
    SoundManager* sounds = SoundManager::Instance();
    // Chosen before the flag is cleared: the first run plays runInFirstSfx, later ones runInSfx.
    const auto& clip = isRunFirst ? runInFirstSfx : runInSfx;
    isRunFirst = false;
    if (sounds && clip) sounds->PlaySound(clip);
}

void TalkGameCharacter::ShowShadow(bool shown) {
    if (shadow) shadow->SetActive(shown);
}

void TalkGameCharacter::Speak(const std::string& text, std::function<void()> then) {
    // Looked up for each speech, so the voice follows the character selected at that moment.
    const CharacterVoiceConfig voice =
        ChatAiController::GetCharacterTtsConfig(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    TalkGameVoice::Talk(animator.get(), text, voice.voice_name, voice.pitch, std::move(then));
}
