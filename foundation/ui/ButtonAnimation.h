#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

class ButtonAnimation;

// Helpers the animated controls share.
namespace AnimatedControls {
// Makes highlight a square whose side is the larger of the control's width and height.
void SquareHighlight(engine::RectTransform* highlight, const engine::RectTransform* control);
// Gives the object a canvas group (added when missing) that lets pointers
// through, so that only the control above it receives the touch.
engine::CanvasGroup* LetInputThrough(engine::GameObject* object);
// Taps and then submits the part (when there is one), so it moves its
// highlight and plays its pressed animation.
void TapPart(ButtonAnimation* part, engine::PointerEventData& eventData);
} // namespace AnimatedControls

// A button whose state changes play animations and whose highlight jumps to
// the point that was tapped.
class ButtonAnimation : public engine::Button {
public:
    engine::Ref<engine::RectTransform> highlight;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    // The click and the highlight move of ButtonAnimation itself.
    void ClickAndMoveHighlight(engine::PointerEventData& eventData);
};

// A composite button: one tap on it also taps and submits every animated
// button beneath it, so all its parts animate at once.
class ButtonMultiAnimation : public ButtonAnimation {
public:
    std::vector<engine::Ref<ButtonAnimation>> subButtons;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Start() override;
};

// A plain area that passes taps and submits on to the animated buttons on
// its object and beneath it.
class MultiAnimation : public engine::UIBehaviour, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    std::vector<engine::Ref<ButtonAnimation>> subButtons;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;

protected:
    void Start() override;
};
