/*
 * Holds the application's state in one in-memory record that the getters read and the setters
 * overwrite, so no value here is asked of the device. Quitting takes two steps: Quit only records
 * the request, and MarkQuitting later raises the event. The registration at the end hands Reset to
 * EngineServices.
 */
#include "engine/app/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"

namespace engine {
namespace {

// The initializers are the launch state itself, since Reset assigns a freshly made record. A new
// field needs its launch value here and nothing more in Reset.
struct ApplicationState {
    std::string persistentDataPath;
    std::string version;
    std::string identifier;
    std::string productName;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage systemLanguage = SystemLanguage::English;
    bool runInBackground = false;
    int targetFrameRate = -1;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedURLs;
    std::string absoluteURL;
    bool quitRequested = false;
    bool isQuitting = false;
};

// The record is made on first use, so it is ready even when another file's static initializer
// calls in early.
ApplicationState& SharedApplication() {
    static ApplicationState state;
    return state;
}

} // namespace

// The text getters return references into the shared record: a caller that keeps one sees later
// changes, including Reset, and must copy the text to hold on to an old value.
const std::string& Application::persistentDataPath() { return SharedApplication().persistentDataPath; }
void Application::persistentDataPath(std::string path) { SharedApplication().persistentDataPath = std::move(path); }
const std::string& Application::version() { return SharedApplication().version; }
void Application::version(std::string value) { SharedApplication().version = std::move(value); }
const std::string& Application::identifier() { return SharedApplication().identifier; }
void Application::identifier(std::string value) { SharedApplication().identifier = std::move(value); }
const std::string& Application::productName() { return SharedApplication().productName; }
void Application::productName(std::string value) { SharedApplication().productName = std::move(value); }

RuntimePlatform Application::platform() { return SharedApplication().platform; }
void Application::platform(RuntimePlatform value) { SharedApplication().platform = value; }

bool Application::isEditor() {
    auto p = SharedApplication().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    auto p = SharedApplication().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() { return SharedApplication().systemLanguage; }
void Application::systemLanguage(SystemLanguage value) { SharedApplication().systemLanguage = value; }
bool Application::runInBackground() { return SharedApplication().runInBackground; }
void Application::runInBackground(bool value) { SharedApplication().runInBackground = value; }
int Application::targetFrameRate() { return SharedApplication().targetFrameRate; }
void Application::targetFrameRate(int value) { SharedApplication().targetFrameRate = value; }
NetworkReachability Application::internetReachability() { return SharedApplication().internetReachability; }
void Application::internetReachability(NetworkReachability value) { SharedApplication().internetReachability = value; }

void Application::OpenURL(const std::string& url) {
    Debug::Log("Application.OpenURL: " + url);
    // Links are kept in the order they were opened, repeats included, until Reset.
    SharedApplication().openedURLs.push_back(url);
}

const std::vector<std::string>& Application::openedURLs() { return SharedApplication().openedURLs; }

const std::string& Application::absoluteURL() { return SharedApplication().absoluteURL; }
void Application::absoluteURL(std::string url) { SharedApplication().absoluteURL = std::move(url); }

void Application::ActivateDeepLink(const std::string& url) {
    // Stored before the event is raised, so a listener that reads absoluteURL already finds the
    // new link.
    SharedApplication().absoluteURL = url;
    deepLinkActivated.Invoke(url);
}

void Application::Quit() { SharedApplication().quitRequested = true; }
bool Application::quitRequested() { return SharedApplication().quitRequested; }

void Application::MarkQuitting() {
    // The flag is set before the event goes out, so a listener that calls MarkQuitting again
    // returns here and does not raise quitting a second time.
    if (SharedApplication().isQuitting) return;
    SharedApplication().isQuitting = true;
    quitting.Invoke();
}

bool Application::isQuitting() { return SharedApplication().isQuitting; }

void Application::Reset() {
    SharedApplication() = ApplicationState{};
    // The events are static members outside the record, so replacing the record does not touch
    // them and their listeners must be removed separately.
    deepLinkActivated.RemoveAll();
    quitting.RemoveAll();
}


namespace {

// The constant exists for its initializer, which registers the service during static
// initialization; its value is not read.
[[maybe_unused]] const bool applicationRegistered =
    EngineServices::Register({.name = "Application", .order = 10, .reset = &Application::Reset});

} // namespace

} // namespace engine
