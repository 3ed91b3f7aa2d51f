/*
 * Plays the countdown as a coroutine: CountDown shows the overlay, starts the sound once and hands
 * over to Count, which steps through the sprites and scales each one frame by frame.
 */
#include "games/quiz/word_walk/GameReady.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorEasing.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace WordWalk {

void GameReady::Hide() {
    if (image) image->gameObject()->SetActive(false);
}

void GameReady::CountDown(std::function<void()> callback) {
    if (image) image->gameObject()->SetActive(true);
    if (clip)
        if (auto* sound = SoundManager::Instance()) sound->PlaySound(clip);
    StartCoroutine(Count(std::move(callback)));
}

engine::IEnumerator GameReady::Count(std::function<void()> callback) {
    for (const auto& number : numbers) {
        if (image) image->sprite(number);
        for (float passed = 0.0f; passed < kNumberSeconds; passed += engine::Time::deltaTime()) {
            const float scale = Quor::QuorEasing::Quartic::Out(passed / kNumberSeconds);
            if (image) image->transform()->localScale({scale, scale, scale});
            co_await engine::NextFrame{};
        }
        // The loop stops once the second has passed without drawing the final scale, so full size
        // is set by hand.
        if (image) image->transform()->localScale({1.0f, 1.0f, 1.0f});
    }
    // The overlay is hidden before the callback starts whatever comes next.
    Hide();
    QuorSafetyAction::SafeInvoke(callback);
}

} // namespace WordWalk
