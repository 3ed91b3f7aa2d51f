#pragma once
#include "account/welcome/PageBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

class ForgetPopupManager;

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace newUI::Welcome {

// What the login and register pages share: the support link behind the
// parent gate, the social login, the back button to the landing page and a
// user-name field that never keeps a space.
class SignInPage : public PageBehaviour {
public:
    virtual void CallBackLogin(const std::string& reply) = 0;
    // Hides the overlay and shows the server's report in the Fail dialog.
    void CallbackError(const std::string& report);

    engine::Ref<engine::InputField> userField;
    engine::Ref<engine::InputField> passField;
    engine::Ref<engine::Button> facebookBtn;
    engine::Ref<engine::Button> appleBtn;
    engine::Ref<engine::Button> contactBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Text> warningUser;
    engine::Ref<engine::Text> warningPass;

protected:
    void Start() override;
    // The message key of the first field rule the user name and password
    // fail, "" when both pass.
    std::string ValidateField(const std::string& username, const std::string& password) const;
    // The field's text in the font of type A and a click sound on selecting it.
    void WireField(engine::InputField* field);
};

// Signs a parent in with user name and password or the social login.
class LoginPage : public SignInPage {
public:
    void TweenShow(bool direction) override;
    void OnClickLogin();
    // Hides the overlay and the page, then lets the manager route on.
    void CallBackLogin(const std::string& reply) override;
    // The forgotten-details label in the current language.
    void OnChangeLocalization();

    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Button> forgetPassBtn;
    engine::Ref<engine::Button> forgetUserBtn;
    engine::Ref<engine::GameObject> coverVideo;
    engine::Ref<ForgetPopupManager> forgetPopupManager;
    engine::Ref<engine::Text> forgetText;

protected:
    void Start() override;
};

// Opens a new parent account.
class RegisterPage : public SignInPage {
public:
    static constexpr const char* PATTERN_MINMAXCHAR = ".{4,}";

    void TweenShow(bool direction) override;
    void OnConfirmEdit();
    // Asks for the account's policy state: a current one routes on, a new or
    // updated one opens the terms panel, which routes on once accepted.
    void RegisterSuccess(const std::string& reply);
    void CallBackLogin(const std::string& reply) override { RegisterSuccess(reply); }

    engine::Ref<engine::InputField> emailField;
    engine::Ref<engine::Button> registerbtn;
    engine::Ref<engine::Button> mergeAccount;
    engine::Ref<engine::Text> warningEmail;

protected:
    void Start() override;

private:
    void ShowRuleWarning(engine::Text* warning, bool passes, const std::string& key);
};

} // namespace newUI::Welcome
