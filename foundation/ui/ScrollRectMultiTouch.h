#pragma once
// ScrollRect.h needs the complete rectangle type.
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cstdint>

// A scroll view that scrolls only under a given number of fingers: drags with
// any other number of touches on the screen are dropped.
class ScrollRectMultiTouch : public engine::ScrollRect {
public:
    int32_t amount = 2;

    bool IsCondition() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
