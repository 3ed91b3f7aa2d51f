// The character's reactions: to the navigation agent, the room's events, its needs, the AI
// conversation, food held over it and its own animation events.
#include "playroom/room/AnimationItem3D.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/ChattingManager.h"
#include "playroom/room/GameController.h"

#include "foundation/files/Loader.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/HelperExtension.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/characters/ChatAiController.h"
#include "playroom/characters/ResourcesAnimationEvent.h"
#include "playroom/characters/TtsLocalizeAnimationEvent.h"
#include "playroom/characters/TtsLocalizeMixAnimationEvent.h"
#include "speech/tts/TtsReuse.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Zerezore3V {

namespace {

using Activity = ChatAiActivityType;

// The key looked up in the speech and sound tables of the animation events; entries for other
// languages are ignored.
constexpr const char* kLanguage = "eng";
// The room's centre, where OnResetCenter puts the character.
constexpr engine::Vector3 kRoomCentre{0.0f, 0.0f, -4.0f};
// Eating: a chew gives a tenth of Hunger's full value once the mouthful is down.
constexpr float kEatingTime = 2.0f;
constexpr float kChewPercent = 10.0f;
// A triggered action's sound: tries and seconds per try.
constexpr int kTriggerSoundTries = 60;
constexpr int kTriggerSoundTimeOut = 15;
constexpr float kPlayDelay = 1.0f;
// Draws run from 0 to 99, so 50 and above, half of them, send the character to the centre.
constexpr int kResetCenterPercent = 50;

// Points into the list itself, so the result is good only while the list lives; null when the list
// is empty.
template <typename T>
const T* RandomOf(const std::vector<T>& list) {
    // The upper bound is exclusive: a list of three gives index 0, 1 or 2.
    return list.empty() ? nullptr
                        : &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Turns an activity into its animation key, so Funny becomes "funny". The unsigned char parameter
// matters because std::tolower is undefined for negative values.
std::string LowerName(Activity activity) {
    std::string name = engine::EnumName(activity);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

// The animation follows the agent in every mode but Waiting, while the mode changes only if the
// character was normal or controlled. Walking therefore doesn't end, say, a conversation mode.
void CharacterBehaviour::OnAgentMove(NavMeshController::State state) {
    if (activityMode == ActivityMode::Waiting) return;
    const bool free = IsNormalMode() || IsControlling();
    if (state == NavMeshController::State::Move) {
        // A character that walks off leaves the chat it was registered for.
        if (ChattingManager::IsLive()) ChattingManager::Instance()->UnRegister(this);
        PlayAnimation(CharacterControlAnimation::MoveKey, true);
        if (free) Mode(ActivityMode::Controlling);
        StartRandom("AgentMove", MediumDelay);
        return;
    }
    if (state == NavMeshController::State::Stop) PlayAnimation("Stop", true);
    else PlayAnimation(CharacterControlAnimation::MoveKey, false);
    // A character still held by the finger stays Controlling although its agent has stopped.
    if (free) Mode(IsDragging() ? ActivityMode::Controlling : ActivityMode::Normal);
}

void CharacterBehaviour::OnEnvironmentEvent(EnvironmentEventType type, bool isDo) {
    if (type == EnvironmentEventType::PlayMusic && !IsCommunicate()) PlayAnimation("funny", isDo);
}

// Takes the needs' reports and keeps `activeNeedData` and the bubble in step with them: a percent
// above the alert level, or no active need, clears both.
void CharacterBehaviour::OnNeedActive(const CharacterDailyLife::NeedData& need, float percent) {
    if (!IsNormalMode() || isPlayTriggering) return;
    // The needs report need 0 while none is active.
    if (percent > CharacterDailyLife::StartPercentAlert || dailyLife->activeNeedIndex < 0) {
        // The animator is swapped back only if a need was active, since this branch also runs on
        // reports where there is nothing to undo.
        if (activeNeedData) SwapBackRuntimeAnimatorController();
        activeNeedData.reset();
        HideNeedBubble();
        return;
    }
    // The same need reported again changes nothing, so the bubble is not shown anew each time.
    if (activeNeedData && activeNeedData->type == need.type) return;
    // The need is not stored while the character is busy, so a later report of it can still raise
    // the bubble.
    if (IsBusy()) return;
    activeNeedData = need;
    ShowNeedBubble(need);
}

// Moves the selected character into a step of the AI conversation. The held item, a running
// trigger and the random actions are cleared first, and PlayAnimationByType then starts the new
// state on top. A character under the finger ignores the conversation.
void CharacterBehaviour::OnAiActivity(Activity activity, bool value, const std::optional<AiChat::ActionData>& action) {
    if (IsControlling() || !IsSelected()) return;
    UnpickItem(true);
    ProcessTriggering(false);
    charControlPosition.IsDragAble(activity == Activity::Play);
    StopRuningCoroutine();
    // When an activity ends the mode is left alone; OnConversationEnd or OnNoAnswer brings back
    // Normal.
    if (value) Mode(activity == Activity::Play ? ActivityMode::Normal : ActivityMode::Communicate);
    PlayAnimationByType(activity, value, action);
}

// `value` switches the plain animations on or off. Trigger and Play don't look at it: they run
// their own sequence once per call. Activities without a case use their lower-case name as the
// key.
void CharacterBehaviour::PlayAnimationByType(Activity activity, bool value,
                                             const std::optional<AiChat::ActionData>& action) {
    LookAtOutside();
    switch (activity) {
    case Activity::Listen: PlayAnimation("listen", value); return;
    case Activity::Think: PlayAnimation("think", value); return;
    case Activity::Correct: PlayAnimation("tcorrect", value); return;
    case Activity::Trigger: {
        // The clip is the animation's name before ".anim"; its sound must arrive first.
        if (!action || !triggerAnimator) return;
        // "wave.anim" gives end 4 and the clip "wave". A name without ".anim", or with nothing
        // before it, is dropped, as is an action without a sound address.
        const auto end = action->animation.find(".anim");
        if (end == std::string::npos || end == 0 || action->uri.empty()) return;
        // The download can outlast the character, so the callback is bound to it. The clip name is
        // copied into the callback because `action` belongs to the caller.
        Quor::Loader::LoadAudioClipAsync(action->uri, engine::AudioType::MPEG, kTriggerSoundTries, kTriggerSoundTimeOut,
                                         engine::BindTo(this, [this, clip = action->animation.substr(0, end)](
                                                                  std::shared_ptr<engine::AudioClip> sound) {
                                             // When no sound arrives the animation is skipped as
                                             // well and the character stays as it was.
                                             if (sound) PlayTrigger(clip, std::move(sound));
                                         }));
        return;
    }
    case Activity::Play: {
        // The walk is stopped first, so that the agent doesn't carry the character away from the
        // spot it is about to play on.
        if (auto* agent = GetComponent<NavMeshController>()) agent->Stop();
        const int draw = engine::Random::Range(0, 100);
        StartRandom("Play", LongDelay);
        dontDisturb = true;
        // Replaces the Normal that OnAiActivity has just set for Play.
        Mode(ActivityMode::Interaction);
        // A draw of 70 moves the character to the centre and says hello; a draw of 20 leaves it in
        // place, turns the camera to the selected character and plays.
        if (draw >= kResetCenterPercent) {
            OnResetCenter();
            StartCoroutine(PlayAfter(kPlayDelay, "hello"));
        } else {
            if (GameController::IsLive())
                GameController::Instance()->SetCameraToCharacter(GameController::LiveSelected());
            StartCoroutine(PlayAfter(kPlayDelay, "play"));
        }
        return;
    }
    default: PlayAnimation(LowerName(activity), value); return;
    }
}

// Starts the sound and the clip together. The audio source is added on first use, and the animator
// runs on `triggerAnimator`, where the clip name is used as the state to play.
void CharacterBehaviour::PlayTrigger(std::string clipName, std::shared_ptr<engine::AudioClip> sound) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    source->volume(1.0f);
    source->loop(false);
    source->clip(std::move(sound));
    source->Play();
    engine::Animator* animator = SwapRuntimeAnimatorController(triggerAnimator);
    if (animator) animator->Play(clipName);
    ProcessTriggering(true);
    StopRuningCoroutine();
    // The previous trigger's timer would otherwise end this one early: with a 5-second clip
    // followed by another 3 seconds later, the second would be cut off after 2.
    if (triggerEnd_) StopCoroutine(*triggerEnd_);
    triggerEnd_ = StartCoroutine(EndTriggerAfter(AnimationControl::GetAnimationDuration(clipName, animator)));
}

engine::IEnumerator CharacterBehaviour::EndTriggerAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ProcessTriggering(false);
}

// `name` is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the wait.
engine::IEnumerator CharacterBehaviour::PlayAfter(float seconds, std::string name) {
    co_await engine::WaitForSeconds(seconds);
    PlayAnimation(name, true);
}

// Funny and Incorrect get a closing animation; after the other activities the character just
// returns to Normal.
void CharacterBehaviour::OnConversationEnd(Activity activity) {
    if (!IsSelected()) return;
    Mode(ActivityMode::Normal);
    if (activity == Activity::Funny) PlayAnimation("funny", true);
    else if (activity == Activity::Incorrect) PlayAnimation("incorrect", true);
    StartRandom("ConversationEnd", MediumDelay);
}

void CharacterBehaviour::OnNoAnswer() {
    if (!IsSelected()) return;
    Mode(ActivityMode::Normal);
    StartRandom("NoAnswer", MediumDelay);
}

// Follows food held near the mouth: "waiting" opens the meal, "chew" accepts the food, "nop" and
// "angry" refuse it, and other commands do nothing. Each of the last three leaves the end of the
// meal to EatingEnd, two seconds later.
void CharacterBehaviour::ProcessEatingState(const std::string& command) {
    if (IsBusy() || IsChatting() || !IsMoveReached) return;
    if (command == "waiting") {
        // A repeated "waiting" only puts off the next random action; the eating animation is not
        // restarted.
        if (isEating()) {
            StartRandom("Eating", MediumDelay);
            return;
        }
        Mode(ActivityMode::Eating);
        PlayAnimation("Eating", true);
    } else if (command == "chew") {
        const engine::ObjectTemplate effect =
            engine::ObjectTemplate::Find("Zerezore3V/" + CharacterName(characterType) + "_HeartPoofEffect");
        if (effect && rootControl) Instantiate(effect, rootControl.get());
        // The sign of BlendDirection picks the way out of the eating animation: 1 for a chew, −1
        // for a refusal.
        PlayAnimation("Eating", false, "BlendDirection", 1.0f);
        StartCoroutine(EatingEnd(kEatingTime, true));
    } else if (command == "nop") {
        PlayAnimation("Eating", false, "BlendDirection", -1.0f);
        StartCoroutine(EatingEnd(kEatingTime, false));
    } else if (command == "angry") {
        PlayAnimation("Angry", true);
        StartCoroutine(EatingEnd(kEatingTime, false));
    }
}

// Closes a mouthful after its animation. A refused one leads straight back to Normal with no
// change to Hunger.
engine::IEnumerator CharacterBehaviour::EatingEnd(float seconds, bool chewed) {
    co_await engine::WaitForSeconds(seconds);
    if (!chewed) {
        StartRandom("Eaten", MediumDelay);
        Mode(ActivityMode::Normal);
        co_return;
    }
    // Added before the check below, so the percent compared there includes this mouthful.
    if (dailyLife) dailyLife->AddPercent(CharacterDailyLife::NeedType::Hunger, kChewPercent);
    StartRandom("Eaten", MediumDelay);
    // Still under the alert level the character wants more: it gives no thanks and its mode is
    // left as it is for the next bite.
    if (dailyLife &&
        dailyLife->GetPercent(CharacterDailyLife::NeedType::Hunger) < CharacterDailyLife::StartPercentAlert)
        co_return;
    Mode(ActivityMode::Normal);
    // The spoken thanks come with the characters' lines.
    PlayAnimation("happy", true);
}

// No character makes animation sounds while it or the selected one is in a conversation, so the
// talk isn't covered. Otherwise the selected one is audible even when its object is inactive.
bool CharacterBehaviour::IsAudible() const {
    const CharacterBehaviour* selected = GameController::LiveSelected();
    if (IsCommunicate() || (selected && selected->IsCommunicate())) return false;
    return IsSelected() || gameObject()->activeInHierarchy();
}

// Plays on the character's own source, so a new clip replaces the one before it; OnAnimationSFX
// goes through the SoundManager instead and leaves that source alone. Both stay silent during a
// trigger, whose sound uses the same source.
void CharacterBehaviour::AnimationEvent(std::shared_ptr<engine::AudioClip> clip) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!clip || isPlayTriggering || !IsAudible() || !source) return;
    source->volume(1.0f);
    source->loop(false);
    source->clip(std::move(clip));
    source->Play();
}

void CharacterBehaviour::OnAnimationSFX(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip || isPlayTriggering || !IsAudible()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(std::move(clip), false);
}

bool CharacterBehaviour::HasProp(const std::string& path) const {
    return std::ranges::any_of(spawnedObjects, [&path](const auto& entry) { return entry.first == path; });
}

// The path is the prop's key: a clip that loops and fires the event again doesn't make a second
// one.
void CharacterBehaviour::OnAnimationSpawnObject(const std::string& path) {
    if (path.empty() || HasProp(path)) return;
    const engine::ObjectTemplate original = engine::ObjectTemplate::Find(path);
    if (!original) return;
    engine::GameObject* made = Instantiate(original);
    auto* prop = made->GetComponent<AnimationItem3D>();
    if (prop) prop->Pick(*this);
    spawnedObjects.emplace_back(path, made);
}

void CharacterBehaviour::OnAnimationSpawnObjectEnd(const std::string& path) {
    const auto entry = std::ranges::find_if(spawnedObjects, [&path](const auto& item) { return item.first == path; });
    if (entry == spawnedObjects.end()) return;
    // The object may already be gone, in which case only its entry is removed.
    if (entry->second)
        if (auto* prop = entry->second->GetComponent<AnimationItem3D>()) prop->Unpick(*this);
    // With the entry gone the same path can be spawned again.
    spawnedObjects.erase(entry);
}

void CharacterBehaviour::OnResetCenter() {
    MoveToLocation(kRoomCentre);
    if (GameController::IsLive()) GameController::Instance()->SetCameraToCharacter(this);
    if (Environment3D* room = Environment3D::Live()) room->RegistryPosition(kRoomCentre, gameObject());
}

// Without a live TtsReuse nothing is said and the callback is not called, so no step that must
// happen may depend on it.
void CharacterBehaviour::SpeakReuse(const std::string& message, std::function<void()> callback) {
    if (!TtsReuse::IsLive()) return;
    const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(characterType);
    TtsReuse::Instance()->Speak(message, voice.voice_name, voice.pitch, std::move(callback));
}

// Says one random English line of the event. Bad JSON, a missing language or an empty list all end
// in silence.
void CharacterBehaviour::OnTtsSpeakOut(const std::string& json) {
    if (json.empty() || !IsAudible()) return;
    const auto lines = engine::JsonUtility::FromJson<TtsLocalizeAnimationEvent>(json);
    if (!lines) return;
    const auto english = lines.value().speak_datas.find(kLanguage);
    if (english == lines.value().speak_datas.end()) return;
    if (const std::string* line = RandomOf(english->second)) SpeakReuse(*line, {});
}

// Each path is loaded once and kept with the character. A failed load is not kept, so the next
// call tries again.
std::shared_ptr<engine::AudioClip> CharacterBehaviour::CachedClip(const std::string& path) {
    const auto kept =
        std::ranges::find_if(loadedAnimationObjects, [&path](const auto& entry) { return entry.first == path; });
    if (kept != loadedAnimationObjects.end()) return kept->second;
    std::shared_ptr<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(path);
    if (clip) loadedAnimationObjects.emplace_back(path, clip);
    return clip;
}

// One random entry decides how it sounds: for Tts its data is the text to say, for the clip types
// it is a resource path. The clips go through the same handlers as ordinary animation events, so
// their checks apply too.
void CharacterBehaviour::OnLocalizeMixSound(const std::string& json) {
    if (json.empty() || !IsAudible()) return;
    const auto sounds = engine::JsonUtility::FromJson<TtsLocalizeMixAnimationEvent>(json);
    if (!sounds) return;
    const auto english = sounds.value().datas.find(kLanguage);
    if (english == sounds.value().datas.end()) return;
    const SoundData* sound = RandomOf(english->second);
    if (!sound) return;
    switch (sound->type) {
    case SoundData::Type::Tts: SpeakReuse(sound->data, {}); return;
    case SoundData::Type::ClipMain: AnimationEvent(CachedClip(sound->data)); return;
    case SoundData::Type::ClipSfx: OnAnimationSFX(CachedClip(sound->data)); return;
    }
}

void CharacterBehaviour::OnResetTransform() { ResetAnimationTransforms(); }

// With several variants each loop blends to a random one; a count of 0 or less goes back to blend
// 0.
void CharacterBehaviour::OnInteractionLoopEnd(std::int32_t count) {
    charAnimation.SetFloat(InteractableObject3D::BlendKey,
                           count >= 1 ? HelperExtension::RandBlendTreeValue(count) : 0.0f);
}

void CharacterBehaviour::OnRandomSFX(const std::string& json) {
    if (IsAudible()) PlayRandomSFX(json);
}

} // namespace Zerezore3V
