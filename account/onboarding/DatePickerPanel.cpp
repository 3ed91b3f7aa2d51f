/*
 * Opens and closes the picker panel and hands its date to whoever listens to OnSubmit. Closing is
 * only an animator trigger, so no code here deactivates the object.
 */
#include "account/onboarding/DatePickerPanel.h"

#include "backend/localization/StringExtension.h"
#include "foundation/ui/DatePicker.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Onboarding {

void DatePickerPanel::Awake() { anim = GetComponent<engine::Animator>(); }

void DatePickerPanel::Start() {
    OnClick(blockBtn.get(), [this] { TweenHide(); });
    OnClick(doneBtn.get(), [this] { ClickDone(); });
    if (doneBtn)
        if (auto* label = doneBtn->GetComponentInChildren<engine::Text>(true))
            label->text(StringExtension::Translate("Done"));
}

void DatePickerPanel::Show() {
    PageBehaviour::Show();
    if (anim) anim->Rebind();
}

void DatePickerPanel::ClickDone() {
    // The date goes out before the closing animation is triggered. Without wheels no event is
    // raised, but the panel still closes.
    if (datePicker) OnSubmit.Invoke(datePicker->GetDate());
    TweenHide();
}

void DatePickerPanel::TweenHide() {
    if (anim) anim->SetTrigger("Hide");
}

} // namespace Onboarding
