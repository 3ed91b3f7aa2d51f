#pragma once
#include "engine/core/MonoBehaviour.h"

namespace engine {
class RectTransform;
}

// The fit settings a GridLayoutSizeFitter reads, one per axis.
class UISizeFitter : public engine::MonoBehaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;

    // Sets the size delta on the axis (0 horizontal, 1 vertical) to the
    // minimum or preferred size the layout system reports for the rectangle.
    static void FitAlongAxis(engine::RectTransform* rect, FitMode mode, int axis);
};
