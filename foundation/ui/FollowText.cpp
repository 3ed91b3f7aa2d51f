/*
 * Pins the text's rectangle to its parent's top-left corner, then sizes the target from the text
 * plus margins. Both layout passes and a dimension change run the same routine, guarded against
 * re-entry.
 */
#include "foundation/ui/FollowText.h"

#include "foundation/utility/QuorUIExtensions.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

void FollowText::Follow() {
    if (!target || following_) return;
    following_ = true;
    if (!myRect) myRect = static_cast<engine::RectTransform*>(transform());
    QuorUIExtensions::SetPivotAndAnchors(myRect.get(), {0.0f, 1.0f});
    // Y points up, so the top margin is negated: left 10 and top 5 give (10, -5).
    myRect->anchoredPosition({static_cast<float>(offset.left()), static_cast<float>(-offset.top())});
    engine::Vector2 size = QuorUIExtensions::GetSize(myRect.get()) +
                           engine::Vector2{static_cast<float>(offset.horizontal()), static_cast<float>(offset.vertical())};
    // Vector2 equality has the engine tolerance of 1e-5.
    if (min != engine::Vector2{})
        size = {std::max(min.x, size.x), std::max(min.y, size.y)};
    QuorUIExtensions::SetSize(target.get(), size);
    following_ = false;
}
