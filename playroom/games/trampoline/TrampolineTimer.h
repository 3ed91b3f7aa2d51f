#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace engine {
class AudioClip;
class Animator;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Trampoline {

class PlayerContoller;

// The trampoline's clock: counts the game's seconds down on its label and fill, a tick lasting
// three seconds of game time while a speaking turn slows the game; once time is up and no turn
// is running it ends the game.
class Timer : public engine::MonoBehaviour {
public:
    static constexpr float kEndAfter = 3.0f;

    // Set in the scene.
    engine::Ref<PlayerContoller> player;
    engine::Ref<engine::GameObject> timeupPanel;
    std::shared_ptr<engine::AudioClip> whistleSFX;
    engine::Ref<engine::Animator> textTimeup;
    engine::Ref<engine::Image> uiFill;
    engine::Ref<engine::Text> uiText;
    std::int32_t Duration = 60;

    // Set in code.
    std::int32_t remainingDuration = 0;
    bool isTimeup = false;
    bool isSlow = false;

    bool TimeUp() const { return isTimeup; }
    bool Slowed() const { return isSlow; }
    void Slowed(bool value) { isSlow = value; }

    void StartTimer() { Being(Duration); }
    void Being(std::int32_t Second);
    engine::IEnumerator UpdateTimer();
    void OnEnd();

protected:
    void Update() override;
};

} // namespace Trampoline
