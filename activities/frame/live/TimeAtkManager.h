#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>

// The countdown of a live-class game: whole seconds, shown on the time panel,
// raising OnOverTimeAtk when it reaches 0.
class TimeAtkManager : public engine::MonoBehaviour {
public:
    // A class game never runs shorter than this.
    static constexpr std::int32_t kLeastSeconds = 11;

    engine::Ref<engine::GameObject> timePanel; // set in the scene; may be absent
    engine::Event<> OnOverTimeAtk;

    // Seconds left of the countdown started last (kept after it stops).
    std::int32_t TimeLeft() const { return timeLeft_; }
    bool IsCounting() const { return static_cast<bool>(routine_) && !routine_.isDone(); }

    void StartTime(std::int32_t seconds) {
        if (routine_) StopCoroutine(routine_);
        timeLeft_ = std::max(seconds, kLeastSeconds);
        if (timePanel) timePanel->SetActive(true);
        routine_ = StartCoroutine(CountDown());
    }

    void StopTimeAtk() {
        if (routine_) StopCoroutine(routine_);
        routine_ = {};
        if (timePanel) timePanel->SetActive(false);
    }

private:
    engine::IEnumerator CountDown() {
        while (timeLeft_ > 0) {
            co_await engine::WaitForSeconds(1.0f);
            --timeLeft_;
        }
        OnOverTimeAtk.Invoke();
    }

    std::int32_t timeLeft_ = 0;
    engine::Coroutine routine_;
};
