/*
 * Counts a round down and then closes it. StartTimer sets the state and starts a coroutine that
 * redraws the clock each second; at the end OnEnd shows the time-up panel, and after a short wait
 * Finish settles fun, quest and coins. Each path out of Finish ends in OpenPlayroom, directly or
 * as the callback handed to the coin screen.
 */
#include "activities/tracing/spelling/WAMCTimer.h"

#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kTick = 1.0f;
constexpr float kTimeUpShown = 2.0f;
constexpr std::int32_t kQuestScore = 3;

} // namespace

void WAMCTimer::StartTimer() { Being(Duration); }

void WAMCTimer::Being(std::int32_t seconds) {
    isStart = true;
    isTimeup = false;
    remainingDuration = seconds;
    StartCoroutine(UpdateTimer());
}

void WAMCTimer::ShowTime() {
    if (uiText) {
        char text[16];
        // 75 seconds reads 01:15.
        std::snprintf(text, sizeof text, "%02d:%02d", remainingDuration / 60, remainingDuration % 60);
        uiText->text(text);
    }
    // A Duration of zero would divide by zero, and the clamp covers Being called with more seconds
    // than Duration.
    if (uiFill)
        uiFill->fillAmount(
            Duration == 0
                ? 0.0f
                : std::clamp(static_cast<float>(remainingDuration) / static_cast<float>(Duration), 0.0f, 1.0f));
}

engine::IEnumerator WAMCTimer::UpdateTimer() {
    // Zero is included so that 00:00 stays on screen for a second: a start at 60 shows 61 values,
    // and the count ends at -1.
    while (remainingDuration >= 0) {
        // Checked between ticks, so a pause set during a second takes hold once that second has
        // passed, and the remaining time then stands still.
        if (Pause) {
            co_await engine::NextFrame{};
            continue;
        }
        ShowTime();
        --remainingDuration;
        co_await engine::WaitForSeconds(kTick);
    }
    OnEnd();
}

void WAMCTimer::OnEnd() {
    isTimeup = true;
    isStart = false;
    if (timeupPanel) timeupPanel->SetActive(true);
    if (textTimeup) textTimeup->Play("TextDown");
    if (whistleSFX)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(whistleSFX);
    engine::Debug::Log("End");
    WaitExtention::Wait(this, kTimeUpShown, [this] { Finish(); });
}

// The time-up text goes, the character has had fun, and outside the school
// edition the quest hears of the game and the coins (one for two right taps) come first.
void WAMCTimer::Finish() {
    if (textTimeup) textTimeup->gameObject()->SetActive(false);
    Zerezore3V::CharacterDailyLife::AddNeedPercent(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                                   Zerezore3V::CharacterDailyLife::PercentOfFunGame);
    if (LocalDataPlayer::ActiveWexa()) return OpenPlayroom();
    if (auto* quests = Zerezore3V::QuestDataManager::Instance()) quests->DoPlayGame("WRACKAMOLE", kQuestScore);
    // Without a game to ask, the count is zero and the coin screen is skipped.
    const std::int32_t correct = countCorrect ? countCorrect() : 0;
    if (correct < 1) return OpenPlayroom();
    // Created on first need and kept in the field, so a screen set beforehand is used instead.
    if (!resultParticleManage)
        resultParticleManage = engine::Object::Instantiate(ResultParticleManage::Template())
                                   ->GetComponentInChildren<ResultParticleManage>();
    // Whole division drops an odd tap: seven right taps give three coins.
    resultParticleManage->ShowCoin(0.0f, 0.0f, correct / 2, false, false, &WAMCTimer::OpenPlayroom, true);
}

// Static, so that it can be passed as a plain callback to the pause menu, the dialog and the coin
// screen without a timer object.
void WAMCTimer::OpenPlayroom() {
    if (UniversalBack* back = UniversalBack::Instance()) back->HideButton();
    if (LoadingSceneManager* scenes = LoadingSceneManager::Instance()) scenes->LoadScene(SceneName::ZereZore3V);
}
