#pragma once
#include "foundation/sound/SoundManager.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <memory>

// The countdown of a live-class game: whole seconds, shown on the time panel, ticking once at
// the start and then every second, with tick sounds over the last seconds and OnOverTimeAtk
// raised when it reaches 0.
class TimeAtkManager : public engine::MonoBehaviour {
public:
    // A class game never runs shorter than this.
    static constexpr std::int32_t MinimalTime = 11;
    // The tick sounds play below this many seconds left.
    static constexpr float CountTimeSoundLeft = 6.0f;

    engine::Ref<engine::GameObject> timePanel; // set in the scene; may be absent
    engine::Ref<engine::Text> timeLeftTxt;     // likewise
    std::shared_ptr<engine::AudioClip> clipStart, clipEnd;
    float timeLeft = 0.0f;  // seconds left (kept after the countdown stops)
    float timeSetup = 0.0f; // seconds the countdown started from
    engine::Event<> OnOverTimeAtk;

    std::int32_t TimeLeft() const { return static_cast<std::int32_t>(timeLeft); }
    bool IsCounting() const { return static_cast<bool>(routine_) && !routine_.isDone(); }

    void StartTime(float setTime) {
        timeSetup = std::max(setTime, static_cast<float>(MinimalTime));
        SetupTime();
        Setup(true);
    }

    void SetupTime() {
        timeLeft = timeSetup;
        if (routine_) StopCoroutine(routine_);
        routine_ = StartCoroutine(CountDown());
    }

    void Setup(bool check) {
        if (timePanel) timePanel->SetActive(check);
    }

    void StopTimeAtk() {
        Setup(false);
        if (routine_) StopCoroutine(routine_);
        routine_ = {};
    }

    // The gems of a game that ended now: 3 with time left, 1 once the time is over.
    std::int32_t GetResultGem() const { return timeLeft > 0.0f ? 3 : 1; }

private:
    // One tick; true once the time is over.
    bool InvokeCountdown() {
        timeLeft -= 1.0f;
        if (timeLeftTxt) timeLeftTxt->text(engine::Format("{0:00}", static_cast<std::int32_t>(timeLeft)));
        if (timeLeft <= 0.0f) {
            timeLeft = 0.0f;
            Setup(false);
            OnOverTimeAtk.Invoke();
            return true;
        }
        // A tick sound the panel lacks is left out: the countdown still runs out.
        const std::shared_ptr<engine::AudioClip>& tick = timeLeft > 1.0f ? clipStart : clipEnd;
        if (timeLeft < CountTimeSoundLeft && tick)
            if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(tick);
        return false;
    }

    engine::IEnumerator CountDown() {
        while (!InvokeCountdown()) co_await engine::WaitForSeconds(1.0f);
    }

    engine::Coroutine routine_;
};
