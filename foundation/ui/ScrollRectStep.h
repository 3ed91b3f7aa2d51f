#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ui/ScrollRectSnap.h"

namespace Quor::Core::Component {

// Raises OnNextStep whenever scrolling brings a different step point nearest.
class ScrollRectStep : public ScrollRectStepBehavior {
public:
    class m_Event : public engine::UnityEvent<> {};

    m_Event OnNextStep;
    int32_t lastIndex = 0;

    int32_t Index() const { return m_index; }
    void Setup() override;

protected:
    void Awake() override;

private:
    void OnValueChanged();
};

// Keeps two snapping scroll views in step: a drag of one moves the other
// along, and the other snaps to the same step when the drag ends.
class ScrollRectSync : public engine::MonoBehaviour {
public:
    engine::Ref<ScrollRectSnap> sc1;
    engine::Ref<ScrollRectSnap> sc2;

protected:
    void Start() override;

private:
    void Follow(ScrollRectSnap* leader, engine::Ref<ScrollRectSnap> follower);
};

} // namespace Quor::Core::Component
