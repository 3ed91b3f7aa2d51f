#include "backend/startup/StartupScenes.h"

#include "backend/startup/InitScene.h"
#include "backend/startup/PersistentServices.h"
#include "backend/startup/SplashScreenForGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace StartupScenes {
namespace {

engine::GameObject* UiObject(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

} // namespace

void BuildInitScene(engine::Scene) { engine::GameObject::Create("InitScene")->AddComponent<InitScene>(); }

void BuildSplashScene(engine::Scene) {
    // Kept across scene changes; a reloaded splash finds the first ones alive.
    PersistentServices::Ensure();

    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("SplashCanvas");
    canvas->AddComponent<engine::Canvas>();
    auto* splash = engine::GameObject::Create("SplashScreen")->AddComponent<SplashScreenForGame>();
    // Two brand logos (the maker's, then the product's), shown in this order.
    for (const char* name : {"StudioLogo", "ProductLogo"})
        splash->logoScreen.emplace_back(UiObject(name, canvas)->AddComponent<engine::CanvasGroup>());
    engine::GameObject* loading = UiObject("BundleLoading", canvas);
    loading->SetActive(false);
    splash->bundleLoading = loading;
    // The intro clip is artwork the build does not carry yet: the splash
    // starts with the logos.
}

} // namespace StartupScenes
