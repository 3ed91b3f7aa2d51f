/*
 * Signs the parent in through VorlexNetworkManager, or skips that request when a parent token and
 * a stored choice allow an automatic login. Both ways end in Login, which stores the choice if the
 * toggle is on and loads the scene. Unticking the toggle during the wait stops the coroutine and
 * stores 0.
 */
#include "liveclass/login/LoginInSceneLiveClass.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace LiveClass {

void LoginInSceneLiveClass::Start() {
    if (loginBtn) loginBtn->onClick().AddListener(engine::BindTo(this, [this] { OnClickLogin(); }));
    if (userField)
        userField->onValueChanged().AddListener(
            engine::BindTo(this, [this](const std::string& text) { OnUserChanged(text); }));
    if (autoLogin)
        autoLogin->onValueChanged.AddListener(engine::BindTo(this, [this](bool on) { OnChangeAutoLogin(on); }));
    // Runs after the listeners are added. Ticking the toggle may then call
    // OnChangeAutoLogin(true), which returns at once and leaves the stored choice alone.
    if (engine::PlayerPrefs::HasKey(autoLoginKey)) {
        autoLog = engine::PlayerPrefs::GetInt(autoLoginKey);
        if (autoLog == 1 && autoLogin) autoLogin->isOn(true);
    }
    if (!LocalDataPlayer::ParentToken().empty() && autoLog == 1) {
        if (titleTxt) {
            titleTxt->color(engine::Color::green());
            titleTxt->text(" Auto Login In 3 Sec");
        }
        engine::Debug::Log("Auto Account Login");
        autoRoutine_ = StartCoroutine(AutoLogin());
    }
}

engine::IEnumerator LoginInSceneLiveClass::AutoLogin() {
    co_await engine::WaitForSeconds(kAutoLoginSeconds);
    // The toggle is tested again after the wait, and without one the automatic login does not go
    // on. The report is empty because no request was made.
    if (autoLogin && autoLogin->isOn()) Login("");
}

// Spaces never reach the user name.
void LoginInSceneLiveClass::OnUserChanged(const std::string& text) {
    if (text.find(' ') == std::string::npos) return;
    std::string cleaned = text;
    cleaned.erase(std::remove(cleaned.begin(), cleaned.end(), ' '), cleaned.end());
    // userField needs no test, as this listener is added only when the field exists. Writing
    // without notifying keeps the handler from calling itself; "an na" becomes "anna".
    userField->SetTextWithoutNotify(cleaned);
}

void LoginInSceneLiveClass::OnClickLogin() {
    VorlexNetworkManager::Instance()->Login(
        userField ? userField->text() : std::string(), passField ? passField->text() : std::string(),
        engine::BindTo(this, [this](std::string report) { Login(report); }),
        engine::BindTo(this, [this](std::string report) { CallbackError(report); }));
}

void LoginInSceneLiveClass::OnChangeAutoLogin(bool on) {
    if (on) return;
    if (titleTxt) {
        titleTxt->color(engine::Color::black());
        titleTxt->text("Login Live Class");
    }
    if (autoRoutine_) StopCoroutine(autoRoutine_);
    // Reset so that a later untick does not stop the same coroutine twice.
    autoRoutine_ = {};
    engine::PlayerPrefs::SetInt(autoLoginKey, 0);
    engine::PlayerPrefs::Save();
}

void LoginInSceneLiveClass::Login(const std::string& report) {
    (void)report;
    engine::Debug::Log("Login");
    // Only the ticked state is stored here; storing 0 is left to OnChangeAutoLogin.
    if (autoLogin && autoLogin->isOn()) {
        engine::PlayerPrefs::SetInt(autoLoginKey, 1);
        engine::PlayerPrefs::Save();
    }
    engine::SceneManager::LoadScene(kLiveClassScene);
}

void LoginInSceneLiveClass::CallbackError(const std::string& report) {
    // The scene stays open with the report as its title, so the parent can try again.
    if (titleTxt) {
        titleTxt->color(engine::Color::red());
        titleTxt->text(report);
    }
    engine::Debug::LogError("report " + report);
}

} // namespace LiveClass
