/*
 * Runs the game's count-down as a coroutine. Being stores the callback and resets the time,
 * UpdateTimer refreshes label, fill and sound once a second, and EndCondition reports the result
 * through the manager.
 */
#include "playroom/games/flashcard/FlashCardTimer.h"
#include "playroom/games/flashcard/FlashCardGameManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace FlashCardGame {
namespace {

constexpr std::int32_t kRedFrom = 3;
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlaySound(clip);
}

} // namespace

void FlashCardTimer::Start() {
    if (uiText) uiText->text(Format(duration));
}

// Integer division and remainder split the time: 75 gives 75 / 60 = 1 and 75 % 60 = 15, so
// "01:15".
std::string FlashCardTimer::Format(std::int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void FlashCardTimer::Being(std::function<void(std::int32_t)> callback) {
    OnTimeFinish = std::move(callback);
    remainingDuration = duration;
    StartCoroutine(UpdateTimer());
}

engine::IEnumerator FlashCardTimer::UpdateTimer() {
    while (remainingDuration >= 0) {
        // With kRedFrom at 3, the click sounds at 3, 2 and 1, and 0 gets the finishing sound
        // instead.
        if (remainingDuration >= 1 && remainingDuration <= kRedFrom) {
            if (uiText) uiText->color(kRed);
            Play(countDownSfx);
        } else if (remainingDuration == 0) {
            Play(countDownFinish);
        }
        if (uiText) uiText->text(Format(remainingDuration));
        if (uiFill)
            uiFill->fillAmount(
                duration == 0
                    ? 0.0f
                    : std::clamp(static_cast<float>(remainingDuration) / static_cast<float>(duration), 0.0f, 1.0f));
        --remainingDuration;
        co_await engine::WaitForSeconds(1.0f);
    }
    EndCondition();
}

// Without a manager the callback is not called either. isEnd is set first, so the callback already
// sees a finished game.
void FlashCardTimer::EndCondition() {
    if (!manager) return;
    manager->isEnd = true;
    QuorSafetyAction::SafeInvoke(OnTimeFinish, manager->CorrectCount());
}

} // namespace FlashCardGame
