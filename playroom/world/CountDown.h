#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

// The full-screen 3-2-1 countdown before a game starts over the current scene: one number a
// second with its tick, then the start ("Start!" as text, or the Chinese start picture in the
// Chinese presentation) with the start sound for a second. It counts `countdownTime` down and
// so uses it up: a second run on the same countdown shows only the start.
class CountDown : public engine::MonoBehaviour {
public:
    // Seconds each number and the start stay up.
    static constexpr float kStepSeconds = 1.0f;
    static constexpr const char* kStartPictureChinese = "CountDown/StartChinese";

    // The scene's countdown: the first one in the loaded scenes, or one built over the scene.
    static CountDown* InScene();
    // Runs the scene's countdown on itself and calls `callback` (may be empty) at its end, so
    // the countdown finishes even when its caller has gone.
    static void Run(std::function<void()> callback);

    // Whether the start shows the Chinese start picture: the school edition, the client
    // organisation's mode or the Chinese interface.
    static bool ShowsChineseStart();

    // The countdown itself, countdownTime + 1 seconds long; its object stays shown afterwards.
    engine::IEnumerator CountdownToStart(std::function<void()> callback);

    // Set where the countdown is built.
    engine::Ref<engine::GameObject> alpha;
    std::int32_t countdownTime = 3;
    engine::Ref<engine::Text> countDownDisplayNumber;
    engine::Ref<engine::Image> countdownwDisplayStart;
    std::shared_ptr<engine::Sprite> countdownImgstartChinese;
    std::string countDown = "Switch";
    std::string startSFX = "Open_Game";
};
