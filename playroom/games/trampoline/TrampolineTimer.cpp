/*
 * Runs the countdown in a coroutine and ends the game from the frame update. The coroutine redraws
 * the clock on each tick and finally sets isTimeup. Update watches that flag and starts the end
 * once the player isn't speaking: animation, panel and whistle first, then, after a wait, the
 * report and the change of scene.
 */
#include "playroom/games/trampoline/TrampolineTimer.h"
#include "playroom/games/trampoline/ClockFace.h"
#include "playroom/games/trampoline/PlayerContoller.h"
#include "playroom/games/trampoline/TrampolineGameManager.h"

#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/games/frame/PlayroomGameFrame.h"

#include "foundation/sound/SoundManager.h"
#include "learning/WaitExtention.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"

namespace Trampoline {
namespace {

constexpr float kSlowTick = 3.0f;
constexpr float kTick = 1.0f;

} // namespace

void Timer::Being(std::int32_t Second) {
    remainingDuration = Second;
    StartCoroutine(UpdateTimer());
}

engine::IEnumerator Timer::UpdateTimer() {
    while (true) {
        // Zero is also shown for a full tick: from 2 the clock shows 2, 1 and 0, and isTimeup is
        // set after the third wait.
        if (remainingDuration < 0) {
            isTimeup = true;
            co_return;
        }
        ClockFace::Show(uiText.get(), uiFill.get(), remainingDuration, Duration);
        --remainingDuration;
        // The slow flag is read as a tick starts, so a change during the wait counts from the next
        // tick.
        co_await engine::WaitForSeconds(isSlow ? kSlowTick : kTick);
        co_await engine::NextFrame{};
    }
}

// The end waits for a running speaking turn to show its answer; marking the character as speaking
// makes it run once.
void Timer::Update() {
    if (!isTimeup || !player || player->isSpeaking) return;
    player->isSpeaking = true;
    OnEnd();
}

void Timer::OnEnd() {
    engine::Debug::Log("End");
    if (player) player->AnimationTimeUp();
    if (timeupPanel) timeupPanel->SetActive(true);
    if (textTimeup) textTimeup->Play("TextDown");
    if (SoundManager* sound = SoundManager::Instance(); sound && whistleSFX) sound->PlaySound(whistleSFX);
    WaitExtention::Wait(this, kEndAfter, [this] {
        if (textTimeup) textTimeup->gameObject()->SetActive(false);
        // The result is reported before the scene change is requested.
        PlayroomGameFrame::ReportEnd(Zerezore3V::CharacterDailyLife::NeedType::Fun,
                                     Zerezore3V::CharacterDailyLife::PercentOfFunGame,
                                     TrampolineGameManager::kQuestCode, TrampolineGameManager::kQuestScore);
        PlayroomGameFrame::LoadScene(SceneName::ZereZore3V);
    });
}

} // namespace Trampoline
