#include "foundation/ui/ScrollRectStep.h"

namespace Quor::Core::Component {

void ScrollRectStep::Setup() {
    ScrollRectStepBehavior::Setup();
    lastIndex = m_index;
}

void ScrollRectStep::Awake() {
    Setup();
    if (engine::ScrollRect* view = scrollRect())
        valueListener_ = view->onValueChanged().AddListener([this](engine::Vector2) { OnValueChanged(); });
}

void ScrollRectStep::OnDestroy() {
    if (engine::ScrollRect* view = scrollRect(); view && valueListener_) view->onValueChanged().RemoveListener(valueListener_);
}

void ScrollRectStep::OnValueChanged() {
    m_index = FindNearest(ScrollNormalizedPosition(), points());
    if (m_index == lastIndex) return;
    lastIndex = m_index;
    OnNextStep.Invoke();
}

ScrollRectSync::Link ScrollRectSync::Follow(ScrollRectSnap* leader, engine::Ref<ScrollRectSnap> follower) {
    engine::Ref<ScrollRectSnap> lead = leader;
    Link link;
    link.dragging = leader->OnDraggingEvent.AddListener([lead, follower] {
        if (lead && follower && follower->scrollRect())
            follower->scrollRect()->normalizedPosition(lead->scrollRect()->normalizedPosition());
    });
    link.endDrag = leader->OnEndDragEvent.AddListener([lead, follower] {
        if (lead && follower) follower->SnapIndex(lead->m_index, -1.0f, nullptr);
    });
    return link;
}

void ScrollRectSync::Unfollow(ScrollRectSnap* leader, const Link& link) {
    if (!leader) return;
    leader->OnDraggingEvent.RemoveListener(link.dragging);
    leader->OnEndDragEvent.RemoveListener(link.endDrag);
}

void ScrollRectSync::Start() {
    sc2->scrollRect()->normalizedPosition(sc1->scrollRect()->normalizedPosition());
    link1_ = Follow(sc1.get(), sc2);
    link2_ = Follow(sc2.get(), sc1);
}

void ScrollRectSync::OnDestroy() {
    Unfollow(sc1.get(), link1_);
    Unfollow(sc2.get(), link2_);
}

} // namespace Quor::Core::Component
