#pragma once
#include "account/onboarding/PageBehaviour.h"

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class InputField;
class Sprite;
class Text;
} // namespace engine

namespace Onboarding {

class ForgotPasswordPage;

// The login of a known account: user name (fixed when the pre-login page
// chose it) and password.
class LoginPage : public PageBehaviour {
public:
    void Show() override;
    // The message key of the first field rule that fails, "" when both pass.
    std::string ValidateField(std::string& username, std::string& password) const;
    void OnClickLogin();
    void CallBackLogin(const std::string& report);
    void CallbackError(const std::string& report);

    engine::Ref<ForgotPasswordPage> forgotPassword;
    engine::Ref<engine::InputField> accountField;
    engine::Ref<engine::InputField> passwordField;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Button> forgotPassBtn;
    engine::Ref<engine::Button> showPasswordBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Text> warningTxt;
    // The show-password button's picture while masked (0) and while plain (1).
    std::vector<std::shared_ptr<engine::Sprite>> hideSpr;

protected:
    void Start() override;
};

} // namespace Onboarding
