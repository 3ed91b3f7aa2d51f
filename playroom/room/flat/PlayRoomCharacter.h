#pragma once
#include "playroom/room/flat/DemoDragAndDrop.h"

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CharacterSoundManager;

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
} // namespace engine

namespace PlayRoom {

// The flat playroom's character: animations driven by its animator's parameters (greeting,
// random idles, eating and chewing, dancing, talking, listening, thinking, instrument, funny),
// its own sound player, and its reactions to taps. It greets once, 3 s after it appears, unless
// the child drags it first.
class PlayRoomCharacter : public DemoDragAndDrop {
public:
    static constexpr float kIdleLimitMin = 10.0f;
    static constexpr float kIdleLimitMax = 20.0f;
    static constexpr float kClickSeconds = 0.5f;
    static constexpr float kNoLimit = -1.0f;

    // The stored character, else the first in the scene (then stored).
    static PlayRoomCharacter* Instance();

    float rand_idle_timer = 0.0f;
    float rand_idle_timer_limit = kNoLimit;
    bool rand_idle = true;
    float sayhiCountDown = 3.0f;
    engine::Ref<engine::GameObject> m_Mouth; // set on the template
    bool isTalking = false;
    bool isListening = false;
    std::vector<std::int32_t> idleList;

    float IdleTimer() const { return rand_idle_timer; }

    void Init() override;
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, bool _loop);
    void StopSound();

    void doSayHi();
    void doBye();
    void doEat(bool _do);
    void doChew();
    void doDance(bool _do);
    void DoTalk(bool _do);
    void DoListen(bool _do);
    void DoThinking(bool _do);
    void DoIdle();
    void DoInstrument();
    void DoFunny();
    void CharacterMouseClick();
    void CharacterMouseDown();
    bool IsAnimationIdle() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetIdle();
    std::int32_t NextIdle();
    void PlayNamed(const std::string& name, bool loop);
    engine::IEnumerator BeginningSayHi();
    engine::IEnumerator ReleaseClick();

    engine::Ref<engine::Animator> animator;
    engine::Ref<CharacterSoundManager> sounds;
    engine::Ref<engine::AudioSource> source;
    engine::Coroutine clickRoutine;
};

} // namespace PlayRoom
