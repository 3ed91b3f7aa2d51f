/*
 * Gives the second character its voice and its listening pose. Listening turns the parent
 * transform, and that turn lasts until ResetPosition undoes it.
 */
#include "activities/conversation/talk/TalkGameSubCharacterTalk.h"
#include "activities/conversation/talk/TalkGameCharacter.h"

#include "playroom/characters/ChatAiController.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

void TalkGameSubCharacterTalk::Talk(const std::string& text, std::function<void()> then) {
    const std::string voice = ChatAiController::GetCharacterTtsConfig(CharacterType::Frillo).voice_name;
    TalkGameVoice::Talk(animator.get(), text, voice, kPitch, std::move(then));
}

void TalkGameSubCharacterTalk::PlayAnimationListen() {
    // The blend value is drawn before the trigger fires, so it is already set when the listening
    // animation begins.
    if (animator) animator->SetFloat("Blend1", static_cast<float>(engine::Random::Range(0, 2)));
    // The angle is set, not added, so repeated calls do not turn the parent further.
    if (engine::Transform* parent = transform()->parent())
        parent->localRotation(engine::Quaternion::Euler(0.0f, kListenTurn, 0.0f));
    Fire("listen");
}

void TalkGameSubCharacterTalk::ResetPosition() {
    if (engine::Transform* parent = transform()->parent()) parent->localRotation(engine::Quaternion::identity());
}
