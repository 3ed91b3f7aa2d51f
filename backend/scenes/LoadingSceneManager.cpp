/*
 * Carries a scene switch from request to finished load. LoadScene checks the target, prepares the
 * canvas and starts LoadRoutine, which waits for the fade, cleans up, loads and then clears the
 * loading state. Meanwhile Update moves the bar, and Hide either acts at once or queues its
 * callback for the end of the routine. The members isLoading_, operation, cnt and callback tie
 * these steps together, so the order in which they are set and cleared matters.
 */
#include "backend/scenes/LoadingSceneManager.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/SceneNotAvailable.h"
#include "backend/startup/BundleManager.h"
#include "backend/startup/VidplayContoller.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <utility>

SceneName LoadingSceneManager::GetCurrentScene() {
    return QuorFunction::ToEnum<SceneName>(engine::SceneManager::GetActiveScene().name());
}

void LoadingSceneManager::Awake() {
    if (instance) return;
    instance = this;
    // The load routine runs across the switch, so the manager outlives the old scene.
    engine::Object::DontDestroyOnLoad(gameObject());
}

bool LoadingSceneManager::LoadScene(SceneName scene, engine::LoadSceneMode mode, const std::string& displayTitle) {
    engine::Debug::Log("LoadScene:" + engine::EnumName(scene));
    // SpeechLabChinese has no scene of its own; it runs in the SpeechLab scene, so that one is
    // looked up.
    if (!SceneNotAvailable::IsBuilt(scene == SceneName::SpeechLabChinese ? SceneName::SpeechLab : scene)) {
        SceneNotAvailable::Handle(engine::EnumName(scene));
        return false;
    }
    std::shared_ptr<engine::AsyncOperation> abandoned;
    if (isLoading_) {
        engine::Debug::LogWarning("!!!!!!!Fail wait loading!!!!!!!!");
        // The old routine stops before its operation is taken over, so it cannot go on to clear
        // the state of the new load. Callbacks queued by Hide stay queued and run after the new
        // load.
        StopAllCoroutines();
        // A held load would keep every later load of the engine waiting
        // behind it, so the abandoned one is let through; the new routine
        // waits for it before starting its own.
        abandoned = std::exchange(operation, nullptr);
        if (abandoned) abandoned->allowSceneActivation(true);
    }
    // The canvas is made on the first switch and then reused, as it survives scene changes.
    if (!graphicLoading && canvasLoadingScene) {
        engine::GameObject* canvas = engine::Object::Instantiate(canvasLoadingScene);
        if (canvas) graphicLoading = canvas->GetComponentInChildren<LoadingScreen::GraphicLoading>(true);
    }
    loadSceneMode = mode;
    // Set before the listeners and the routine run, so that a Hide called from now on is queued
    // instead of taking the canvas away.
    isLoading_ = true;
    cnt = 0.0f;

    // Title and icon are chosen apart because the learning path keeps one icon under three
    // possible titles.
    std::string titleKey;
    std::string iconName;
    if (scene == SceneName::SpeechLabChinese) {
        _scene = SceneName::SpeechLab;
        titleKey = iconName = engine::EnumName(_scene);
    } else if (scene == SceneName::newLearningPath) {
        _scene = scene;
        iconName = engine::EnumName(scene);
        // No player record yet means the learning path, so none is created for asking.
        if (PlayerDataManager::IsLive() &&
            PlayerDataManager::Instance()->unitInfoType == ActivityUnitInfoType::PLAYGROUND)
            titleKey = "PLAYGROUND";
        else if (isHomeRedirect && isHomeRedirect())
            titleKey = "HOME_CELL";
        else
            titleKey = iconName;
    } else {
        _scene = scene;
        titleKey = iconName = engine::EnumName(scene);
    }
    const std::string title = displayTitle.empty() ? StringExtension::Translate(titleKey, true) : displayTitle;

    if (graphicLoading) {
        graphicLoading->ShowLoadingVisuals(title);
        // The speed is the inverse of the fade time: with the default 0.5 s it is 2, so one second
        // of animation plays within the fade.
        graphicLoading->SetSpeedAnimation(1.0f / fadeDuration);
        graphicLoading->SetIconScene(iconName);
    }
    engine::Canvas::ForceUpdateCanvases();
    if (OnStartLoadScene.Count() > 0) OnStartLoadScene.Invoke();
    // The name comes from _scene, not from the argument, so SpeechLabChinese loads SpeechLab.
    StartCoroutine(LoadRoutine(engine::EnumName(_scene), std::move(abandoned)));
    return true;
}

void LoadingSceneManager::LoadScene(SceneName scene, const std::string& title, const std::string& iconUri) {
    // The first call already shows the translated title and built-in icon; the lines below replace
    // them while the routine is still in its fade wait. A refused scene or a missing canvas ends
    // here.
    if (!LoadScene(scene, engine::LoadSceneMode::Single, {}) || !graphicLoading) return;
    graphicLoading->ShowLoadingVisuals(title);
    graphicLoading->LoadIconScene(iconUri);
}

void LoadingSceneManager::LoadSceneSkipTransition(SceneName scene) {
    if (!SceneNotAvailable::IsBuilt(scene)) {
        SceneNotAvailable::Handle(engine::EnumName(scene));
        return;
    }
    HelpFunction();
    engine::SceneManager::LoadScene(engine::EnumName(scene), engine::LoadSceneMode::Single);
}

engine::IEnumerator LoadingSceneManager::LoadRoutine(std::string sceneName,
                                                     std::shared_ptr<engine::AsyncOperation> previous) {
    // Read before any wait, because an additive load needs the name of the old scene in order to
    // unload it at the end.
    const std::string previousScene = engine::SceneManager::GetActiveScene().name();
    // Gives the canvas time to cover the screen before the clean-up takes away what the old scene
    // shows.
    co_await engine::WaitForSeconds(fadeDuration);
    // Named before the await: GCC 12 destroys a capturing lambda written inside a co_await
    // expression twice, which would drop a count of the operation.
    const auto previousDone = [previous] { return previous->isDone(); };
    if (previous && !previous->isDone()) co_await engine::WaitUntil(previousDone);

    HelpFunction();
    if (graphicLoading) graphicLoading->Display(true);
    operation = engine::SceneManager::LoadSceneAsync(sceneName, loadSceneMode);
    if (operation) {
        operation->priority(loadThreadPriority);
        // Holds the new scene back until the minimum time has passed; an additive load is not held
        // and is waited for until it is done.
        if (loadSceneMode == engine::LoadSceneMode::Single) operation->allowSceneActivation(false);
        while (!DoneLoading()) co_await engine::NextFrame{};
        while (cnt < waitOnLoadEnd) co_await engine::NextFrame{};
        if (graphicLoading) graphicLoading->CompletionVisuals();
        if (loadSceneMode == engine::LoadSceneMode::Additive)
            engine::SceneManager::UnloadSceneAsync(previousScene);
        else
            operation->allowSceneActivation(true);
    }
    // A scene the build lacks has been reported by the engine; the switch ends
    // here so that the loading state does not stay set for ever.
    isLoading_ = false;
    operation = nullptr;
    // A queued callback means that Hide was asked for during the load. isLoading_ has to be false
    // by now, or Hide would queue again instead of hiding.
    if (callback) Hide();
}

bool LoadingSceneManager::DoneLoading() const {
    if (!operation) return true;
    if (loadSceneMode == engine::LoadSceneMode::Additive) return operation->isDone();
    // A held load does not complete until it is let through, so waiting for isDone here would
    // never end; 0.9 counts as loaded.
    return operation->progress() >= 0.9f;
}

void LoadingSceneManager::Update() {
    // During the fade there is no operation yet, so cnt measures only the time since the load
    // itself began.
    if (!operation || !isLoading_) return;
    cnt += engine::Time::deltaTime();
    if (graphicLoading)
        graphicLoading->UIProgress((std::clamp(cnt / waitOnLoadEnd, 0.0f, 1.0f) + operation->progress()) * 0.5f);
}

void LoadingSceneManager::Hide(std::function<void()> onHidden) {
    if (isLoading_) {
        engine::Debug::Log("Wait LoadingScreen Hide :AddListener callback");
        // The mere presence of callback makes LoadRoutine call Hide at the end, so a Hide without
        // a function also takes effect after the load.
        if (!callback) callback.emplace();
        callback->Add([onHidden] { QuorSafetyAction::SafeInvoke(onHidden); });
        return;
    }
    engine::Debug::Log("Already Scene");
    if (graphicLoading) graphicLoading->HideLoadingVisuals();
    // Runs as soon as hiding has been started; with an animator the canvas may still be playing
    // its hide animation.
    QuorSafetyAction::SafeInvoke(onHidden);
    if (callback) {
        // The queue is moved out and cleared before it is run, so a listener that starts another
        // load and calls Hide fills a fresh queue rather than the one being invoked.
        engine::Event<> queued = std::move(*callback);
        callback.reset();
        queued.Invoke();
    }
}

// Runs while the old scene is still active. The video, sound, back button and pause objects may be
// absent, whereas the download and bundle managers are used without a check and must exist.
void LoadingSceneManager::HelpFunction() {
    if (auto* video = VidplayContoller::Instance()) video->CloseVideo();
    if (auto* sound = SoundManager::Instance()) sound->StopAll();
    DownloadFuntion::Instance()->RemoveAssetAll();
    if (auto* back = UniversalBack::Instance()) back->HideButton();
    if (auto* pause = UniversalPause::Instance()) pause->Dispose();
    BundleManager::Instance()->Dispose();
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics loadingSceneManagerStatics(LoadingSceneManager::isHomeRedirect);
// A new engine starts with no listener of the previous engine's objects.
[[maybe_unused]] const bool listenersRegistered =
    engine::ResetPerEngine("OnStartLoadScene", [] { LoadingSceneManager::OnStartLoadScene.RemoveAll(); });

} // namespace
