#include "backend/startup/StartupScenes.h"

#include "backend/startup/InitScene.h"
#include "backend/startup/PersistentServices.h"
#include "backend/startup/SplashScreenForGame.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace StartupScenes {
namespace {

// The logos and the bundle progress are rectangles of the UI toolkit's default
// size at the canvas's centre; their artwork comes with the bundles.
constexpr QuorUI::RectLayout kSplashPart = QuorUI::At({}, {100, 100});

} // namespace

void BuildInitScene(engine::Scene) { engine::GameObject::Create("InitScene")->AddComponent<InitScene>(); }

void BuildSplashScene(engine::Scene) {
    // Kept across scene changes; a reloaded splash finds the first ones alive.
    PersistentServices::Ensure();

    // The splash takes no touches: its canvas (sized to the screen by itself) has no raycaster.
    engine::RectTransform* canvas = QuorUI::MakeRect("SplashCanvas", nullptr, kSplashPart);
    canvas->gameObject()->AddComponent<engine::Canvas>();
    auto* splash = engine::GameObject::Create("SplashScreen")->AddComponent<SplashScreenForGame>();
    // Two brand logos (the maker's, then the product's), shown in this order.
    for (const char* name : {"StudioLogo", "ProductLogo"})
        splash->logoScreen.emplace_back(QuorUI::MakeWith<engine::CanvasGroup>(name, canvas, kSplashPart));
    engine::GameObject* loading = QuorUI::MakeRect("BundleLoading", canvas, kSplashPart)->gameObject();
    loading->SetActive(false);
    splash->bundleLoading = loading;
    // The intro clip is artwork the build does not carry yet: the splash
    // starts with the logos.
}

} // namespace StartupScenes
