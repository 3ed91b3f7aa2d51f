/*
 * Counts down once a second in a coroutine, which updates the display, warns during the last
 * seconds and finally runs the callback that InitTime stored.
 */
#include "games/maze/claw_machine/ClawMachineTimer.h"
#include "games/maze/claw_machine/ClawSounds.h"

#include "engine/ui/Text.h"

namespace ClawMachine {
namespace {

constexpr float kTick = 1.0f;
constexpr engine::Color kWarnedColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int kSecondsAMinute = 60;

} // namespace

void ClawMachineTimer::Start() {
    if (countdownText) countdownText->text(std::to_string(kShownBeforeStart));
}

std::string ClawMachineTimer::Shown(int remaining) {
    // With 75 left it shows 15; 60 and 120 leave a remainder of 0 and are written whole instead.
    const int shown = remaining % kSecondsAMinute;
    return std::to_string(shown == 0 ? remaining : shown);
}

void ClawMachineTimer::InitTime(int time, std::function<void()> callback) {
    if (countdownText) countdownText->text(std::to_string(time));
    timeCallback = std::move(callback);
    StartCoroutine(StartCountdown(time));
}

engine::IEnumerator ClawMachineTimer::StartCountdown(int time) {
    for (int remaining = time;; --remaining) {
        // Tested before the display, so a time of 0 or less ends without a warning beep; from 3,
        // the beeps come at 3, 2 and 1.
        if (remaining < 1) {
            if (countdownText) countdownText->text("0");
            PlaySfx("countDownFinish");
            if (timeCallback) timeCallback();
            co_return;
        }
        if (countdownText) countdownText->text(Shown(remaining));
        if (remaining <= kWarnedSeconds) {
            if (countdownText) countdownText->color(kWarnedColour);
            PlaySfx("countDownSfx");
        }
        co_await engine::WaitForSeconds(kTick);
    }
}

} // namespace ClawMachine
