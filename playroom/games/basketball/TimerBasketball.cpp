/*
 * Runs a timed round from its start to its payout. TimeStart clears the shown score, starts the
 * clock and sends the child's data; OnEnd marks the round over and schedules Rewards, which shows
 * the result, reports the finished game and hands the way back to the coin show.
 */
#include "playroom/games/basketball/TimerBasketball.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/Goal.h"
#include "playroom/games/basketball/PlayerManager.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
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
// The real game: the score shown from "00", the clock started and the child's game data sent.
void TimerBasketball::TimeStart() {
    if (auto* manager = BasketballGameManager::Instance()) manager->ResetTextScore();
    Being(Duration);
    if (playerManager) playerManager->SaveData();
}

void TimerBasketball::Started() { SceneSwitches::PlayOnce(startSFX); }

void TimerBasketball::ResetGoals() {
    if (goal) goal->ResetScore();
}

void TimerBasketball::OnEnd() {
    // Both flags change first, so code that tests them already finds the round over while the
    // time-up sign shows.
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
    // Read once, so both labels, the countdown and the coin show agree: 7 goals write "7" twice
    // and ask for 7 coins. Without a goal object the score is 0.
    const std::int32_t goals = goal ? goal->GoalCount() : 0;
    if (textTimeup) textTimeup->gameObject()->SetActive(false);
    if (goalCountText) goalCountText->text(std::to_string(goals));
    if (totalCoinText) totalCoinText->text(std::to_string(goals));
    SceneSwitches::Show(panelCompareReward, true);
    // Reported before the coin show starts, so the report does not wait on that show's callback.
    PlayroomGameFrame::ReportEnd(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                 Zerezore3V::CharacterDailyLife::PercentOfFunGame, BasketballGameManager::kGameKey,
                                 BasketballGameManager::kQuestScore);
    StartCoroutine(CountGoalsDown(goals));
    auto back = [this] {
        SceneSwitches::Show(timeupPanel, false);
        if (auto* manager = BasketballGameManager::Instance()) manager->ReturnToZereZore3V(SceneName::ZereZore3V);
    };
    // The way back is normally the coin show's callback; with no show to take it, it must run here
    // or the game would stay on the result panel.
    if (!resultParticleManage) return back();
    resultParticleManage->ShowCoin(0.0f, 0.0f, goals, false, false, back, true);
}

} // namespace Basketball
