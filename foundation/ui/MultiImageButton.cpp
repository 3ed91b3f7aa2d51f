/*
 * Two button variants: one leaves state transitions to the base button, the other replaces them
 * with a colour fade over a group of graphics. In the second, a state change picks a tint from the
 * colour block and ColorTween applies it to the list that Graphics gathers once.
 */
#include "foundation/ui/MultiImageButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <stdexcept>

namespace Quor {

void MultiSelectableButton::DoStateTransition(SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
}

const std::vector<engine::Ref<engine::Graphic>>& MultiImageButton::Graphics() {
    // An empty optional means not yet collected. Children added or activated after that are not in
    // the list, and resetting m_graphics makes the next call collect again.
    if (!m_graphics) {
        m_graphics.emplace();
        if (engine::Graphic* target = targetGraphic())
            for (engine::Graphic* graphic : target->gameObject()->GetComponentsInChildren<engine::Graphic>(false))
                m_graphics->emplace_back(graphic);
    }
    return *m_graphics;
}

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    const engine::ColorBlock& block = colors();
    engine::Color tint;
    switch (state) {
    case SelectionState::Normal: tint = block.normalColor; break;
    case SelectionState::Highlighted: tint = block.highlightedColor; break;
    case SelectionState::Pressed: tint = block.pressedColor; break;
    case SelectionState::Selected: tint = block.selectedColor; break;
    case SelectionState::Disabled: tint = block.disabledColor; break;
    }
    // Leaves before the transition check, so an inactive button neither fades nor throws.
    if (!gameObject()->activeInHierarchy()) return;
    if (transition() != Transition::ColorTint)
        throw std::logic_error("MultiImageButton: only the colour tint transition is supported");
    // The multiplier scales the tint: a channel of 0.4 with multiplier 2 becomes 0.8.
    ColorTween(tint * block.colorMultiplier, instant);
}

void MultiImageButton::ColorTween(engine::Color targetColor, bool instant) {
    // Checked before Graphics is called, so this path does not store an empty list while no target
    // is set.
    if (!targetGraphic()) return;
    for (const auto& graphic : Graphics())
        if (graphic) graphic->CrossFadeColor(targetColor, instant ? 0.0f : colors().fadeDuration, true, true);
}

} // namespace Quor
