#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystemUnityEvent.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

// A number with plus and minus buttons and a text field to type it in, kept
// within MinMax (x the lower bound, y the upper).
class InputSpinner : public engine::MonoBehaviour {
public:
    class SpinnerEvent : public engine::UnityEvent<int32_t> {};
    class ButtonEvent : public engine::UnityEvent<> {};

    int32_t value = 0;
    engine::Ref<engine::InputField> m_input;
    engine::Ref<engine::Button> plusBtn;
    engine::Ref<engine::Button> minusBtn;
    engine::Vector2 MinMax{0.0f, 1.0f};
    SpinnerEvent onValueChanged;
    ButtonEvent onNext;
    ButtonEvent onPrevious;

    int32_t Value() const { return value; }
    // Stores, validates and raises onValueChanged.
    void Value(int32_t newValue);
    // Stores the bounds and validates, raising nothing.
    void SetMinMax(engine::Vector2 minmax);
    // Raises the upper bound to the lower one, a value below the lower bound
    // to it (one above the upper bound stays), sets which buttons can be
    // pressed and shows the value.
    void OnValidate();
    void CallEvent() { onValueChanged.Invoke(value); }

protected:
    void Awake() override;

private:
    void Step(int32_t by, ButtonEvent& after);
    // Typed text is held within both bounds.
    void EndEdit(const std::string& text);
};
