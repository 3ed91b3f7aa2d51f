#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace ClawMachine {

// The claw machine's count-down: 30 shown until it starts, then each second the seconds left
// (modulo a minute, a whole minute showing 60), red with a beep for the last three, and "0" with
// the end sound when the time is up, when it calls back.
class ClawMachineTimer : public engine::MonoBehaviour {
public:
    static constexpr int kShownBeforeStart = 30;
    static constexpr int kWarnedSeconds = 3;

    engine::Ref<engine::Text> countdownText;
    std::function<void()> timeCallback;

    void InitTime(int time, std::function<void()> callback);
    // What the display shows with so many seconds left (at least 1).
    static std::string Shown(int remaining);

protected:
    void Start() override;

private:
    engine::IEnumerator StartCountdown(int time);
};

} // namespace ClawMachine
