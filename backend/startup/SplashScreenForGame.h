#pragma once
#include "backend/startup/VorlexVersions.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class VideoPlayer;
} // namespace engine

// The controller of the splash scene: it runs the whole start-up. It fetches
// the master configuration, starts the social login, plays the intro video
// and the brand logos, then checks the connection, the server status and the
// app version, prepares the remote configuration, resource files, bundles and
// tables side by side, picks the language on a first run and leaves for the
// home scene or onboarding. A watchdog reloads the splash when the
// preparation has not left the scene 30 s after the version check.
class SplashScreenForGame : public engine::MonoBehaviour {
public:
    // Receives every progress text (literal English texts).
    using MyEvent = engine::Event<const std::string&>;

    // Seconds after the version check until the watchdog fires.
    static constexpr float kWatchdogSeconds = 30.0f;
    // The name of the in-app log viewer's object; the splash puts the
    // developer overlay on it when the scene holds one.
    static constexpr const char* kLogViewerName = "LogViewer";

    // What the start-up calls in the account subsystem, which fills them in:
    // the social-login start, the parent gate (immediate, callback) and the
    // hand-over to the home scene. Unset, the social login is skipped, the
    // gate refuses and the device counts as not signed in.
    static inline std::function<void()> socialLoginStart;
    static inline std::function<void(bool, std::function<void(bool)>)> parentGate;
    static inline std::function<bool()> preLoadData;

    engine::Ref<engine::GameObject> bundleLoading;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::vector<engine::Ref<engine::CanvasGroup>> logoScreen;
    float duration = 2.0f;
    float tween = 1.0f;
    bool isFinish = false;
    std::vector<engine::Ref<engine::GameObject>> initItems;
    MyEvent OnProgressProcess;

    // Shows the next logo, or starts the checks when none is left.
    void NextFadeScene();
    // The intro video has ended.
    void EndReached(engine::VideoPlayer* source);
    // The checks, from the app-open event to the connectivity check.
    void Process();
    engine::IEnumerator WaitProcess();
    engine::IEnumerator WaitLoadBundle(std::function<void()> callback);
    // The watchdog: stops the preparation and offers a reload.
    void ResetInit();
    // The connection dialog whose OK reloads the current scene.
    static void ForceReset();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<void> StartAsync();
    void AfterMaster();
    void Progress(const std::string& text);
    void Connected(bool connected);
    void ServerAnswer(ServerStatus status, const VorlexVersions::VersionData& data);
    // Shows a translated message in a System dialog with one OK button, once the
    // localisation table has come (see the source).
    engine::IEnumerator Refuse(std::string key, std::function<void()> onOk);
    void Retry();
    void Complete();
};
