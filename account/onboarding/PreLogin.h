#pragma once
#include "account/onboarding/PageBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/json/JsonMapping.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace Onboarding {

// The page where a parent enters a user name or e-mail address; the server's
// answer on that account decides between the login and the registration
// page. Reaching it signs the device out.
class PreLogin : public PageBehaviour {
public:
    // The server's answer on an account name.
    struct MapCheck {
        bool isExist = false;
        std::string message;
    };

    void Show() override;
    void CheckAccount();
    void CallbackCheckUser(const std::string& report);
    void LoginWithFacebook();
    // A social login that succeeded: the account is stored by then.
    void CallBackLogin(const std::string& report);
    void CallbackError(const std::string& report);
    // A second sign-in provider is not offered; its button stays hidden.
    void LoginWithApple() {}

    // The account last submitted here; the login, registration and
    // forgotten-password pages fill their account fields from it.
    static inline std::string Account;

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Button> facebookBtn;
    engine::Ref<engine::Button> appleBtn;
    engine::Ref<engine::Text> warningTxt;
    engine::Ref<engine::Text> orText;
    engine::Ref<engine::GameObject> qrScean;

protected:
    void Start() override;

private:
    void OnAccountChanged(const std::string& text);
    void OnAccountEdited(const std::string& text);
};

ENGINE_JSON(PreLogin::MapCheck, isExist, message)

} // namespace Onboarding
