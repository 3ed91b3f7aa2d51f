#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <cstdint>
#include <functional>

namespace engine {
class RectTransform;
}

namespace engine::curved {

enum class ScrollDirection { Horizontal, Vertical };
enum class MovementDirection { Left, Right, Up, Down };
// The easing of an animated scroll.
enum class Ease { OutCubic };

// The position keeper of a curved scroll view: a float position in item
// units (0 = first item centred), moved by drags on its object and by
// animated scrolls. Every change is reported through the value event; a drag
// that ends snaps to the nearest item and reports it through the selection
// event. An animated scroll leaves selection to its caller. The position is
// kept within the items (0 .. total count - 1).
class Scroller : public MonoBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The area whose size is one full scroll of the position; the scroller's
    // own rectangle when absent.
    Ref<RectTransform> viewport;
    ScrollDirection scrollDirection = ScrollDirection::Horizontal;
    float scrollSensitivity = 1.0f;
    // How long the snap after a drag takes, in unscaled seconds.
    float snapDuration = 0.3f;

    float Position() const { return currentPosition_; }
    int32_t TotalCount() const { return totalCount_; }
    void SetTotalCount(int32_t count) { totalCount_ = count; }
    bool Scrolling() const { return autoScrolling_; }

    void OnValueChanged(std::function<void(float)> callback) { onValueChanged_ = std::move(callback); }
    void OnSelectionChanged(std::function<void(int32_t)> callback) { onSelectionChanged_ = std::move(callback); }

    // Moves the position to index over duration unscaled seconds with the
    // easing, then runs onComplete; a duration of 0 jumps at once.
    void ScrollTo(float position, float duration, Ease ease, std::function<void()> onComplete = {});
    // Sets the position at once and reports it.
    void JumpTo(float position);
    // Left (or Up) when going from source to dest moves the content towards
    // higher items, Right (or Down) otherwise.
    MovementDirection GetMovementDirection(int32_t sourceIndex, int32_t destIndex) const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static float Evaluate(Ease ease, float t);

protected:
    void Update() override;

private:
    void UpdatePosition(float position);
    float Clamp(float position) const;
    float ViewportSize() const;

    float currentPosition_ = 0.0f;
    int32_t totalCount_ = 0;
    bool dragging_ = false;

    bool autoScrolling_ = false;
    float startPosition_ = 0.0f;
    float endPosition_ = 0.0f;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::OutCubic;
    std::function<void()> onComplete_;

    std::function<void(float)> onValueChanged_;
    std::function<void(int32_t)> onSelectionChanged_;
};

} // namespace engine::curved
