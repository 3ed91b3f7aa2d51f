/*
 * Copies pivot, size, position and anchors from the target rectangle, finding its own rectangle on
 * first use; without a target nothing changes.
 */
#include "foundation/ui/FollowRect.h"

#include "engine/ui/RectTransform.h"

void FollowRect::Follow() {
    if (!target) return;
    if (!m_rect) m_rect = static_cast<engine::RectTransform*>(transform());
    m_rect->pivot(target->pivot());
    m_rect->sizeDelta(target->sizeDelta());
    m_rect->anchoredPosition(target->anchoredPosition());
    m_rect->anchorMax(target->anchorMax());
    m_rect->anchorMin(target->anchorMin());
}
