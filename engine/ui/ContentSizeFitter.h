#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes its own rectangle to the min or preferred size its layout elements
// report (a text's, a layout group's), per axis, keeping the anchors and the
// pivot point.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void horizontalFit(FitMode value);
    FitMode verticalFit() const { return verticalFit_; }
    void verticalFit(FitMode value);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void SetDirty();

private:
    void HandleSelfFittingAlongAxis(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

// Keeps its rectangle at an aspect ratio (width ÷ height): one side follows
// the other, or it fits inside or covers its parent's rectangle (stretched
// anchors, centred). It adjusts at once when enabled, when its settings change
// and when its rectangle's dimensions change.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3,
                            EnvelopeParent = 4 };

    AspectMode aspectMode() const { return aspectMode_; }
    void aspectMode(AspectMode value);
    float aspectRatio() const { return aspectRatio_; }
    void aspectRatio(float value);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }

private:
    void UpdateRect();

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
    bool updating_ = false;
};

} // namespace engine
