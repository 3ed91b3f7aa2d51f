#include "backend/startup/SplashScreenForGame.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SoundTransition.h"
#include "backend/startup/BundleManager.h"
#include "backend/startup/DevTools.h"
#include "backend/startup/GameConfig.h"
#include "backend/startup/VorlexMaster.h"
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/VideoPlayer.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/core/PerEngine.h"

#include <algorithm>

namespace {

constexpr const char* kNoConnection = "Please check your internet connection.";
// How long a refusal waits for the English table before it shows the built-in text.
constexpr float kTableWaitSeconds = 10.0f;

void ShowSystemDialog(const std::string& message, std::function<void()> onOk) {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly, std::move(onOk),
                       nullptr);
}

// The English texts of the refusals for a first run whose table could not be had.
std::string BuiltInText(const std::string& key) {
    if (key == "message_MaintenanceServer") return "The server is under maintenance. Please come back a little later.";
    if (key == "message_UpdateVersion") return "A new version of the app is ready. Please update it to keep learning.";
    return key;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void SplashScreenForGame::Awake() { RegisterInvoke("ResetInit", [this] { ResetInit(); }); }

void SplashScreenForGame::Start() { StartTask(StartAsync()); }

engine::Task<void> SplashScreenForGame::StartAsync() {
    // Whether master data arrived or not, the start-up goes on.
    co_await VorlexMaster::Init();
    AfterMaster();
}

void SplashScreenForGame::AfterMaster() {
    QuorSafetyAction::SafeInvoke(socialLoginStart);
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    for (const auto& logo : logoScreen)
        if (logo) logo->alpha(0.0f);
    if (!videoPlayer || !videoPlayer->clip()) {
        NextFadeScene();
    } else {
        videoPlayer->loopPointReached.Add(this, [this](engine::VideoPlayer* source) { EndReached(source); });
        videoPlayer->Play();
    }
    OnProgressProcess.Add([](const std::string& text) { engine::Debug::Log(text); });
}

void SplashScreenForGame::EndReached(engine::VideoPlayer* source) {
    if (source) source->gameObject()->SetActive(false);
    NextFadeScene();
}

void SplashScreenForGame::NextFadeScene() {
    if (logoScreen.empty()) {
        isFinish = true;
        Process();
        return;
    }
    engine::Ref<engine::CanvasGroup> logo = logoScreen.front();
    logoScreen.erase(logoScreen.begin());
    if (!logo) {
        NextFadeScene();
        return;
    }
    QuorTweenEctensions::TweenAlpha(
        logo.get(), 0.0f, 1.0f, tween, 0.0f, EasingType::Linear, engine::BindTo(this, [this, logo] {
            // The logo is a second object, which may be gone before the splash.
            if (!logo) return;
            if (auto* transition = logo->gameObject()->GetComponent<LoadingScreen::SoundTransition>())
                if (auto clip = transition->RandomSound())
                    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip);
            QuorTweenEctensions::TweenAlpha(logo.get(), 1.0f, 0.0f, tween, duration, EasingType::Linear,
                                            engine::BindTo(this, [this] { NextFadeScene(); }));
        }));
}

void SplashScreenForGame::Process() {
    if (!isFinish) return;
    if (engine::GameObject* viewer = engine::GameObject::Find(kLogViewerName))
        if (!viewer->GetComponent<DevTools>()) viewer->AddComponent<DevTools>();
    AnalyticsManager::Instance()->OpenApp();
    for (const auto& item : initItems)
        if (item) item->SetActive(true);
    if (bundleLoading) bundleLoading->SetActive(true);

    Progress("Connecting");
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) {
        engine::Debug::LogError("SplashScreenForGame: no VorlexNetworkManager to check the connection");
        return;
    }
    network->IsConnected(engine::BindTo(this, [this](bool connected) { Connected(connected); }));
}

void SplashScreenForGame::Connected(bool connected) {
    if (!connected) {
        Progress("Connect failed");
        ShowSystemDialog(kNoConnection, engine::BindTo(this, [this] { Retry(); }));
        return;
    }
    Progress("Connecting server status");
    VorlexVersions::Instance()->GetServerStatus(engine::BindTo(
        this, [this](ServerStatus status, VorlexVersions::VersionData data) { ServerAnswer(status, data); }));
}

void SplashScreenForGame::ServerAnswer(ServerStatus status, const VorlexVersions::VersionData& data) {
    if (status != ServerStatus::On) {
        StartCoroutine(Refuse("message_MaintenanceServer", engine::BindTo(this, [this] { Retry(); })));
        return;
    }
    if (!Contains(data.version, engine::Application::version())) {
        const std::string store = data.link_download_app;
        // The gate and a passed gate's store link come whether or not the splash is still there;
        // only the retry needs it.
        auto retry = engine::BindTo(this, [this] { Retry(); });
        StartCoroutine(Refuse("message_UpdateVersion", [retry, store] {
            auto afterGate = [retry, store](bool passed) {
                if (passed) engine::Application::OpenURL(store);
                retry();
            };
            if (parentGate) parentGate(true, afterGate);
            else afterGate(false);
        }));
        return;
    }
    StartCoroutine(WaitProcess());
    StartCoroutine(WaitLoadBundle(engine::BindTo(this, [this] { Complete(); })));
    Invoke("ResetInit", kWatchdogSeconds);
}

// The server status comes before the tables: on a first run nothing has translated
// yet, so this first translation makes the localisation service, which only then
// starts downloading the English table. The message waits for that download (for a
// while at most); when it brought no table, the start-up's own English text stands in
// for the key.
engine::IEnumerator SplashScreenForGame::Refuse(std::string key, std::function<void()> onOk) {
    Localization::LocalizationService::Instance();
    const float until = engine::Time::unscaledTime() + kTableWaitSeconds;
    co_await engine::WaitWhile([until] {
        return Localization::LocalizationService::IsDefaultLoading() && engine::Time::unscaledTime() < until;
    });
    std::string message = StringExtension::Translate(key);
    if (message == key) message = BuiltInText(key);
    Progress(message);
    ShowSystemDialog(message, std::move(onOk));
}

// The checks run again from the video's end. A splash without an intro video
// goes straight back to the (by now empty) logo sequence, which repeats them.
void SplashScreenForGame::Retry() {
    if (!videoPlayer || !videoPlayer->clip()) {
        NextFadeScene();
        return;
    }
    videoPlayer->gameObject()->SetActive(true);
    videoPlayer->Play();
}

engine::IEnumerator SplashScreenForGame::WaitProcess() {
    co_await engine::WaitForEndOfFrame{};
    GameConfig::Instance()->Init();
    co_await engine::WaitForEndOfFrame{};
    VorlexVersions::Instance()->CheckDownloadFiles(nullptr, nullptr);
    co_await engine::WaitForEndOfFrame{};
    BundleManager::Instance()->Init(nullptr);
}

engine::IEnumerator SplashScreenForGame::WaitLoadBundle(std::function<void()> callback) {
    Progress("Bundle loading..");
    while (!BundleManager::Instance()->isAvalible()) {
        co_await engine::NextFrame{};
        const auto& [bundle, fraction] = BundleManager::Instance()->progressTack;
        Progress(engine::Format("{0} - {1}%", bundle, engine::Mathf::RoundToInt(fraction * 100.0f)));
    }
    Progress("Prepare localization");
    // A font bundle that cannot be had leaves the texts their own fonts: the start-up goes on.
    co_await engine::WaitUntil([] {
        return Localization::LocalizationService::Instance()->isAvalible() ||
               Localization::LocalizationService::IsFontBundleMissing();
    });
    Progress("Done");
    co_await engine::NextFrame{};
    QuorSafetyAction::SafeInvoke(callback);
}

void SplashScreenForGame::Complete() {
    if (LocalDataPlayer::ParentToken().empty() && !DeviceConfig::Instance()->ChooseLanguageFirst()) {
        Localization::LocalizationService::Instance()->Localization(
            std::string(engine::SystemLanguageName(engine::Application::systemLanguage())));
        DeviceConfig::Instance()->ChooseLanguageFirst(true);
    }
    if (preLoadData && preLoadData()) {
        Progress("initialize data");
        return;
    }
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
        loading->LoadSceneSkipTransition(SceneName::Onboarding);
    else
        engine::Debug::LogError("SplashScreenForGame: no LoadingSceneManager to open onboarding");
}

void SplashScreenForGame::ResetInit() {
    StopAllCoroutines();
    ForceReset();
}

void SplashScreenForGame::ForceReset() {
    ShowSystemDialog(kNoConnection, [] {
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
            loading->LoadScene(LoadingSceneManager::GetCurrentScene(), engine::LoadSceneMode::Single);
    });
}

void SplashScreenForGame::Progress(const std::string& text) { OnProgressProcess.Invoke(text); }

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics splashScreenForGameStatics(SplashScreenForGame::socialLoginStart,
                                                                           SplashScreenForGame::parentGate,
                                                                           SplashScreenForGame::preLoadData);

} // namespace
