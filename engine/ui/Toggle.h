#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off selectable: a left click or a submit flips isOn while active and
// interactable. Its graphic (the check mark) fades in when on and out when
// off. In a group, turning one on turns the others off, and the last one on
// stays on unless the group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    class ToggleEvent : public UnityEvent<bool> {};

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    void isOn(bool value) { Set(value, true); }
    // Sets the value and keeps the group valid without raising onValueChanged.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void group(ToggleGroup* value) { SetToggleGroup(value, true); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

} // namespace engine
