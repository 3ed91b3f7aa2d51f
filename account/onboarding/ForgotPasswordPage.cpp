/*
 * Requests a password reset for the typed address and reports the outcome in a message. Process
 * puts up the loading cover, and whichever callback arrives takes it down before showing its
 * message. Only the success message carries an action, the bound Hide.
 */
#include "account/onboarding/ForgotPasswordPage.h"

#include "account/onboarding/PageFeedback.h"
#include "backend/net/VorlexNetworkManager.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Onboarding {

void ForgotPasswordPage::Start() {
    OnClick(QuorFunction::GetComponentExtensions<engine::Button>(gameObject(), true), [this] { Hide(); });
    OnClick(sendBtn.get(), [this] { Process(); });
}

// Fills the address in from outside, replacing whatever the input held; Process reads the input
// only when it runs, so later edits count.
void ForgotPasswordPage::SetRefInput(const std::string& account) {
    if (input) input->text(account);
}

void ForgotPasswordPage::Process() {
    PageFeedback::ShowLoading();
    // The answer is shown whether or not the page is still there; its OK closes a page that is.
    auto close = engine::BindTo(this, [this] { Hide(); });
    VorlexNetworkManager::Instance()->ForgetPassword(
        input ? input->text() : std::string(),
        [close](std::string answer) {
            PageFeedback::HideLoading();
            engine::Debug::Log("rawData: " + answer);
            PageFeedback::ShowMessage(VorlexDialog::Type::Success, "ForgotPass_SendPassEmail", close);
        },
        [](std::string error) {
            PageFeedback::HideLoading();
            engine::Debug::Log("!" + error);
            // No action is passed, so the page stays open with its address in place for another
            // try.
            PageFeedback::ShowMessage(VorlexDialog::Type::Fail, "ForgotPass_Invalid user and email");
        });
}

} // namespace Onboarding
