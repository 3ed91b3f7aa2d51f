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

} // namespace ClockFace
