/*
 * Collects a birth date through a picker. Taps on the fields end in CallDatePicker, and the
 * picker's OnSubmit event brings the date back to SubmitData, which is the one place that writes
 * BirthDate and the field texts.
 */
#include "account/onboarding/AgePage.h"

#include "account/BoardingManager.h"
#include "account/onboarding/DatePickerPanel.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "foundation/utility/QuorEngineEventExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <string>

namespace Onboarding {

void AgePage::Start() {
    OnClick(nextButton.get(), [] { BoardingManager::Instance()->SwitchPage(Page::NamePage); });
    // Read-only fields take no typing, so no keyboard comes up for them.
    for (engine::InputField* field : {monthField.get(), yearField.get()})
        if (field) field->readOnly(true);
    for (engine::InputField* target : {monthUI.get(), yearUI.get()})
        if (target)
            QuorEngineEventExtensions::EventTrigger(target, engine::EventTriggerType::PointerClick,
                                                    [this](engine::BaseEventData&) { CallDatePicker(); });
    // Without a picker the page still works as a step: taps then only play the click sound, and
    // Next is unaffected.
    if (datePicker) {
        datePicker->OnSubmit.Add(this, [this](engine::DateTime date) { SubmitData(date); });
    }
}

void AgePage::Show() {
    PageBehaviour::Show();
    AnalyticsManager::Instance()->BirthDay();
}

void AgePage::SubmitData(const engine::DateTime& date) {
    BirthDate = date;
    // The month's name is the key that gets translated, so a date in March 2015 shows the
    // translation of March in one field and 2015 in the other.
    if (monthField) monthField->text(StringExtension::Translate(date.ToString("MMMM")));
    if (yearField) yearField->text(std::to_string(date.Year()));
}

void AgePage::CallDatePicker() {
    SoundClick();
    if (datePicker) datePicker->Show();
}

} // namespace Onboarding
