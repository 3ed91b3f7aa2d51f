/*
 * Drives a match as a chain of coroutines: Being starts the count-down, its callback sets the
 * seconds and starts UpdateTimer, and that ends in the game's OnEnd. The flags change at different
 * moments: isTimeup is cleared before the count-down, isStart is set after it. CountGoalsDown
 * stands apart from this chain and is there for a game's end panel.
 */
#include "playroom/games/frame/MatchClock.h"

#include "playroom/games/frame/StartCountdown.h"
#include "playroom/games/trampoline/ClockFace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float kCountingAfter = 1.0f;
constexpr float kCountingStep = 0.1f;

} // namespace

void MatchClock::Being(std::int32_t Second) {
    isTimeup = false;
    StartCoroutine(CountdownToStart([this, Second] {
        remainingDuration = Second;
        StartCoroutine(UpdateTimer());
    }));
}

engine::IEnumerator MatchClock::CountdownToStart(std::function<void()> callback) {
    StartCountdown::Pictures pictures{.alpha = alpha,
                                      .number = countDownDisplayNumber,
                                      .numbers = countdownImgNumber,
                                      .numbersChinese = countdownImgNumberChinese,
                                      .start = countdownwDisplayStart,
                                      .startPicture = countdownImgstart,
                                      .startChinese = StartSignChinese(),
                                      .tick = countDown,
                                      .started = [this] { Started(); }};
    co_await StartCountdown::Run(std::move(pictures), countdownTime);
    // Set before the callback runs, so the match seconds start with shooting already allowed and
    // the goals reset.
    isStart = true;
    ResetGoals();
    if (callback) callback();
}

engine::IEnumerator MatchClock::UpdateTimer() {
    co_await ClockFace::CountDown(remainingDuration, Duration, Pause, uiText, uiFill);
    // Neither isStart nor isTimeup is changed here when the seconds run out.
    OnEnd();
}

engine::IEnumerator MatchClock::CountGoalsDown(std::int32_t goals) {
    co_await engine::WaitForSeconds(kCountingAfter);
    // With 3 goals the label gets 2, 1 and 0; with none the loop is skipped and the label keeps
    // its text.
    for (std::int32_t shown = goals - 1; shown >= 0; --shown) {
        if (goalCountText) goalCountText->text(std::to_string(shown));
        co_await engine::WaitForSeconds(kCountingStep);
    }
}
