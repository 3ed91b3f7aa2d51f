/*
 * Moves the bubble between two heights with one linear tween that starts at the current position
 * and keeps x.
 */
#include "activities/conversation/tour/MessagePanel.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/ui/RectTransform.h"

namespace {

void SlideTo(engine::MonoBehaviour& panel, float y, float seconds, std::function<void()> callback) {
    auto* rect = panel.GetComponent<engine::RectTransform>();
    // Without a rect nothing can slide, but the callback still runs, at once, so a caller waiting
    // for it goes on.
    if (!rect) {
        if (callback) callback();
        return;
    }
    const engine::Vector2 from = rect->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::Linear, from, {from.x, y},
                                        seconds, 0.0f, std::move(callback));
}

} // namespace

void MessagePanel::Popup() { SlideTo(*this, kShownY, kSlideSeconds, nullptr); }

void MessagePanel::Popdown(std::function<void()> callback) {
    SlideTo(*this, kHiddenY, kSlideSeconds, std::move(callback));
}
