#include "playroom/games/basketball/TimerBasketball.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/Goal.h"
#include "playroom/games/basketball/PlayerManager.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/ClockFace.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Basketball {
namespace {

constexpr float kCountingAfter = 1.0f;
constexpr float kCountingStep = 0.1f;

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

} // namespace

// The real game: the score shown from "00", the clock started and the child's game data sent.
void TimerBasketball::TimeStart() {
    if (auto* manager = BasketballGameManager::Instance()) manager->ResetTextScore();
    Being(Duration);
    if (playerManager) playerManager->SaveData();
}

void TimerBasketball::Being(std::int32_t Second) {
    isTimeup = false;
    StartCoroutine(CountdownToStart([this, Second] {
        remainingDuration = Second;
        StartCoroutine(UpdateTimer());
    }));
}

// The count-down is not restored: a second one in the same scene shows no numbers.
engine::IEnumerator TimerBasketball::CountdownToStart(std::function<void()> callback) {
    const bool chinese = PlayroomGameFrame::ChinesePresentation();
    SceneSwitches::Show(alpha, true);
    ShowImage(countDownDisplayNumber, true);
    const auto& numbers = chinese ? countdownImgNumberChinese : countdownImgNumber;
    while (countdownTime >= 1) {
        const auto index = static_cast<std::size_t>(countdownTime - 1);
        if (countDownDisplayNumber && index < numbers.size()) countDownDisplayNumber->sprite(numbers[index]);
        SceneSwitches::PlayOnce(countDown);
        co_await engine::WaitForSeconds(1.0f);
        --countdownTime;
    }
    ShowImage(countDownDisplayNumber, false);
    if (chinese) {
        SceneSwitches::Show(countdownImgstartChinese, true);
    } else {
        ShowImage(countdownwDisplayStart, true);
        if (countdownwDisplayStart) countdownwDisplayStart->sprite(countdownImgstart);
    }
    SceneSwitches::PlayOnce(startSFX);
    SceneSwitches::Show(alpha, false);
    co_await engine::WaitForSeconds(1.0f);
    SceneSwitches::Show(countdownImgstartChinese, false);
    ShowImage(countdownwDisplayStart, false);
    isStart = true;
    if (goal) goal->ResetScore();
    if (callback) callback();
}

engine::IEnumerator TimerBasketball::UpdateTimer() {
    co_await ClockFace::CountDown(remainingDuration, Duration, Pause, uiText, uiFill);
    OnEnd();
}

void TimerBasketball::OnEnd() {
    isTimeup = true;
    isStart = false;
    SceneSwitches::Show(alpha, true);
    SceneSwitches::PlayOnce(startSFX);
    SceneSwitches::Show(timeupPanel, true);
    if (textTimeup) textTimeup->Play("TimeUp");
    engine::Debug::Log("End");
    WaitExtention::Wait(this, kAfterTimeUp, [this] { Rewards(); });
}

// Every point is a coin, in both modes.
void TimerBasketball::Rewards() {
    const std::int32_t goals = goal ? goal->GoalCount() : 0;
    if (textTimeup) textTimeup->gameObject()->SetActive(false);
    if (goalCountText) goalCountText->text(std::to_string(goals));
    if (totalCoinText) totalCoinText->text(std::to_string(goals));
    SceneSwitches::Show(panelCompareReward, true);
    PlayroomGameFrame::ReportEnd(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                 Zerezore3V::CharacterDailyLife::PercentOfFunGame, BasketballGameManager::kGameKey,
                                 BasketballGameManager::kQuestScore);
    StartCoroutine(CountGoalsDown(goals));
    auto back = [this] {
        SceneSwitches::Show(timeupPanel, false);
        if (auto* manager = BasketballGameManager::Instance()) manager->ReturnToZereZore3V(SceneName::ZereZore3V);
    };
    if (!resultParticleManage) return back();
    resultParticleManage->ShowCoin(0.0f, 0.0f, goals, false, false, back, true);
}

engine::IEnumerator TimerBasketball::CountGoalsDown(std::int32_t goals) {
    co_await engine::WaitForSeconds(kCountingAfter);
    for (std::int32_t shown = goals - 1; shown >= 0; --shown) {
        if (goalCountText) goalCountText->text(std::to_string(shown));
        co_await engine::WaitForSeconds(kCountingStep);
    }
}

} // namespace Basketball
