#pragma once
#include "foundation/core/Singleton.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>

// The mascot's sound table; whoever plays from it includes its header.
class CharacterSoundManager;

// The mini-chat lesson player, as far as the mascot needs it: whether its
// lesson has ended, its table of lesson sounds, and a wait on game time.
class MinichatManager : public Singleton<MinichatManager> {
public:
    // Runs the callback (may be empty) after `delay` seconds of scaled time;
    // a negative delay counts as 0.
    void Delay(float delay, std::function<void()> callback) {
        StartCoroutine(DelayRoutine(std::max(delay, 0.0f), std::move(callback)));
    }

    bool isGameFinish = false;
    engine::Ref<CharacterSoundManager> sfxCSM;

private:
    static engine::IEnumerator DelayRoutine(float delay, std::function<void()> callback) {
        co_await engine::WaitForSeconds(delay);
        QuorSafetyAction::SafeInvoke(callback);
    }
};
