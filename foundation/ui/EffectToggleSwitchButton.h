#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Toggle.h"

class ButtonAnimation;

// A toggle drawn as two animated buttons that cross-fade when its value changes.
class EffectToggleSwitchButton : public engine::MonoBehaviour,
                                 public engine::IPointerClickHandler,
                                 public engine::ISubmitHandler {
public:
    static constexpr float kFadeDuration = 0.2f;

    engine::Ref<ButtonAnimation> activeButton;
    engine::Ref<ButtonAnimation> disableButton;
    engine::Ref<engine::CanvasGroup> actCanvasGroup;
    engine::Ref<engine::CanvasGroup> disCanvasGroup;
    engine::Ref<engine::Toggle> targer;  // the toggle of its own object when unset

    // Fades the active button in and the other out when on, the other way
    // when off; at once when instant.
    void PlayEffect(bool isOn, bool instant);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId valueListener_ = 0;
};
