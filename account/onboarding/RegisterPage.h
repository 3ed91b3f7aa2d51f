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
class Toggle;
} // namespace engine

namespace Onboarding {

// The registration of a new account. Registering needs the terms and the
// privacy policy accepted.
class RegisterPage : public PageBehaviour {
public:
    void Show() override;
    // The register button: checks the fields, then registers.
    void OnConfirmEdit();
    void CallBack(const std::string& report);
    void CallbackError(const std::string& report);

    engine::Ref<engine::InputField> accountField;
    engine::Ref<engine::InputField> passwordField;
    engine::Ref<engine::InputField> confirmPasswordField;
    engine::Ref<engine::Button> registerbtn;
    engine::Ref<engine::Text> warningTxt;
    engine::Ref<engine::Button> showPasswordBtn;
    engine::Ref<engine::Button> showConfirmPasswordBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Toggle> termPrivacyToggle;
    // The show-password buttons' picture while masked (0) and while plain (1).
    std::vector<std::shared_ptr<engine::Sprite>> hideSpr;

protected:
    void Start() override;

private:
    // The message key of the first field rule that fails, "" when all pass.
    std::string FirstFailedRule() const;
};

} // namespace Onboarding
