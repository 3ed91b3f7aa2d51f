#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

// Gives the grid on its object square cells sized by the column count, once
// when it is created.
class ContentControlSize : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::GridLayoutGroup> grid;
    int32_t row = 0;
    int32_t column = 5;

    // Square cells that fill the width with `column` cells; the row count
    // only has to give a finite height (so a row of 0 gives cells of 0).
    void GridCal();
    // Square cells of a fifth of the width less one gap and the side margins.
    void GroupGridCal();

protected:
    void Awake() override;
};
