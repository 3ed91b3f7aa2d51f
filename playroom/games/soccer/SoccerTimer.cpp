/*
 * Runs the end of a soccer match and decides how one begins. Start either starts the clock at once
 * or pays the practice jewels and hands over to the tutorial, which starts the clock later through
 * TimeStart. OnEnd marks the time as up, then waits before Rewards shows the result and pays the
 * coins. The paths through Rewards share one closing step, which hides the time-up panel and
 * returns to the playroom.
 */
#include "playroom/games/soccer/SoccerTimer.h"
#include "playroom/games/soccer/Goal.h"
#include "playroom/games/soccer/PlayerManager.h"
#include "playroom/games/soccer/SoccerGameManager.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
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

void Timer::Started() {
    if (manager) manager->PlayWhistleSFX();
}

void Timer::ResetGoals() {
    if (goal) goal->ResetScore();
}

void Timer::OnEnd() {
    // Both flags change before the whistle, the panel and the wait, so the match already counts as
    // over while Rewards is pending.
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
    // Without a goal object the match counts as 0 goals. Integer division drops the odd goal: 5
    // goals show and pay 2 coins.
    const std::int32_t goals = goal ? goal->TotalScore() : 0;
    if (goalCountText) goalCountText->text(std::to_string(goals));
    if (totalCoinText) totalCoinText->text(std::to_string(goals / 2));
    if (textTimeup) textTimeup->gameObject()->SetActive(false);
    SceneSwitches::Show(panelCompareReward, true);
    PlayroomGameFrame::ReportEnd(fun, percent, SoccerGameManager::kQuestCode, SoccerGameManager::kQuestScore);
    StartCoroutine(CountDown());
    // One goal gives 1 / 2 = 0 coins, so the particles are skipped and the return is immediate.
    // With coins, `back` is handed to ShowCoin as its callback instead of being called here.
    if (goals > 1 && resultParticleManage)
        return resultParticleManage->ShowCoin(0.0f, 0.0f, goals / 2, false, false, back, true);
    back();
}

engine::IEnumerator Timer::CountDown() { co_await CountGoalsDown(goal ? goal->TotalScore() : 0); }

} // namespace SoccerGame
