#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Quor::Core::Component {

// Divides the normalised range of the scroll view on the same object into
// evenly spaced step points, 0 first and 1 last.
class ScrollRectStepBehavior : public engine::MonoBehaviour {
public:
    enum class Orientation { vertical = 0, horizontal = 1 };

    int32_t m_Steps = 1;
    Orientation dimension = Orientation::vertical;
    std::optional<std::vector<float>> m_points;
    int32_t m_index = 0;
    engine::Ref<engine::ScrollRect> m_ScrollRect;

    // The scroll view on the same object, fetched again once the cached one is gone.
    engine::ScrollRect* scrollRect();
    int32_t steps() const { return m_Steps; }
    // The scroll view's normalised position along the orientation.
    float ScrollNormalizedPosition();
    void ScrollNormalizedPosition(float value);

    // m_Steps points from 0 to 1 (one step: the point 0; below one the old
    // points stay), then m_index becomes the step nearest to the view.
    virtual void Setup();
    void SetStep(int32_t amount);
    // Index of the element nearest to f, the lower index on a tie; 0 when empty.
    static int32_t FindNearest(float f, const std::vector<float>& array);

protected:
    const std::vector<float>& points() const;
};

// Glides the scroll view to a step point after a drag, or on request, over
// snapSpeed seconds with a smooth step.
class ScrollRectSnap : public ScrollRectStepBehavior,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    class m_Event : public engine::UnityEvent<> {};

    float snapSpeed = 0.3f;
    bool isDrag = true;
    engine::Coroutine m_routine;
    m_Event OnBeginDragEvent;
    m_Event OnDraggingEvent;
    m_Event OnEndDragEvent;
    m_Event OnSnapping;
    m_Event OnSnapped;

    int32_t Index() const { return m_index; }

    // Glides to the step (clamped into range) over time seconds (snapSpeed when
    // negative) and calls back at the end. A running snap is dropped without a
    // word. On an inactive object the view jumps there and nothing is raised.
    void SnapIndex(int32_t index, float time, std::function<void()> callback);
    void SnapNormalizedPosition(float normalTarget, float time, std::function<void()> callback);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void StopSnap();

private:
    engine::IEnumerator SnapRoutine(float from, float to, float duration, std::function<void()> callback);
};

// A snapping list of pages that turns one page per short swipe; a swipe
// longer than a page lands on the page nearest to where the list is.
class ScrollRectSwipe : public ScrollRectSnap {
public:
    float percentThreshold = 0.2f;
    engine::Ref<engine::RectTransform> m_Template;
    float elementSize = 0.0f;

    int32_t axis() const { return dimension == Orientation::horizontal ? 0 : 1; }
    // The distance of two neighbouring pages in screen pixels. Needs a
    // horizontal or vertical layout group on the content and m_Template;
    // raises std::invalid_argument otherwise.
    void CalculateElementSize();

    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Quor::Core::Component
