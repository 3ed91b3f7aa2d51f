#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Image;
class Text;
} // namespace engine

// The playroom's 3-2-1 countdown before a game over the room: a full-screen
// number with a tick each second, then "Start!" with the start sound (the
// Chinese start picture in the Chinese presentation).
class CountDown : public engine::MonoBehaviour {
public:
    // Seconds each of 3, 2, 1 and "Start!" stays up.
    static constexpr float kStepSeconds = 1.0f;

    // Shows the countdown over the current scene and calls `callback` (may be
    // empty) once it has gone, about four seconds later.
    static void CountdownToStart(std::function<void()> callback);

    static constexpr const char* kStartPictureChinese = "CountDown/StartChinese";

    // Whether the start shows the Chinese start picture: the school edition, the client
    // organisation's mode or the Chinese interface.
    static bool ShowsChineseStart();

    engine::Ref<engine::Text> number;
    engine::Ref<engine::Image> start;

private:
    engine::IEnumerator Counting(std::function<void()> callback);
};
