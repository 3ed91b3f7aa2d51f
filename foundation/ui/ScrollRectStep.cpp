/*
 * Reports step changes while a view scrolls, and couples two snapping views through their drag
 * events. Snapping raises no drag event, so a follower's glide does not drive its leader in
 * return.
 */
#include "foundation/ui/ScrollRectStep.h"

namespace Quor::Core::Component {

void ScrollRectStep::Setup() {
    ScrollRectStepBehavior::Setup();
    // Keeps the step found during setup from being reported as a change.
    lastIndex = m_index;
}

void ScrollRectStep::Awake() {
    Setup();
    if (engine::ScrollRect* view = scrollRect())
        view->onValueChanged().AddListener(this, [this](engine::Vector2) { OnValueChanged(); });
}

void ScrollRectStep::OnValueChanged() {
    m_index = FindNearest(ScrollNormalizedPosition(), points());
    if (m_index == lastIndex) return;
    lastIndex = m_index;
    OnNextStep.Invoke();
}

// The two views are objects of their own, either of which may be gone before the sync.
void ScrollRectSync::Follow(ScrollRectSnap* leader, engine::Ref<ScrollRectSnap> follower) {
    engine::Ref<ScrollRectSnap> lead = leader;
    leader->OnDraggingEvent.AddListener(this, [lead, follower] {
        if (lead && follower && follower->scrollRect())
            follower->scrollRect()->normalizedPosition(lead->scrollRect()->normalizedPosition());
    });
    leader->OnEndDragEvent.AddListener(this, [lead, follower] {
        // The leader's m_index is already its landing step here; the follower clamps it to its own
        // range and uses its own snapSpeed.
        if (lead && follower) follower->SnapIndex(lead->m_index, -1.0f, nullptr);
    });
}

void ScrollRectSync::Start() {
    sc2->scrollRect()->normalizedPosition(sc1->scrollRect()->normalizedPosition());
    Follow(sc1.get(), sc2);
    Follow(sc2.get(), sc1);
}

} // namespace Quor::Core::Component
