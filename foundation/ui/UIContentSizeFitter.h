#pragma once
#include "foundation/ui/UISizeFitter.h"

#include "engine/core/Ref.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

// Sizes its rectangle to the minimum or preferred size of its content, per
// axis. A fitted axis first has its anchors collapsed onto the lower one, so
// that the size delta is the size.
class UIContentSizeFitter : public engine::UIBehaviour, public engine::ILayoutSelfController {
public:
    using FitMode = UISizeFitter::FitMode;

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    engine::Ref<engine::RectTransform> m_Rect;

    engine::RectTransform* rectTransform();
    FitMode horizontalFit() const { return m_HorizontalFit; }
    void horizontalFit(FitMode value);
    FitMode verticalFit() const { return m_VerticalFit; }
    void verticalFit(FitMode value);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

protected:
    void OnEnable() override { SetDirty(); }

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();
};
