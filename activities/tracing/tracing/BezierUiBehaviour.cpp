/*
 * Pairs clicks by time and calls OnDoubleClick for a quick pair.
 */
#include "activities/tracing/tracing/BezierUiBehaviour.h"

#include "engine/core/Time.h"

#include <cmath>

namespace {

constexpr double kTicksPerSecond = 1e7;

std::int64_t NowTicks() { return std::llround(static_cast<double>(engine::Time::unscaledTime()) * kTicksPerSecond); }

} // namespace

void BezierUiBehaviour::OnPointerClick(engine::PointerEventData& eventData) {
    const std::int64_t now = NowTicks();
    if (!_clickTime) {
        _clickTime = now;
        return;
    }
    // Clicks at 1.0 s and 1.2 s are 2,000,000 ticks apart and count; at 1.0 s and 1.25 s the
    // 2,500,000 ticks are one too many.
    const bool isDouble = now - *_clickTime <= kDoubleClickTicks;
    // Every pair of clicks starts afresh.
    _clickTime.reset();
    if (isDouble) OnDoubleClick(eventData);
}

void BezierUiBehaviour::OnDoubleClick(engine::PointerEventData&) {}
