#pragma once
#include "account/onboarding/TweenAlphaPage.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Onboarding {

// The fade page, opened from the login page, that asks the server to mail a
// way to reset the password. Its own button (the background) closes it.
class ForgotPasswordPage : public TweenAlphaPage {
public:
    // Sends the reset request for the input's address.
    void Process();
    void SetRefInput(const std::string& account);

    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> sendBtn;

protected:
    void Start() override;
};

} // namespace Onboarding
