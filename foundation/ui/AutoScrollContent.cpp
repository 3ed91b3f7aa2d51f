/*
 * Counts frame time down in Update and then snaps the list onward; the drag listeners added in
 * Start set the flag that pauses the count.
 */
#include "foundation/ui/AutoScrollContent.h"

#include "engine/core/Time.h"

void AutoScrollContent::Start() {
    m_ScrollRectSnap = GetComponent<Quor::Core::Component::ScrollRectSnap>();
    if (m_ScrollRectSnap) {
        m_ScrollRectSnap->OnBeginDragEvent.AddListener([this] { isDrag = true; });
        m_ScrollRectSnap->OnEndDragEvent.AddListener([this] { isDrag = false; });
    }
    cnt = waitingTime;
}

void AutoScrollContent::Update() {
    if (isDrag) return;
    cnt -= engine::Time::deltaTime();
    if (cnt > 0.0f) return;
    cnt = waitingTime;
    Advance();
}

void AutoScrollContent::Advance() {
    if (!m_ScrollRectSnap) return;
    int32_t next = m_ScrollRectSnap->Index() + 1;
    // With four steps, index 3 gives 4, which wraps to 0.
    if (next >= m_ScrollRectSnap->steps()) next = 0;
    m_ScrollRectSnap->SnapIndex(next, scrollSpeed, nullptr);
}
