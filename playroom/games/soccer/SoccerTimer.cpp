#include "playroom/games/soccer/SoccerTimer.h"
#include "playroom/games/soccer/Goal.h"
#include "playroom/games/soccer/PlayerManager.h"
#include "playroom/games/soccer/SoccerGameManager.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/frame/StartCountdown.h"
#include "playroom/games/trampoline/ClockFace.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "learning/Wallet.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace SoccerGame {
namespace {

constexpr float kCountingAfter = 1.0f;
constexpr float kCountingStep = 0.1f;
constexpr std::int32_t kTutorialJewels = 2;

} // namespace

// The guided practice of the first game pays the jewels its speed skill costs, each time it
// starts; the school mode skips it.
void Timer::Start() {
    if (!manager) return;
    if (PlayroomGameFrame::SchoolMode()) manager->without_Tutorial = true;
    if (!manager->TutorialRunning()) return Being(Duration);
    Wallet::Instance()->IncreaseJewel(kTutorialJewels);
    manager->StartTutorial();
}

void Timer::Being(std::int32_t Second) {
    isTimeup = false;
    StartCoroutine(CountdownToStart([this, Second] {
        remainingDuration = Second;
        StartCoroutine(UpdateTimer());
    }));
}

engine::IEnumerator Timer::CountdownToStart(std::function<void()> callback) {
    StartCountdown::Pictures pictures{.alpha = alpha,
                                      .number = countDownDisplayNumber,
                                      .numbers = countdownImgNumber,
                                      .numbersChinese = countdownImgNumberChinese,
                                      .start = countdownwDisplayStart,
                                      .startPicture = countdownImgstart,
                                      .startChinese = countdownStartWexa,
                                      .tick = countDown,
                                      .started = [this] {
                                          if (manager) manager->PlayWhistleSFX();
                                      }};
    co_await StartCountdown::Run(std::move(pictures), countdownTime);
    isStart = true;
    if (goal) goal->ResetScore();
    if (callback) callback();
}

engine::IEnumerator Timer::UpdateTimer() {
    co_await ClockFace::CountDown(remainingDuration, Duration, Pause, uiText, uiFill);
    OnEnd();
}

void Timer::OnEnd() {
    isTimeup = true;
    isStart = false;
    if (manager) manager->PlayWhistleSFX();
    SceneSwitches::Show(timeupPanel, true);
    if (!PlayroomGameFrame::SchoolMode() && playerManager) playerManager->SaveData();
    if (textTimeup) textTimeup->Play("TimeUp");
    engine::Debug::Log("End");
    WaitExtention::Wait(this, kAfterTimeUp, [this] { Rewards(); });
}

// Half the goals are paid, from two goals on; the school mode pays nothing and reports no quest.
void Timer::Rewards() {
    const auto fun = Zerezore3V::CharacterDailyLife::NeedType::Fun;
    const float percent = Zerezore3V::CharacterDailyLife::PercentOfFunGame;
    auto back = [this] {
        SceneSwitches::Show(timeupPanel, false);
        if (manager) manager->ReturnToZereZore3V(SceneName::ZereZore3V);
    };
    if (PlayroomGameFrame::SchoolMode()) {
        if (textTimeup) textTimeup->gameObject()->SetActive(false);
        Zerezore3V::CharacterDailyLife::AddNeedPercent(fun, percent);
        return back();
    }
    const std::int32_t goals = goal ? goal->TotalScore() : 0;
    if (goalCountText) goalCountText->text(std::to_string(goals));
    if (totalCoinText) totalCoinText->text(std::to_string(goals / 2));
    if (textTimeup) textTimeup->gameObject()->SetActive(false);
    SceneSwitches::Show(panelCompareReward, true);
    PlayroomGameFrame::ReportEnd(fun, percent, SoccerGameManager::kQuestCode, SoccerGameManager::kQuestScore);
    StartCoroutine(CountDown());
    if (goals > 1 && resultParticleManage)
        return resultParticleManage->ShowCoin(0.0f, 0.0f, goals / 2, false, false, back, true);
    back();
}

engine::IEnumerator Timer::CountDown() {
    co_await engine::WaitForSeconds(kCountingAfter);
    for (std::int32_t shown = (goal ? goal->TotalScore() : 0) - 1; shown >= 0; --shown) {
        if (goalCountText) goalCountText->text(std::to_string(shown));
        co_await engine::WaitForSeconds(kCountingStep);
    }
}

} // namespace SoccerGame
