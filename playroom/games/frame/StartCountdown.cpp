/*
 * Plays the count-down as one coroutine, so the order of its statements is the order on the
 * screen. The caller supplies the widgets, the pictures and the counter, and learns through
 * `started` that play may begin.
 */
#include "playroom/games/frame/StartCountdown.h"

#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace StartCountdown {
namespace {

void ShowImage(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

} // namespace

// `pictures` is copied into the coroutine, but `countdownTime` stays the caller's variable and
// must outlive the run.
engine::IEnumerator Run(Pictures pictures, std::int32_t& countdownTime) {
    const bool chinese = PlayroomGameFrame::ChinesePresentation();
    SceneSwitches::Show(pictures.alpha, true);
    ShowImage(pictures.number, true);
    const auto& numbers = chinese ? pictures.numbersChinese : pictures.numbers;
    while (countdownTime >= 1) {
        // A count of 3 shows index 2, then 1, then 0. A number without a picture still ticks and
        // takes its second.
        const auto index = static_cast<std::size_t>(countdownTime - 1);
        if (pictures.number && index < numbers.size()) pictures.number->sprite(numbers[index]);
        SceneSwitches::PlayOnce(pictures.tick);
        co_await engine::WaitForSeconds(1.0f);
        --countdownTime;
    }
    ShowImage(pictures.number, false);
    if (chinese) {
        SceneSwitches::Show(pictures.startChinese, true);
    } else {
        ShowImage(pictures.start, true);
        if (pictures.start) pictures.start->sprite(pictures.startPicture);
    }
    // Called before the sign's second is waited out, so play begins while the sign is still
    // showing.
    if (pictures.started) pictures.started();
    SceneSwitches::Show(pictures.alpha, false);
    co_await engine::WaitForSeconds(1.0f);
    SceneSwitches::Show(pictures.startChinese, false);
    ShowImage(pictures.start, false);
}

} // namespace StartCountdown
