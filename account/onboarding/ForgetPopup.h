#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

// The popup with which a parent who cannot sign in has the server mail a way
// to reset the password or the forgotten user name: the two forms and a
// "sent" confirmation view. A scene may hold only the user-name form (the
// onboarding scene resets passwords on a page of its own).
class ForgetPopupManager : public engine::MonoBehaviour {
public:
    void InitPopupForgetPassword();
    void InitPopupForgetUsername();
    // The confirmation view, with the text of the form that sent only.
    void ShowSentPass();
    void ShowSentUser();
    // Closes the popup, its forms and its confirmation.
    void closePanel();

    engine::Ref<engine::GameObject> panelPopup;
    engine::Ref<engine::GameObject> forgetPass;
    engine::Ref<engine::GameObject> forgetUser;
    engine::Ref<engine::GameObject> sentPopup;
    engine::Ref<engine::Text> sentPassword;
    engine::Ref<engine::Text> sentUsername;
    std::vector<engine::Ref<engine::Button>> closePopup;

protected:
    void Start() override;

private:
    void ShowSent(engine::Text* sentText);
};

// The password form: has the server mail reset instructions to the address
// typed.
class ForgetPassword : public engine::MonoBehaviour {
public:
    void SendForgotPass();

    engine::Ref<ForgetPopupManager> forgetPopupManager;
    engine::Ref<engine::InputField> email_Input;
    engine::Ref<engine::Button> sentButtonPassword;
    engine::Ref<engine::Text> title_text;
    std::string normal = "ForgotPass_SendPassEmail";
    std::string retry = "ForgotPass_Invalid user and email";

protected:
    void Start() override;
    // A closed form opens again empty, with its normal title.
    void OnDisable() override;
};

// The user-name form: mails the account's user name to the address typed.
class ForgetUsername : public engine::MonoBehaviour {
public:
    void SendForgotUser();

    engine::Ref<ForgetPopupManager> forgetPopupManager;
    engine::Ref<engine::InputField> email_text;
    engine::Ref<engine::Button> sentButtonUser;
    engine::Ref<engine::Text> detail_text;
    std::string normal = "ForgotUser_Sent to email";
    std::string retry = "ForgotUser_Invalid email";

protected:
    void Start() override;
    void OnEnable() override;
    // A closed form opens again empty, with its normal text.
    void OnDisable() override;
};
