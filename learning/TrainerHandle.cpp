/*
 * Runs one trainer show as a queue of commands driven by the animator. After Init and Show, the
 * looping poses raise OnEndOneLoop, which calls NextCommand to take the next command from the
 * front. A command that waits is ended by ForceCommandSelf, from the speech callback or a timed
 * coroutine, and that moves the queue on. Once the queue is empty, isHide makes Update trigger the
 * exit, and entering the hide state brings OnHide, which runs the finish callback.
 */
#include "learning/TrainerHandle.h"

#include "learning/WaitExtention.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VorlexAssistant {
namespace {

// Sets the animator float to one of the values, drawn at random; an empty
// list leaves it as it is.
void SetRandomBlend(engine::Animator& animator, const char* parameter, const std::vector<float>& values,
                    engine::RandomGenerator& random) {
    if (values.empty()) return;
    // The upper bound is left out, so three values give the indices 0 to 2.
    animator.SetFloat(parameter, values[static_cast<std::size_t>(random.Range(0, static_cast<int>(values.size())))]);
}

// Reads the command's payload as a T. A payload of another type counts as missing and gives the
// fallback, so a WaitTime command without a float waits 0 seconds.
template <typename T>
T PayloadOr(const AnimCmdData& command, T fallback) {
    const T* value = std::get_if<T>(&command.objData);
    return value ? *value : fallback;
}

} // namespace

// Clip events find their handler by these strings, so each must be spelled as in the clips of the
// trainer's controller.
TrainerHandle::TrainerHandle() {
    RegisterAnimationEvent("OnJumpIn", [this] { OnJumpIn(); });
    RegisterAnimationEvent("OnJumpOut", [this] { OnJumpOut(); });
    RegisterAnimationEvent("OnClaping", [this] { OnClaping(); });
    RegisterAnimationEvent("ActiveShadow", [this] { ActiveShadow(); });
    RegisterAnimationEvent("DisableShadow", [this] { DisableShadow(); });
    RegisterAnimationEvent("OnEndOneLoop", [this] { OnEndOneLoop(); });
}

void TrainerHandle::Init() {
    anim = GetComponent<engine::Animator>();
    trainerEvent = GetComponent<TrainerEvent>();
    trainerEvent->onHide = [this](bool entered) { OnHide(entered); };

    engine::GameObject* backdrop = engine::GameObject::CreateWith<engine::RectTransform>("Block");
    auto* rect = static_cast<engine::RectTransform*>(backdrop->transform());
    rect->SetParent(transform()->parent(), false);
    // Oversized so that no edge of the dimming shows: with a centred pivot, anchors from 0 to 10
    // span ten canvas widths, and the tenfold scale about 5 stretches that to roughly -45 to 55.
    rect->localScale({10.0f, 10.0f, 10.0f});
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({10.0f, 10.0f});
    rect->anchoredPosition({0.0f, 0.0f});
    backdrop->AddComponent<engine::Image>()->color({0.0f, 0.0f, 0.0f, 0.5f});
    block = backdrop;
    if (rawImage) rawImage->transform()->SetAsLastSibling();
}

void TrainerHandle::Show(std::vector<AnimCmdData> cmdDatas, std::function<void()> callback) {
    commands = std::move(cmdDatas);
    callbackFinish = std::move(callback);
    // Set ahead of the delayed trigger, so the value is in place when the entrance starts.
    SetRandomBlend(*anim, "BlendStart", animationStartNumber, blendRandom);
    WaitExtention::Wait(this, kShowDelay, [this] {
        anim->SetTrigger("Show");
        if (rawImage) rawImage->SetActive(true);
    });
}

// Called at the end of every pass of a looping pose as well as from ForceCommandSelf, so it must
// do nothing while a command is still waiting.
void TrainerHandle::NextCommand() {
    if (currendCmd) {
        engine::Debug::Log(engine::Format("Trigger Command [{0}] type [{1}]", engine::EnumName(currendCmd->act),
                                          engine::EnumName(currendCmd->type)));
        // Speech that lasts three loops returns here at each loop's end, and the pose just
        // repeats. A OneTime command falls through, as the end of the loop is its end.
        if (currendCmd->type != AnimCmdType::OneTime) return;
    }
    if (commands.empty()) {
        currendCmd.reset();
        // Only a flag is set; Update fires the trigger.
        isHide = true;
        return;
    }
    // Moved into the member before the erase, because the reference taken below must outlive the
    // queue's element.
    currendCmd = std::move(commands.front());
    commands.erase(commands.begin());
    const AnimCmdData& command = *currendCmd;
    // The action's name doubles as the trigger's name, so a new action needs a trigger spelled
    // alike in the controller.
    anim->SetTrigger(engine::EnumName(command.act));
    switch (command.type) {
    case AnimCmdType::WaitTTS: {
        // The music goes down before the request: an utterance that ends at
        // once (an empty text, a failed request) then restores it rather than
        // leaving it ducked.
        if (SoundManager* sound = SoundManager::Instance()) sound->LowMusicVolume();
        // Nothing may read `command` after this call: an utterance that ends at once re-enters
        // NextCommand, which replaces or clears currendCmd under the reference.
        TtsManager::Instance()->Speak(PayloadOr<std::string>(command, {}), command.voice_name,
                                      engine::BindTo(this, [this] { ForceCommandSelf(); }));
        break;
    }
    case AnimCmdType::WaitTime:
        StartCoroutine(WaitThenEndCommand(PayloadOr<float>(command, 0.0f)));
        break;
    case AnimCmdType::WaitAudioClip: {
        auto clip = PayloadOr<std::shared_ptr<engine::AudioClip>>(command, nullptr);
        // Passed as a copy because the length is still needed below. Without a clip the wait is 0
        // seconds, so the queue moves on instead of stalling.
        PlayClipOnce(clip);
        StartCoroutine(WaitThenEndCommand(clip ? clip->length() : 0.0f));
        break;
    }
    case AnimCmdType::OneTime:
        break;
    }
}

engine::IEnumerator TrainerHandle::WaitThenEndCommand(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ForceCommandSelf();
}

void TrainerHandle::ForceCommandSelf() {
    ShadowFollowsTarget();
    // Only speech lowers the music, so only speech brings it back.
    if (currendCmd && currendCmd->type == AnimCmdType::WaitTTS) {
        if (SoundManager* sound = SoundManager::Instance()) sound->NormalMusicVolume();
    }
    // Must be cleared before NextCommand, which would otherwise find a command that still waits
    // and return without starting the next.
    currendCmd.reset();
    NextCommand();
}

void TrainerHandle::Update() {
    ShadowFollowsTarget();
    if (!isHide) return;
    SetRandomBlend(*anim, "BlendEnd", animationEndNumber, blendRandom);
    anim->SetTrigger("Hide");
    // Cleared at once, so one request fires the trigger once and not on every frame.
    isHide = false;
}

void TrainerHandle::OnHide(bool entered) {
    if (!entered) return;
    if (block) engine::Object::Destroy(block.get());
    // Moved to a local first: the callback runs at most once, and it does not depend on the member
    // while it removes the canvas this handle sits on.
    std::function<void()> finish = std::move(callbackFinish);
    callbackFinish = nullptr;
    QuorSafetyAction::SafeInvoke(finish);
}

void TrainerHandle::ShadowFollowsTarget() {
    // The shadow is moved only while it is active.
    if (shadow && shadow->activeSelf() && target) shadow->transform()->position(target->position());
}

void TrainerHandle::OnJumpIn() { PlayClipOnce(jumpIn_ac); }
void TrainerHandle::OnJumpOut() { PlayClipOnce(jumpOut_ac); }
void TrainerHandle::OnClaping() { PlayClipOnce(Claping); }
void TrainerHandle::ActiveShadow() {
    if (shadow) shadow->SetActive(true);
}
void TrainerHandle::DisableShadow() {
    if (shadow) shadow->SetActive(false);
}
void TrainerHandle::OnEndOneLoop() { NextCommand(); }
void TrainerHandle::AnimationEvent(std::shared_ptr<engine::AudioClip> clip) { PlayClipOnce(std::move(clip)); }

} // namespace VorlexAssistant
