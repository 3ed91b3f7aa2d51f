#include "engine/app/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"

namespace engine {
namespace {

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

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

} // namespace

const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::persistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
const std::string& Application::version() { return State().version; }
void Application::version(std::string value) { State().version = std::move(value); }
const std::string& Application::identifier() { return State().identifier; }
void Application::identifier(std::string value) { State().identifier = std::move(value); }
const std::string& Application::productName() { return State().productName; }
void Application::productName(std::string value) { State().productName = std::move(value); }

RuntimePlatform Application::platform() { return State().platform; }
void Application::platform(RuntimePlatform value) { State().platform = value; }

bool Application::isEditor() {
    auto p = State().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    auto p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() { return State().systemLanguage; }
void Application::systemLanguage(SystemLanguage value) { State().systemLanguage = value; }
bool Application::runInBackground() { return State().runInBackground; }
void Application::runInBackground(bool value) { State().runInBackground = value; }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::targetFrameRate(int value) { State().targetFrameRate = value; }
NetworkReachability Application::internetReachability() { return State().internetReachability; }
void Application::internetReachability(NetworkReachability value) { State().internetReachability = value; }

void Application::OpenURL(const std::string& url) {
    Debug::Log("Application.OpenURL: " + url);
    State().openedURLs.push_back(url);
}

const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }

const std::string& Application::absoluteURL() { return State().absoluteURL; }
void Application::absoluteURL(std::string url) { State().absoluteURL = std::move(url); }

void Application::ActivateDeepLink(const std::string& url) {
    State().absoluteURL = url;
    deepLinkActivated.Invoke(url);
}

void Application::Quit() { State().quitRequested = true; }
bool Application::quitRequested() { return State().quitRequested; }

void Application::MarkQuitting() {
    if (State().isQuitting) return;
    State().isQuitting = true;
    quitting.Invoke();
}

bool Application::isQuitting() { return State().isQuitting; }

void Application::Reset() {
    State() = ApplicationState{};
    deepLinkActivated.RemoveAll();
    quitting.RemoveAll();
}


namespace {

[[maybe_unused]] const bool registered = EngineServices::Register(
    {.name = "Application", .order = 10, .reset = &Application::Reset});

} // namespace

} // namespace engine
