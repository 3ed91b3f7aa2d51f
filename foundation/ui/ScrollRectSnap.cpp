/*
 * Spreads step points over the normalised scroll range and moves the view between them. Setup
 * builds the points and picks the starting step; a snap request stores the chosen step in m_index,
 * then starts a coroutine that writes the view's position frame by frame. m_routine holds the
 * running glide, which a new request or an accepted drag stops first. The swipe variant judges a
 * drag in page lengths, so its Start measures a page before it builds the points.
 */
#include "foundation/ui/ScrollRectSnap.h"

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utility/QuorSafetyAction.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Quor::Core::Component {

engine::ScrollRect* ScrollRectStepBehavior::scrollRect() {
    if (!m_ScrollRect) m_ScrollRect = GetComponent<engine::ScrollRect>();
    return m_ScrollRect.get();
}

float ScrollRectStepBehavior::ScrollNormalizedPosition() {
    engine::ScrollRect* view = scrollRect();
    if (!view) return 0.0f;
    return dimension == Orientation::horizontal ? view->horizontalNormalizedPosition()
                                                : view->verticalNormalizedPosition();
}

void ScrollRectStepBehavior::ScrollNormalizedPosition(float value) {
    engine::ScrollRect* view = scrollRect();
    if (!view) return;
    if (dimension == Orientation::horizontal) view->horizontalNormalizedPosition(value);
    else view->verticalNormalizedPosition(value);
}

void ScrollRectStepBehavior::Setup() {
    if (m_Steps >= 1) {
        std::vector<float> fresh(static_cast<size_t>(m_Steps), 0.0f);
        // Five steps give 0, 0.25, 0.5, 0.75 and 1. With a single step the loop body does not run,
        // so the division by m_Steps - 1 never sees zero.
        for (int32_t i = 1; i < m_Steps; ++i) fresh[static_cast<size_t>(i)] = static_cast<float>(i) / static_cast<float>(m_Steps - 1);
        m_points = std::move(fresh);
    } else if (!m_points) {
        // The points must hold a value here, because the search below dereferences them.
        m_points = std::vector<float>{0.0f};
    }
    m_index = FindNearest(ScrollNormalizedPosition(), *m_points);
}

void ScrollRectStepBehavior::SetStep(int32_t amount) {
    m_Steps = amount;
    Setup();
}

int32_t ScrollRectStepBehavior::FindNearest(float f, const std::vector<float>& array) {
    int32_t nearest = 0;
    for (size_t i = 1; i < array.size(); ++i) {
        if (std::fabs(array[i] - f) < std::fabs(array[static_cast<size_t>(nearest)] - f)) nearest = static_cast<int32_t>(i);
    }
    return nearest;
}

const std::vector<float>& ScrollRectStepBehavior::points() const {
    static const std::vector<float> none;
    return m_points ? *m_points : none;
}

void ScrollRectSnap::Awake() {
    if (engine::ScrollRect* view = scrollRect()) view->inertia(true);
    Setup();
}

void ScrollRectSnap::StopSnap() {
    if (m_routine) StopCoroutine(m_routine);
    m_routine = {};
}

void ScrollRectSnap::SnapIndex(int32_t index, float time, std::function<void()> callback) {
    m_index = engine::Mathf::Clamp(index, 0, m_Steps - 1);
    const auto& targets = points();
    // m_Steps can be changed without Setup, so the clamped index is checked against the points as
    // well; a missing point counts as 0.
    const float target = static_cast<size_t>(m_index) < targets.size() ? targets[static_cast<size_t>(m_index)] : 0.0f;
    StopSnap();
    if (time < 0.0f) time = snapSpeed;
    if (!gameObject()->activeInHierarchy()) {
        ScrollNormalizedPosition(target);
        return;
    }
    // The glide starts from where the view stands now, so one that replaces a running glide
    // carries on without a jump.
    m_routine = StartCoroutine(SnapRoutine(ScrollNormalizedPosition(), target, time, std::move(callback)));
}

void ScrollRectSnap::SnapNormalizedPosition(float normalTarget, float time, std::function<void()> callback) {
    m_index = FindNearest(normalTarget, points());
    SnapIndex(m_index, time, std::move(callback));
}

engine::IEnumerator ScrollRectSnap::SnapRoutine(float from, float to, float duration, std::function<void()> callback) {
    float counter = 0.0f;
    while (true) {
        // The counter is the elapsed share of the duration: a frame of 0.03 s in a 0.3 s glide
        // adds 0.1. A duration of zero or less finishes in one pass and avoids the division.
        counter = duration > 0.0f ? counter + engine::Time::deltaTime() / duration : 1.0f;
        const float p = engine::Mathf::Clamp01(counter);
        // The curve is flat at both ends, so the glide starts and stops gently. At p = 0.25 it
        // gives 0.15625, which puts a glide from 0.5 to 1 at 0.578125.
        const float eased = 3.0f * p * p - 2.0f * p * p * p;
        ScrollNormalizedPosition(from + (to - from) * eased);
        OnSnapping.Invoke();
        co_yield nullptr;
        if (counter >= 1.0f) break;
    }
    ScrollNormalizedPosition(to);
    // The handle is cleared before the event and the callback, so a snap started by either keeps
    // its own handle and can still be stopped.
    m_routine = {};
    OnSnapped.Invoke();
    QuorSafetyAction::SafeInvoke(callback);
}

void ScrollRectSnap::OnBeginDrag(engine::PointerEventData&) {
    if (!isDrag) return;
    StopSnap();
    OnBeginDragEvent.Invoke();
}

void ScrollRectSnap::OnDrag(engine::PointerEventData&) {
    if (!isDrag) return;
    OnDraggingEvent.Invoke();
}

void ScrollRectSnap::OnEndDrag(engine::PointerEventData&) {
    if (!isDrag) return;
    SnapIndex(FindNearest(ScrollNormalizedPosition(), points()), snapSpeed, nullptr);
    // Raised after SnapIndex, so listeners already find the landing step in m_index;
    // ScrollRectSync relies on this.
    OnEndDragEvent.Invoke();
}

void ScrollRectSwipe::Awake() {
    if (engine::ScrollRect* view = scrollRect()) view->inertia(true);
}

void ScrollRectSwipe::Start() {
    CalculateElementSize();
    Setup();
}

void ScrollRectSwipe::CalculateElementSize() {
    engine::ScrollRect* view = scrollRect();
    engine::RectTransform* content = view ? view->content() : nullptr;
    auto* group = content ? content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    if (!group)
        throw std::invalid_argument(
            "ScrollRectSwipe: the content has no HorizontalOrVerticalLayoutGroup, so the swipe won't work as expected");
    engine::RectTransform* page = m_Template.get();
    if (!page) throw std::invalid_argument("ScrollRectSwipe: m_Template is not set");
    const int a = axis();
    // The cast is unchecked: the topmost object above the template must have a RectTransform.
    const auto* canvas = static_cast<const engine::RectTransform*>(page->root());
    const engine::Rect canvasRect = canvas->rect();
    const float r = a == 0 ? canvasRect.width : canvasRect.height;
    const float s = static_cast<float>(a == 0 ? engine::Screen::width() : engine::Screen::height());
    // Spacing and page extent are added as fractions of the root rectangle, then scaled to the
    // screen. A root 1000 wide, spacing 50, anchors 0 and 1, zero offsets and a screen of 2000
    // pixels give 2000 * (0.05 + 1) = 2100.
    elementSize = s * (group->spacing() / r + (page->anchorMax()[a] + page->offsetMax()[a] / r) -
                       (page->anchorMin()[a] + page->offsetMin()[a] / r));
}

void ScrollRectSwipe::OnEndDrag(engine::PointerEventData& eventData) {
    if (!isDrag) return;
    StopSnap();
    const int a = axis();
    // Press minus release: a drag towards smaller coordinates is positive and leads to a higher
    // step.
    const float d = eventData.pressPosition()[a] - eventData.position()[a];
    const float r = std::fabs(d / elementSize);
    // With elementSize 2100 and the threshold at 0.2, a drag of 630 pixels is 0.3 pages and turns
    // one page, while 210 pixels is 0.1 and glides back to the current one. The index may pass
    // either end here, since SnapIndex clamps it.
    if (r > 1.0f) m_index = FindNearest(ScrollNormalizedPosition(), points());
    else if (r >= percentThreshold) m_index += d > 0.0f ? 1 : (d < 0.0f ? -1 : 0);
    SnapIndex(m_index, snapSpeed, nullptr);
    OnEndDragEvent.Invoke();
}

} // namespace Quor::Core::Component
