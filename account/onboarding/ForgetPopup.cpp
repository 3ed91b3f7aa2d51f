/*
 * Connects two mail-request forms to one popup. A form sends the typed address to the server; on
 * success it has the manager swap the forms for the confirmation, and on failure it turns its own
 * text into a warning and stays open. The loading cover goes up before each request, so both of
 * its callbacks must take it down again. The manager handles visibility, while each form resets
 * its own input and text when it is disabled.
 */
#include "account/onboarding/ForgetPopup.h"

#include "account/onboarding/PageFeedback.h"
#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

// Accepts null, so callers can pass a label the scene does not have without checking it first.
void FontA(engine::Text* text) {
    if (text) UILocalizationExtension::ProcessText(text, Localization::FontType::A);
}

// A translated text in the form's font; a failure shows it as an orange warning.
void ShowLine(engine::Text* text, const std::string& key, bool warning) {
    if (!text) return;
    const std::string line = StringExtension::Translate(key);
    // The color is a tag inside the string, so the Text's own color is not touched and the next
    // normal line needs nothing undone.
    text->text(warning ? "<color=#FFAC75>" + line + "</color>" : line);
    FontA(text);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A missing field reads as empty, which both send methods treat as nothing to send.
std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

} // namespace

void ForgetPopupManager::Start() {
    for (const auto& button : closePopup)
        if (button) button->onClick().AddListener([this] { closePanel(); });
}

// ShowSent enables one confirmation text and does not disable the other, so both are disabled
// here. Otherwise a user-name confirmation that follows a password one would show the two texts
// together.
void ForgetPopupManager::closePanel() {
    SetActive(panelPopup.get(), false);
    if (sentPassword) sentPassword->enabled(false);
    if (sentUsername) sentUsername->enabled(false);
    SetActive(forgetPass.get(), false);
    SetActive(forgetUser.get(), false);
    SetActive(sentPopup.get(), false);
}

void ForgetPopupManager::InitPopupForgetPassword() {
    SetActive(panelPopup.get(), true);
    SetActive(forgetPass.get(), true);
    FontA(sentPassword.get());
}

void ForgetPopupManager::InitPopupForgetUsername() {
    SetActive(panelPopup.get(), true);
    SetActive(forgetUser.get(), true);
    FontA(sentUsername.get());
}

void ForgetPopupManager::ShowSentPass() { ShowSent(sentPassword.get()); }

void ForgetPopupManager::ShowSentUser() { ShowSent(sentUsername.get()); }

// Hides both forms whichever of them sent, so the two callers differ only in the text they pass. A
// null text still brings up the confirmation view, just without its line.
void ForgetPopupManager::ShowSent(engine::Text* sentText) {
    SetActive(forgetPass.get(), false);
    SetActive(forgetUser.get(), false);
    SetActive(sentPopup.get(), true);
    if (sentText) sentText->enabled(true);
}

void ForgetPassword::Start() {
    if (email_Input) FontA(email_Input->textComponent());
    if (sentButtonPassword) sentButtonPassword->onClick().AddListener([this] { SendForgotPass(); });
}

// At the app's end, when the texts are gone, only the input is emptied.
void ForgetPassword::OnDisable() {
    if (email_Input) email_Input->text("");
    if (Localization::LocalizationService::IsLive()) ShowLine(title_text.get(), normal, false);
}

void ForgetPassword::SendForgotPass() {
    const std::string email = TextOf(email_Input);
    // This test must come before ShowLoading: without a request no callback would come to take the
    // cover down again.
    if (email.empty()) return;
    Onboarding::PageFeedback::ShowLoading();
    // The answer is logged and the loading cover goes whether or not the popup is still there.
    auto sent = engine::BindTo(this, [this] {
        if (forgetPopupManager) forgetPopupManager->ShowSentPass();
        // Removes the orange warning that an earlier failed try may have left in the title.
        ShowLine(title_text.get(), normal, false);
    });
    auto failed = engine::BindTo(this, [this] { ShowLine(title_text.get(), retry, true); });
    VorlexNetworkManager::Instance()->ForgetPassword(
        email,
        [sent](std::string answer) {
            engine::Debug::Log("rawData: " + answer);
            sent();
            Onboarding::PageFeedback::HideLoading();
        },
        [failed](std::string error) {
            engine::Debug::Log("!" + error);
            failed();
            Onboarding::PageFeedback::HideLoading();
        });
}

void ForgetUsername::Start() {
    if (email_text) FontA(email_text->textComponent());
    ShowLine(detail_text.get(), normal, false);
    if (sentButtonUser) sentButtonUser->onClick().AddListener([this] { SendForgotUser(); });
}

// On the first opening this runs before Start, on the text as the scene holds it; Start then puts
// the translated line in.
void ForgetUsername::OnEnable() { FontA(detail_text.get()); }

// At the app's end, when the texts are gone, only the input is emptied.
void ForgetUsername::OnDisable() {
    if (email_text) email_text->text("");
    if (Localization::LocalizationService::IsLive()) ShowLine(detail_text.get(), normal, false);
}

void ForgetUsername::SendForgotUser() {
    const std::string email = TextOf(email_text);
    // As in SendForgotPass, an empty address returns before the cover goes up.
    if (email.empty()) return;
    Onboarding::PageFeedback::ShowLoading();
    // As for the password: the loading cover goes whether or not the popup is still there.
    auto sent = engine::BindTo(this, [this] {
        // The detail text is not reset here; OnDisable puts the normal line back.
        if (forgetPopupManager) forgetPopupManager->ShowSentUser();
    });
    auto failed = engine::BindTo(this, [this] { ShowLine(detail_text.get(), retry, true); });
    VorlexNetworkManager::Instance()->ForgetUsername(
        email,
        [sent](std::string answer) {
            engine::Debug::Log("rawData: " + answer);
            sent();
            Onboarding::PageFeedback::HideLoading();
        },
        [failed](std::string) {
            failed();
            Onboarding::PageFeedback::HideLoading();
        });
}
