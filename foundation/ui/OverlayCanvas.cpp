#include "foundation/ui/OverlayCanvas.h"

#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/PerEngine.h"

void OverlayCanvas::Awake() {
    if (instance_ && instance_.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    // Only the shared overlay registers the hook; its hook lasts as long as it does.
    engine::SceneManager::sceneLoaded().Add(this, [](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void OverlayCanvas::OnSceneLoaded() {
    // The active scene, not the one just loaded: an additive load beside it
    // reports the scene the player is in.
    const std::string name = engine::SceneManager::GetActiveScene().name();
    if (name == "LoadingScene") {
        QuorSafetyAction::SafeInvoke(removeCachedDownloads);
        if (auto* back = UniversalBack::Instance()) back->HideButton();
        if (auto* pause = UniversalPause::Instance()) pause->Dispose();
        QuorSafetyAction::SafeInvoke(disposeSceneBundles);
    } else if (name != "SplashScene") {
        QuorSafetyAction::SafeInvoke(trackScreenView, name);
    }
}

void OverlayCanvas::ScaleMode(engine::CanvasScaler::ScreenMatchMode mode) {
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->screenMatchMode(mode);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics overlayCanvasStatics(OverlayCanvas::removeCachedDownloads,
                                                                     OverlayCanvas::disposeSceneBundles,
                                                                     OverlayCanvas::trackScreenView);

} // namespace
