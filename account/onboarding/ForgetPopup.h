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

// The popup with which a parent who cannot sign in has the server mail the
// forgotten user name: the form and a "sent" confirmation view. (A forgotten
// password goes through the login page's own page.)
class ForgetPopupManager : public engine::MonoBehaviour {
public:
    void InitPopupForgetUsername();
    void ShowSentUser();
    // Closes the popup, its form and its confirmation.
    void closePanel();

    engine::Ref<engine::GameObject> panelPopup;
    engine::Ref<engine::GameObject> forgetUser;
    engine::Ref<engine::GameObject> sentPopup;
    engine::Ref<engine::Text> sentUsername;
    std::vector<engine::Ref<engine::Button>> closePopup;

protected:
    void Start() override;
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
