#pragma once
#include "account/onboarding/PageBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Onboarding {

class DatePickerPanel;

// The child's birth month and year. The two fields cannot be typed in: a
// tap on either opens the date picker, whose date they then show. Next goes
// on to the name page; the date is kept here only.
class AgePage : public PageBehaviour {
public:
    void Show() override;
    // Keeps the date and shows its month's name (translated) and its year.
    void SubmitData(const engine::DateTime& date);
    void CallDatePicker();

    engine::Ref<engine::InputField> monthField;
    engine::Ref<engine::InputField> yearField;
    // The same two fields, as tap targets.
    engine::Ref<engine::InputField> monthUI;
    engine::Ref<engine::InputField> yearUI;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<DatePickerPanel> datePicker;
    engine::DateTime BirthDate;

protected:
    void Start() override;
};

} // namespace Onboarding
