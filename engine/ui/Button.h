#pragma once
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that raises onClick when clicked with the left button or
// submitted, while active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    class ButtonClickedEvent : public UnityEvent<> {};

    ButtonClickedEvent& onClick() { return onClick_; }
    // Replaces the whole event, dropping every listener of the old one.
    void onClick(ButtonClickedEvent value) { onClick_ = std::move(value); }

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks, shows the pressed state and returns to the current state after
    // the fade duration (unscaled time).
    void OnSubmit(BaseEventData& eventData) override;

protected:
    // Raises onClick when active and interactable.
    void Press();

private:
    IEnumerator FinishSubmit();

    ButtonClickedEvent onClick_;
};

} // namespace engine
