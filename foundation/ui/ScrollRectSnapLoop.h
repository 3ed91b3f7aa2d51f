#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/ScrollRectSnap.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Quor::Core::Component {

// An endless list: children that scroll out at one end move to the other
// while the content jumps back by one slot, so the content stays within one
// band and the list never runs out. After a drag, or a spin, the content
// settles on a slot. Needs at least three children.
class ScrollRectSnapLoop : public engine::MonoBehaviour, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float SnapSpeed = 0.216f;
    static constexpr float CutoffVelocity = 100.0f;

    ScrollRectStepBehavior::Orientation dimension = ScrollRectStepBehavior::Orientation::vertical;
    engine::Ref<engine::ScrollRect> scrollRect;
    float stepSize = 0.0f;
    std::vector<std::pair<engine::Ref<engine::Transform>, int32_t>> childs;
    bool isDragging = false;
    std::function<void(int32_t)> OnLoopSnaped;
    std::function<void()> OnLoopEndDrag;
    std::function<void(int32_t)> OnLoopSnaping;

    engine::RectTransform* Content() const;
    bool isHorizontal() const { return dimension == ScrollRectStepBehavior::Orientation::horizontal; }
    float currentPosition() const;

    // Records the content's active children, puts the last one first and rests
    // the content one slot back, so the first recorded item is in the slot.
    // Raises std::invalid_argument without a scroll view and its content.
    void Init();
    void Reset();
    void SetPosition(float value);
    void AddPositionValue(float value);
    void MoveLastToFirst();
    void MoveFirstToLast();
    // The index (from Init) of the item in the slot.
    int32_t SnapingIndex() const;
    // Spins at a steady speed until the target item has entered the slot
    // `round` times, then settles and calls back.
    void SpinAround(int32_t targetIndex, int32_t round, float velocity, std::function<void()> callback);

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void OnPositionChanged();
    void StartSnap();
    engine::IEnumerator SnapRoutine();
    engine::IEnumerator SpinRoutine(int32_t targetIndex, int32_t round, float velocity, std::function<void()> callback);

    engine::Coroutine routine_;
};

// Turns its object continuously about one axis, 100 degrees a second at speed 1.
class Rotate : public engine::MonoBehaviour {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    bool clockwise = false;
    float speed = 1.0f;
    Axis axis = Axis::Z;
    engine::Vector3 angle;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Quor::Core::Component
