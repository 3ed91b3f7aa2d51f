#pragma once
#include "engine/app/SystemLanguage.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {

// The platform the app runs on, with the engine's values.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The running application: its identity, data folder, device settings, links and
// quitting. Setters that the real platform does not offer (version, platform,
// language, reachability, launch link) are for the app's runner and for tests.
// Main thread only; Reset() restores the launch state (a fresh engine calls it).
class Application {
public:
    // The folder for the app's own files; empty until the runner sets it.
    static const std::string& persistentDataPath();
    static void persistentDataPath(std::string path);
    static const std::string& version();
    static void version(std::string value);
    static const std::string& identifier();
    static void identifier(std::string value);
    static const std::string& productName();
    static void productName(std::string value);

    // Android unless set otherwise.
    static RuntimePlatform platform();
    static void platform(RuntimePlatform value);
    // True on the editor platforms only.
    static bool isEditor();
    // True on Android and iPhone.
    static bool isMobilePlatform();
    static bool isPlaying() { return true; }

    // English unless set otherwise.
    static SystemLanguage systemLanguage();
    static void systemLanguage(SystemLanguage value);
    static bool runInBackground();
    static void runInBackground(bool value);
    // -1 (the platform's default rate) at launch.
    static int targetFrameRate();
    static void targetFrameRate(int value);
    // Reachable via the local network unless set otherwise.
    static NetworkReachability internetReachability();
    static void internetReachability(NetworkReachability value);

    // Opening a link hands it to the system: here it is logged and recorded.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();

    // The link the app was launched or last activated with; empty when none.
    static const std::string& absoluteURL();
    static void absoluteURL(std::string url);
    // An app link arriving while the app runs: sets absoluteURL, then raises deepLinkActivated.
    static void ActivateDeepLink(const std::string& url);
    static inline Event<const std::string&> deepLinkActivated;

    // Asks the app to quit; the frame loop then calls MarkQuitting.
    static void Quit();
    static bool quitRequested();
    // Sets isQuitting and raises quitting, once.
    static void MarkQuitting();
    static bool isQuitting();
    static inline Event<> quitting;

    // Restores every value to its launch state and drops the events' listeners.
    static void Reset();
};

} // namespace engine
