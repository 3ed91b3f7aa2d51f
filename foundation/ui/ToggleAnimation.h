#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

// A toggle whose state changes play animations and whose highlight jumps to
// the screen point that was tapped.
class ToggleAnimation : public engine::Toggle {
public:
    engine::Ref<engine::RectTransform> highlight;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
};
