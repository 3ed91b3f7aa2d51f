#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstdint>
#include <string>

namespace LiveClass {

// A login screen that opens the live-class scene straight away; with a stored parent token and
// the automatic login chosen, it opens it by itself after three seconds.
class LoginInSceneLiveClass : public engine::MonoBehaviour {
public:
    static inline const std::string autoLoginKey = "auto_login_liveclass";
    static inline const std::string kLiveClassScene = "VorlexLiveClass";
    static constexpr float kAutoLoginSeconds = 3.0f;

    engine::Ref<engine::Toggle> autoLogin;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::InputField> userField;
    engine::Ref<engine::InputField> passField;
    engine::Ref<engine::Button> loginBtn;
    std::int32_t autoLog = 0;

    void OnClickLogin();
    void OnChangeAutoLogin(bool on);
    void Login(const std::string& report);
    void CallbackError(const std::string& report);

protected:
    void Start() override;

private:
    void OnUserChanged(const std::string& text);
    engine::IEnumerator AutoLogin();

    engine::Coroutine autoRoutine_;
};

} // namespace LiveClass
