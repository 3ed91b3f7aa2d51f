#pragma once
#include "learning/AnimCmdData.h"
#include "learning/TrainerEvent.h"

#include "playroom/characters/ICharacterAnimationEvent.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/RandomGenerator.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VorlexAssistant {

// The trainer on its canvas: jumps in, plays its commands one after another
// (each an animator trigger plus a wait for speech, a time, a clip or the end
// of one animation loop), jumps out and reports the end once the animator
// enters its hide state.
class TrainerHandle : public engine::MonoBehaviour,
                      public engine::AnimationEventReceiver,
                      public ICharacterAnimationEvent {
public:
    static constexpr float kShowDelay = 0.75f;  // real seconds from Show to the entrance

    // The template "trainer/Pira" of the app's built-in resources.
    static engine::ObjectTemplate Template();

    TrainerHandle();

    // Once, right after the trainer's object is made: finds the animator and
    // the event relay, lays the dimming backdrop under the trainer and draws
    // the trainer's image over it.
    void Init();
    // Takes the commands and the finish callback; the trainer jumps in
    // kShowDelay real seconds later.
    void Show(std::vector<AnimCmdData> cmdDatas, std::function<void()> callback);

    // Clip event hooks.
    void OnJumpIn();
    void OnJumpOut();
    void OnClaping();
    void ActiveShadow();
    void DisableShadow();
    void OnEndOneLoop();

    // Starts the next command unless the current one still waits; with none
    // left the trainer leaves on the next frame.
    void NextCommand();
    // Ends the current command and starts the next.
    void ForceCommandSelf();
    void OnHide(bool entered);

    // Of the character events the trainer answers only AnimationEvent.
    void AnimationEvent(std::shared_ptr<engine::AudioClip> clip) override;

    std::shared_ptr<engine::AudioClip> jumpIn_ac, jumpOut_ac, Claping;  // set in the template
    engine::Ref<TrainerEvent> trainerEvent;
    engine::Ref<engine::Animator> anim;
    std::optional<AnimCmdData> currendCmd;
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> spawnAnimationItems;
    std::vector<AnimCmdData> commands;
    std::function<void()> callbackFinish;
    engine::Ref<engine::GameObject> block;
    engine::Ref<engine::GameObject> rawImage;  // set in the template
    engine::Ref<engine::GameObject> shadow;    // set in the template; may be absent
    engine::Ref<engine::Transform> target;     // set in the template
    std::vector<float> animationStartNumber;   // set in the template
    std::vector<float> animationEndNumber;     // set in the template
    bool isHide = false;
    // The blends are drawn from a sequence of the handle's own: how often the assistant shows
    // depends on when its speech ends, and must not move the draws of the game it talks in.
    engine::RandomGenerator blendRandom;

protected:
    void Update() override;

private:
    void ShadowFollowsTarget();
    engine::IEnumerator WaitThenEndCommand(float seconds);
};

} // namespace VorlexAssistant
