/*
 * Shows the sign-in panel, sends the two fields to BezierToolNetwork and passes the returned token
 * to the control panel. The panel is never deactivated here, only moved off screen and back, so a
 * later sign-in reuses the same listeners. An error is logged and leaves the panel where it is.
 */
#include "activities/tracing/tracing/LoginBezierTool.h"
#include "activities/tracing/tracing/BezierToolNetwork.h"
#include "activities/tracing/tracing/ControlPanel.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr engine::Vector2 kOnScreen{0.0f, 0.0f};
constexpr engine::Vector2 kOffScreen{0.0f, 1000.0f};

} // namespace

void LoginBezierTool::Start() {
    if (loginCanvas) {
        loginCanvas->gameObject()->SetActive(true);
        loginCanvas->anchoredPosition(kOnScreen);
    }
    if (loginBtn) loginBtn->onClick().AddListener([this] { Login(); });
    if (userField)
        userField->onValueChanged().AddListener([this](const std::string& text) {
            std::string compact = text;
            // Takes an unsigned char because isspace is undefined for negative values. "an na "
            // becomes "anna", written back without notifying so this listener does not call
            // itself.
            std::erase_if(compact, [](unsigned char c) { return std::isspace(c) != 0; });
            if (compact != text) userField->SetTextWithoutNotify(compact);
        });
}

void LoginBezierTool::Login() {
    BezierToolNetwork::Login(
        userField ? userField->text() : "", passField ? passField->text() : "",
        [this](std::string token) { CallBackLogin(token); }, [this](std::string text) { CallbackError(text); });
}

void LoginBezierTool::CallBackLogin(const std::string& token) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    if (loginCanvas) loginCanvas->anchoredPosition(kOffScreen);
    if (!control) return;
    control->token = token;
    // The editor is built once; a later sign-in only replaces the token and updates the tools.
    if (isAlreadyInit) return control->UpdateToolsFromServer(nullptr);
    isAlreadyInit = true;
    control->InitBezier();
}

void LoginBezierTool::CallbackError(const std::string& text) { engine::Debug::LogError("report " + text); }

void LoginBezierTool::GoToLogin(const std::string&) {
    if (loginCanvas) loginCanvas->anchoredPosition(kOnScreen);
}
