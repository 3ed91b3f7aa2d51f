#pragma once
#include "activities/conversation/talk/TalkGameBubble.h"
#include "activities/conversation/talk/TalkGameCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"

#include <functional>
#include <memory>
#include <string>

// What the two mascots of the repeat-after-me game share: a talk animation
// with a random blend while the text is spoken in the mascot's voice.
namespace TalkGameVoice {

// Fires "talk" with a random one of three blends, speaks the text once in
// the voice and pitch, then fires "idle" and runs `then`.
void Talk(engine::Animator* animator, const std::string& text, const std::string& voice, int pitch,
          std::function<void()> then);

} // namespace TalkGameVoice

// A main character of the repeat-after-me game: the mascot selected in the
// playroom, who runs in, says the words in its own voice and runs out to
// hand the turn to the child.
class TalkGameCharacter : public engine::MonoBehaviour {
public:
    static constexpr float kZoomInAfterRunOut = 1.75f;
    static constexpr float kTurnAfterZoom = 0.5f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<TalkGameBubble> talkBubble;
    engine::Ref<TalkGameCamera> cameras; // the stage's cameras: it zooms in as the character runs out
    std::shared_ptr<engine::AudioClip> runInSfx, runInFirstSfx;
    // The length of the run-in clip: the wait before the character stands.
    float timeStartAnimation = 1.0f;
    bool isRunFirst = true;

    engine::Animator* CharacterAnimator() const { return animator.get(); }
    engine::GameObject* CharacterShadow() const { return shadow.get(); }
    TalkGameBubble* TalkBubble() const { return talkBubble.get(); }

    // Runs in ("runIn"), then after the run-in clip shows its shadow and runs `then`.
    void RunInAnimation(std::function<void()> then);
    // The text in the bubble and in the selected character's voice.
    void Talk(const std::string& text, std::function<void()> then);
    // The text spoken, then the run out and the zoom in on the sub character.
    void TalkEnd(const std::string& text, std::function<void()> then);
    void WaitAnimation(float seconds, std::function<void()> then);
    void SFXRun();
    void ShowShadow(bool shown);

private:
    void Speak(const std::string& text, std::function<void()> then);
};
