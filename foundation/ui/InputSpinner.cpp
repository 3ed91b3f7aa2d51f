/*
 * Keeps an integer in step with two buttons and a text field. Clicks, typed text and the setter
 * all store the value, run OnValidate to correct and display it, and then raise onValueChanged, so
 * listeners receive the corrected number.
 */
#include "foundation/ui/InputSpinner.h"

#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// Truncates toward zero: 2.9 becomes 2 and -2.9 becomes -2.
int32_t Bound(float bound) { return static_cast<int32_t>(std::trunc(bound)); }

} // namespace

void InputSpinner::Awake() {
    if (plusBtn) plusBtn->onClick().AddListener([this] { Step(1, onNext); });
    if (minusBtn) minusBtn->onClick().AddListener([this] { Step(-1, onPrevious); });
    if (m_input) m_input->onEndEdit().AddListener([this](const std::string& text) { EndEdit(text); });
    OnValidate();
}

void InputSpinner::Step(int32_t by, ButtonEvent& after) {
    value += by;
    OnValidate();
    CallEvent();
    // The direction's own event comes last, after onValueChanged has reported the new value.
    after.Invoke();
}

void InputSpinner::EndEdit(const std::string& text) {
    // The field takes integers only; anything else is an error of its setup.
    const std::optional<int32_t> typed = engine::TryParseInt32(text);
    // Thrown before the assignment, so the old value stays and no event is raised.
    if (!typed) throw std::invalid_argument("InputSpinner: '" + text + "' is not an integer");
    value = *typed;
    // With bounds (1, 10), typing 0 stores 1 and typing 25 stores 10.
    if (value < Bound(MinMax.x)) value = Bound(MinMax.x);
    if (value > Bound(MinMax.y)) value = Bound(MinMax.y);
    OnValidate();
    CallEvent();
}

void InputSpinner::Value(int32_t newValue) {
    value = newValue;
    OnValidate();
    CallEvent();
}

void InputSpinner::SetMinMax(engine::Vector2 minmax) {
    MinMax = minmax;
    OnValidate();
}

void InputSpinner::OnValidate() {
    // The bounds are put in order first, as the later checks use them: (5, 3) becomes (5, 5), a
    // value of 2 becomes 5, and both buttons are disabled.
    if (MinMax.x > MinMax.y) MinMax.y = MinMax.x;
    if (static_cast<float>(value) < MinMax.x) value = Bound(MinMax.x);
    if (plusBtn) plusBtn->interactable(MinMax.y > static_cast<float>(value));
    if (minusBtn) minusBtn->interactable(MinMax.x < static_cast<float>(value));
    if (m_input) m_input->text(std::to_string(value));
}
