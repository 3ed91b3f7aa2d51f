/*
 * Runs one game of the older runner. SetUp dresses the platforms and mascot, then AwaitSetUp holds
 * the rest back until both theme and character are loaded. The Play button leads through
 * StartGame, which sets the course scrolling. A trap starts Recover, and EndGame leads after a
 * delay to Finish. The course moves or stands still through the speed shared by Moveleft and the
 * background.
 */
#include "games/runner/runner/GameManagerV1.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemStrip.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/Platform.h"
#include "games/runner/runner/PlayerManagerV1.h"
#include "games/runner/runner/SpawnObject.h"

#include "learning/WaitExtention.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"

namespace RunningGameV1 {

void GameManagerV1::SetUp() {
    Show(alpha_intro_panel, false);
    // Without a theme the platforms keep the picture they were built with.
    if (SetupTheme()) {
        const auto block = ThemeSprite(kPlatformSprite);
        for (engine::Ref<Platform>& each : platform)
            if (each) each->SetSprite(block);
    }
    SetupCharacter();
    StartCoroutine(AwaitSetUp());
}

void GameManagerV1::SetupCharacter() {
    if (!playerManager) return;
    engine::GameObject* copy = CopyMascot(playerManager->transform());
    if (!copy) return;
    playerManager->SetupCharacter(copy);
    currentCharacter = copy;
    // Only PIRA gets a second copy, hidden until Finish swaps it in; for others piraTemp stays
    // null and the swap is skipped.
    if (gameData.character != Character::PIRA) return;
    piraTemp = CopyMascot(playerManager->transform());
    piraTemp->SetActive(false);
}

engine::IEnumerator GameManagerV1::AwaitSetUp() {
    // The two loads may finish in either order, and itemDict is read only after both.
    co_await engine::WaitUntil([this] { return isLoadThemeDone && isLoadChDone; });
    dataIsReady = true;
    if (itemStrip) itemStrip->SetupItems(item_selection, itemDict);
    if (spawner) spawner->StartGenerateObstacles();
    Show(play_panel, true);
    Show(progressBar, true);
    BoardUp();
    Intro();
}

void GameManagerV1::Play() {
    Show(play_panel, false);
    Show(tutorialPanel, true);
    // Silenced before StartGame, so nothing already being spoken or played carries over into the
    // run.
    StopTtsAndSound();
    StartGame();
}

void GameManagerV1::StartGame() {
    gameStart = true;
    if (playerManager) playerManager->RunAnimation();
    Moveleft::SetScrollSpeeds(kRunSpeed);
    if (collect_item_panel) collect_item_panel->gameObject()->SetActive(true);
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->SetEvent([] { GoHome(); }, nullptr, nullptr);
}

void GameManagerV1::StopTtsAndSound() {
    TtsManager::Instance()->Stop();
    if (auto* sounds = SoundManager::Instance()) sounds->StopAllSound();
}

std::shared_ptr<engine::Sprite> GameManagerV1::GetObstacleSprite() const {
    // The upper bound is excluded: Range(1, 3) gives 1 or 2, so a third picture would need
    // Range(1, 4).
    return ThemeSprite("obstacle" + std::to_string(engine::Random::Range(1, 3)));
}

void GameManagerV1::TouchTheTrap() {
    if (sadSfx) SoundManager::Current().PlaySound(sadSfx);
    StartCoroutine(Recover());
}

engine::IEnumerator GameManagerV1::Recover() {
    co_await engine::WaitForSeconds(kTrapRecovery);
    // dataIsReady is read after the wait, not at the hit, so a change during the 1.9 s decides
    // whether the course moves again or is held at 0.
    if (dataIsReady) {
        Show(jumpblock, false);
        if (auto* sounds = SoundManager::Instance()) sounds->ResumeAll();
        Moveleft::SetScrollSpeeds(kRunSpeed);
        if (playerManager) {
            playerManager->isStun = false;
            playerManager->Run();
        }
        engine::Debug::Log("*** Run ***");
    } else {
        Moveleft::SetScrollSpeeds(0.0f);
    }
    // Cleared on both paths, so the touch ends even when the run doesn't go on.
    if (playerManager) playerManager->IsTouchingTheTrap = false;
}

void GameManagerV1::EndGame() {
    if (ending_) return;
    // Set before the wait starts, so a second call within the 1.75 s can't queue another Finish.
    ending_ = true;
    WaitExtention::Wait(this, kEndDelay, [this] { Finish(); });
}

void GameManagerV1::Finish() {
    gameStart = false;
    // Speed 0 stops everything that scrolls, background included, before the runner is put to
    // rest.
    Moveleft::SetScrollSpeeds(0.0f);
    if (playerManager) {
        playerManager->StopSmoke();
        playerManager->MotionAnimation();
    }
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    if (auto* sounds = SoundManager::Instance()) sounds->PauseAll();
    if (playerManager) {
        playerManager->StopSfx();
        playerManager->DestroyOBJ();
    }
    if (collect_item_panel) collect_item_panel->gameObject()->SetActive(false);
    if (piraTemp && currentCharacter) {
        currentCharacter->SetActive(false);
        piraTemp->SetActive(true);
        // The true argument also searches inactive children; clearing kIsRun keeps the swapped-in
        // copy from running on the spot.
        if (auto* still = piraTemp->GetComponentInChildren<engine::Animator>(true))
            still->SetBool(PlayerManagerV1::kIsRun, false);
    }
    Ended();
}

} // namespace RunningGameV1
