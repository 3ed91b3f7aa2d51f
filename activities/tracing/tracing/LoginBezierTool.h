#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class InputField;
class RectTransform;
} // namespace engine
class ControlPanel;

// The blueprint editor's sign-in panel. A signed-in author's token serves the
// editor's own requests; the family's stored session is left untouched.
class LoginBezierTool : public Singleton<LoginBezierTool> {
public:
    engine::Ref<engine::RectTransform> loginCanvas;
    engine::Ref<ControlPanel> control;
    engine::Ref<engine::InputField> userField;
    engine::Ref<engine::InputField> passField;
    engine::Ref<engine::Button> loginBtn;
    bool isAlreadyInit = false;

    void Login();
    void CallBackLogin(const std::string& token);
    void CallbackError(const std::string& text);
    // Brings the sign-in panel back on screen.
    void GoToLogin(const std::string& text);

protected:
    void Start() override;
};
