#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

// Keeps the grid on its object filling its rectangle: by resizing the cells,
// by spreading the gaps between them, or by spreading gaps and margins alike.
class DynamicGridLayoutGroup : public engine::UIBehaviour {
public:
    enum class Mode { size = 0, spacingOnly = 1, spaceAll = 2 };

    Mode dynamicMode = Mode::size;
    int32_t column = 1;
    int32_t row = 1;
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::GridLayoutGroup> grid;

    // Fits the grid to the rectangle's current size; a result that is not
    // finite gives cells or gaps (and margins) of 0.
    void Recompute();

protected:
    void Awake() override { Recompute(); }
    void OnRectTransformDimensionsChange() override { Recompute(); }
};
