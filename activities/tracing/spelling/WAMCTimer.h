#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>

class ResultParticleManage;
namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class Text;
} // namespace engine

// The whack-a-mole word cards' clock: "mm:ss" and a bar counting down a
// second at a time, then the time-up panel, the character's fun, the quest
// report and the coins (for the right taps its game reports) before the
// playroom opens again.
class WAMCTimer : public engine::MonoBehaviour {
public:
    // Set in the scene; the coin screen is opened at the end when none is set.
    engine::Ref<ResultParticleManage> resultParticleManage;
    engine::Ref<engine::GameObject> timeupPanel;
    std::shared_ptr<engine::AudioClip> whistleSFX;
    engine::Ref<engine::Animator> textTimeup;
    engine::Ref<engine::Image> uiFill;
    engine::Ref<engine::Text> uiText;
    std::int32_t Duration = 60;
    // The right taps so far, answered by the game (none: no coins).
    std::function<std::int32_t()> countCorrect;

    // State.
    bool isTimeup = false;
    bool isStart = false;
    std::int32_t remainingDuration = 0;
    bool Pause = false;

    bool TimeUp() const { return isTimeup; }

    // Runs from Duration, or from the given seconds.
    void StartTimer();
    void Being(std::int32_t seconds);
    // Shows the time and waits a second, down to 00:00, then OnEnd.
    engine::IEnumerator UpdateTimer();
    void OnEnd();

    // Back to the playroom behind the loading screen, the back button hidden.
    static void OpenPlayroom();

private:
    void ShowTime();
    void Finish();
};
