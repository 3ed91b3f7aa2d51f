#include "account/onboarding/ForgotPasswordPage.h"

#include "account/onboarding/PageFeedback.h"
#include "backend/net/VorlexNetworkManager.h"
#include "foundation/utility/QuorFunction.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Onboarding {

void ForgotPasswordPage::Start() {
    OnClick(QuorFunction::GetComponentExtensions<engine::Button>(gameObject(), true), [this] { Hide(); });
    OnClick(sendBtn.get(), [this] { Process(); });
}

void ForgotPasswordPage::SetRefInput(const std::string& account) {
    if (input) input->text(account);
}

void ForgotPasswordPage::Process() {
    PageFeedback::ShowLoading();
    engine::Ref<ForgotPasswordPage> self(this);
    VorlexNetworkManager::Instance()->ForgetPassword(
        input ? input->text() : std::string(),
        [self](std::string answer) {
            PageFeedback::HideLoading();
            engine::Debug::Log("rawData: " + answer);
            PageFeedback::ShowMessage(VorlexDialog::Type::Success, "ForgotPass_SendPassEmail", [self] {
                if (self) self->Hide();
            });
        },
        [](std::string error) {
            PageFeedback::HideLoading();
            engine::Debug::Log("!" + error);
            PageFeedback::ShowMessage(VorlexDialog::Type::Fail, "ForgotPass_Invalid user and email");
        });
}

} // namespace Onboarding
