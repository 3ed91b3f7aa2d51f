#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Image;
class Text;
} // namespace engine

namespace FlashCardGame {

class GameManager;

// The one count-down of a flash-card game: a label "mm:ss" and a fill counting whole seconds
// down from `duration`, red for the last three, and one second after "00:00" the game's end:
// the manager told the time is up and the end callback called with its right answers.
class FlashCardTimer : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> uiFill;
    engine::Ref<engine::Text> uiText;
    std::int32_t duration = 60;
    std::int32_t remainingDuration = 0;
    std::function<void(std::int32_t)> OnTimeFinish;
    std::shared_ptr<engine::AudioClip> countDownSfx;
    std::shared_ptr<engine::AudioClip> countDownFinish;
    engine::Ref<GameManager> manager; // set in the scene: the game the count-down ends

    bool TimeUp() const { return isTimeUp; }

    // The end callback kept, the whole duration back, the ticks started.
    void Being(std::function<void(std::int32_t)> callback);
    // "{0:00}:{1:00}": whole minutes, then the seconds left over.
    static std::string Format(std::int32_t seconds);

protected:
    void Start() override;

private:
    engine::IEnumerator UpdateTimer();
    void EndCondition();

    bool isTimeUp = false;
};

} // namespace FlashCardGame
