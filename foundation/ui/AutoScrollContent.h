#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "foundation/ui/ScrollRectSnap.h"

// Advances the snapping list on the same object by one step every
// waitingTime seconds, wrapping to the first step; the countdown stands still
// while the list is dragged.
class AutoScrollContent : public engine::MonoBehaviour {
public:
    float waitingTime = 5.0f;
    float scrollSpeed = 1.0f;
    engine::Ref<Quor::Core::Component::ScrollRectSnap> m_ScrollRectSnap;
    float cnt = 0.0f;
    bool isDrag = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Advance();
};
