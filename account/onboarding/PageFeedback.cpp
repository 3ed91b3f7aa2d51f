/*
 * Gives the onboarding pages one way to show waiting, failure and masked passwords. Messages come
 * in as translation keys and end in ShowMessage, which the field warning and the server error both
 * go through. The loading calls do nothing when there is no loading panel.
 */
#include "account/onboarding/PageFeedback.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace Onboarding::PageFeedback {

namespace {

void ShowPicture(engine::Button* button, engine::InputField* field,
                 const std::vector<std::shared_ptr<engine::Sprite>>& hideSpr) {
    // Password picks picture 0 and every other content type picture 1. With a single picture in
    // the list, plain text gives index 1, and the button keeps the picture it has.
    const std::size_t index = field->contentType() == engine::InputField::ContentType::Password ? 0 : 1;
    if (index >= hideSpr.size()) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite(hideSpr[index]);
}

} // namespace

void ShowLoading() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
}

void HideLoading() {
    if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
}

void ShowMessage(VorlexDialog::Type type, const std::string& key, std::function<void()> onOk) {
    // The label is set before Show, so the dialog opens with it.
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(type, StringExtension::Translate(key), VorlexDialog::ButtonType::SubmitOnly, std::move(onOk),
                       nullptr);
}

void ShowFieldWarning(const std::string& key) {
    engine::Debug::LogWarning(StringExtension::Translate(key));
    ShowMessage(VorlexDialog::Type::System, key);
}

void ShowServerError(const std::string& report) {
    // The loading panel goes first, so that it does not stay up with the error dialog.
    HideLoading();
    ShowMessage(VorlexDialog::Type::Fail, report);
}

void SendSignupEnd() {
    const auto account = LocalDataPlayer::UserData();
    // Without a stored account a default UserData stands in, so the event is still sent.
    const ::UserData user = account ? *account : ::UserData();
    AnalyticsManager::Instance()->SignupEnd(LocalDataPlayer::Username(), user.firstname, user.lastname, user.email,
                                            user.gender, user.mode);
}

void BindShowPassword(engine::Button* button, engine::InputField* field,
                      std::vector<std::shared_ptr<engine::Sprite>> hideSpr) {
    if (!button || !field) return;
    ShowPicture(button, field, hideSpr);
    // The listener outlives this call, so it keeps Refs and tests both on each click instead of
    // holding raw pointers. The picture list is copied into it.
    engine::Ref<engine::Button> buttonRef(button);
    engine::Ref<engine::InputField> fieldRef(field);
    button->onClick().AddListener([buttonRef, fieldRef, hideSpr] {
        if (!buttonRef || !fieldRef) return;
        const bool masked = fieldRef->contentType() == engine::InputField::ContentType::Password;
        // A click switches between Password and Standard only: a field that began as EmailAddress
        // becomes Password, then Standard.
        fieldRef->contentType(masked ? engine::InputField::ContentType::Standard
                                     : engine::InputField::ContentType::Password);
        // Redraws the text already typed under the new content type.
        fieldRef->ForceLabelUpdate();
        ShowPicture(buttonRef.get(), fieldRef.get(), hideSpr);
    });
}

} // namespace Onboarding::PageFeedback
