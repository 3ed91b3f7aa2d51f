#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <vector>

namespace Quor {

// A button that carries a list of further selectables; state transitions are
// the button's own.
class MultiSelectableButton : public engine::Button {
public:
    std::vector<engine::Ref<engine::Selectable>> selectables;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

// A colour-tint button that tints every graphic on its target graphic's
// object and that object's active children, not just the one. Any other kind
// of transition raises std::logic_error on each state change while active.
class MultiImageButton : public engine::Button {
public:
    // Collected on first use and kept afterwards.
    std::optional<std::vector<engine::Ref<engine::Graphic>>> m_graphics;

    const std::vector<engine::Ref<engine::Graphic>>& Graphics();
    // Cross-fades every graphic to the colour, alpha included, on unscaled time.
    void ColorTween(engine::Color targetColor, bool instant);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

} // namespace Quor
