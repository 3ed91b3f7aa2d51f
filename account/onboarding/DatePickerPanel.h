#pragma once
#include "account/onboarding/PageBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace Quor {
class DatePicker;
}

namespace Onboarding {

// A sliding panel over a dimmed background holding the month-and-year
// wheels. Done reports the picked date and closes the panel; a tap on the
// background only closes it. Closing plays the animator's "Hide".
class DatePickerPanel : public PageBehaviour {
public:
    // Activates the panel and rebinds its animator, so the opening plays from the start.
    void Show() override;
    // Raises OnSubmit with the wheels' date, then closes.
    void ClickDone();
    void TweenHide();

    engine::Event<engine::DateTime> OnSubmit;
    engine::Ref<engine::Button> doneBtn;
    engine::Ref<engine::Button> blockBtn;
    engine::Ref<Quor::DatePicker> datePicker;
    engine::Ref<engine::Animator> anim;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Onboarding
