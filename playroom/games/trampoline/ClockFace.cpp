/*
 * Draws a game's remaining seconds and counts them down in a coroutine that works directly on the
 * owner's variables. `remaining` and `pause` are held by reference, so they must outlive the
 * routine.
 */
#include "playroom/games/trampoline/ClockFace.h"

#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ClockFace {
namespace {

constexpr std::int32_t kMinute = 60;

} // namespace

void Show(engine::Text* label, engine::Image* fill, std::int32_t remaining, std::int32_t full) {
    if (label) label->text(engine::Format("{0:00}:{1:00}", remaining / kMinute, remaining % kMinute));
    if (fill)
        fill->fillAmount(full == 0 ? 0.0f
                                   : std::clamp(static_cast<float>(remaining) / static_cast<float>(full), 0.0f, 1.0f));
}

engine::IEnumerator CountDown(std::int32_t& remaining, std::int32_t full, const bool& pause,
                              engine::Ref<engine::Text> label, engine::Ref<engine::Image> fill,
                              std::function<void()> ticked) {
    // Zero is still drawn: a start of 3 shows 3, 2, 1, 0 and leaves `remaining` at -1. `ticked`
    // sees the value already lowered.
    while (remaining >= 0) {
        if (pause) {
            co_await engine::NextFrame{};
            continue;
        }
        Show(label.get(), fill.get(), remaining, full);
        --remaining;
        if (ticked) ticked();
        co_await engine::WaitForSeconds(1.0f);
        co_await engine::NextFrame{};
    }
}

} // namespace ClockFace
