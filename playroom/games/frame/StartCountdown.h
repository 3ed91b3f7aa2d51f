#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Image;
class Sprite;
} // namespace engine

// The count-down before play of the soccer and basketball games: a number a second over a dimmed
// screen, then the start sign for a second.
namespace StartCountdown {

struct Pictures {
    engine::Ref<engine::GameObject> alpha;                                // the dimming, shown with the numbers
    engine::Ref<engine::Image> number;                                    // shows the numbers
    std::vector<std::shared_ptr<engine::Sprite>> numbers, numbersChinese; // index = number - 1
    engine::Ref<engine::Image> start; // the English start sign, showing `startPicture`
    std::shared_ptr<engine::Sprite> startPicture;
    engine::Ref<engine::GameObject> startChinese;
    std::shared_ptr<engine::AudioClip> tick; // with every number
    std::function<void()> started;           // when the start sign shows
};

// While `countdownTime` is 1 or more: its picture (of the Chinese or the English set), the tick,
// a second's wait and `countdownTime` one less; then the start sign of the presentation's language,
// `started`, the dimming gone, a second's wait and the sign gone. `countdownTime` is not restored,
// so a second count-down shows no numbers.
engine::IEnumerator Run(Pictures pictures, std::int32_t& countdownTime);

} // namespace StartCountdown
