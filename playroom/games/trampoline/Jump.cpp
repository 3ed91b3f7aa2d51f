/*
 * Polls for taps on each physics step and turns them into a boost or a miss. The trigger callbacks
 * keep track of whether the character is inside the zone, while PlayerContoller's motion supplies
 * the falling state and the height limit. A boost only raises the controller's stage; the stronger
 * bounce follows when the next landing looks that stage up. Misses are counted towards a spoken
 * encouragement.
 */
#include "playroom/games/trampoline/Jump.h"
#include "playroom/games/trampoline/PlayerContoller.h"
#include "playroom/games/trampoline/SceneSwitches.h"
#include "playroom/games/trampoline/TrampolineGameManager.h"
#include "playroom/games/trampoline/TrampolineTimer.h"

#include "speech/tts/TtsManager.h"

#include "backend/localization/StringExtension.h"
#include "foundation/utility/QuorShuffleListExtensions.h"
#include "learning/WaitExtention.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/Collider.h"

#include <algorithm>

namespace Trampoline {
namespace {

constexpr float kPiraScale = 0.25f;
constexpr float kOthersScale = 9.0f;
constexpr engine::Vector3 kEffectAt{0.4f, 0.4f, 0.3f};

bool Pressed() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

} // namespace

// A tap counts only while no speaking turn listens, the character falls below the tapping
// height and time is not up; at other moments it is neither a boost nor a miss.
void Jump::CheckJump() {
    // Boost uses playerController without testing it, so it depends on this check.
    if (!playerController || playerController->micActive || !playerController->isCanTouchToJump) return;
    if (timer && timer->TimeUp()) return;
    // Pressed is also true while a button or finger is held, so isClick keeps one tap from
    // counting on every physics step. A press held beyond the 0.15 s lock is read as a new tap.
    if (!Pressed() || isClick) return;
    if (animTapCounts) animTapCounts->Play("ScaleUp-Down");
    isClick = true;
    TapDealy(kTapLock);
    if (inArea && playerController->isDown && !playerController->isUp) Boost();
    else Miss();
}

void Jump::TapDealy(float delay) {
    WaitExtention::Wait(this, delay, [this] { isClick = false; });
}

// The top level stays the top: a seventh would have no bounce.
void Jump::Boost() {
    // PlayerContoller reads this flag to leave the BoostJump animation running instead of starting
    // Jump. AskQuestion clears it.
    isBoost = true;
    Play(jumpCorrectSFX);
    const auto* manager = TrampolineGameManager::IsLive() ? TrampolineGameManager::Instance() : nullptr;
    const auto* current = manager && manager->CurrentCharacter() ? &*manager->CurrentCharacter() : nullptr;
    if (current) Play(current->boostJumpSFX);
    Play(boostSFX);
    playerController->AnimationBoost();
    // CheckStage reads the new stage at the next landing; the current fall is unchanged. At level
    // 6 the result is min(7, 6) = 6.
    playerController->stage = std::min(playerController->stage + 1, PlayerContoller::kTopStage);
    if (boostFX) boostFX->Play();
    if (current && current->smokeSFX) current->smokeSFX->Play();
    if (bangFX) SetupParticle(engine::Object::Instantiate(bangFX));
}

void Jump::Miss() {
    ++inCorrectCount;
    Play(negativeSFX1);
    if (missFX) SetupParticle(engine::Object::Instantiate(missFX));
    if (inCorrectCount < kMissesToEncourage) return;
    // The count restarts even when there is no sentence to speak, so the next encouragement is
    // again three misses away.
    inCorrectCount = 0;
    if (encouragementList.empty()) return;
    sentence = StringExtension::Translate(QuorShuffleListExtensions::RandomItem(encouragementList));
    TtsManager::Instance()->Speak(sentence);
}

// Pira's effects keep their size; the other characters' models are scaled up, so the effect is
// scaled down to match.
void Jump::SetupParticle(engine::GameObject* objclone) {
    if (!objclone || !character) return;
    const auto* manager = TrampolineGameManager::IsLive() ? TrampolineGameManager::Instance() : nullptr;
    const auto* current = manager && manager->CurrentCharacter() ? &*manager->CurrentCharacter() : nullptr;
    float scale = kPiraScale;
    if (current && current->character != CharacterType::Pira && current->characterObj) {
        const float modelScale = current->characterObj->transform()->localScale().x;
        // A model scaled to 18 gives 9 / 18 * 0.25 = 0.125, and one scaled to 9 gives 0.25. A
        // model scale of 0 keeps the default and avoids the division.
        if (modelScale != 0.0f) scale = kOthersScale / modelScale * kPiraScale;
    }
    engine::Transform* effect = objclone->transform();
    effect->SetParent(character->transform(), false);
    effect->localScale({scale, scale, scale});
    // The draw only picks the side: x becomes -0.4 or 0.4, while y and z stay fixed.
    const float side = engine::Random::Range(0, 2) == 0 ? -kEffectAt.x : kEffectAt.x;
    effect->localPosition({side, kEffectAt.y, kEffectAt.z});
    objclone->SetActive(true);
}

void Jump::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    inArea = true;
    if (iconTab) iconTab->SetActive(true);
}

void Jump::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    inArea = false;
    if (iconTab) iconTab->SetActive(false);
}

void Jump::Play(const Clip& clip) { SceneSwitches::PlayOnce(clip); }

} // namespace Trampoline
