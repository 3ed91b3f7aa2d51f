#include "learning/IntroPopUp.h"

#include "learning/Effect2DManager.h"
#include "learning/IntroPopUpHandle.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kSortingOrder = 10000;

engine::GameObject* MakeIntroCanvas() {
    engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>("IntroCanvas");
    obj->layer(engine::LayerMask::NameToLayer("UI"));
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->worldCamera(Effect2DManager::Instance()->getCamera());
    canvas->sortingLayerName("UI");
    canvas->sortingOrder(kSortingOrder);
    auto* scaler = obj->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution({1366.0f, 768.0f});
    scaler->screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return obj;
}

} // namespace

void IntroPopUp::Awake() {
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
    else engine::Object::Destroy(gameObject());
}

void IntroPopUp::PlayAnimationCommand(const std::string& text, float posY, std::function<void()> callback) {
    engine::GameObject* canvas = MakeIntroCanvas();
    engine::GameObject* popup = engine::Object::Instantiate(IntroPopUpHandle::Template(), canvas->transform());
    auto* handle = popup->GetComponent<IntroPopUpHandle>();
    handle->positionY = posY;
    handle->intro_popup_text->text(text);
    handle->Init();
    engine::Ref<engine::GameObject> canvasRef = canvas;
    handle->callbackFinish = [canvasRef, callback = std::move(callback)] {
        if (canvasRef) engine::Object::Destroy(canvasRef.get());
        QuorSafetyAction::SafeInvoke(callback);
        engine::UnloadUnusedAssets();
    };
    handle->StartCoroutine(handle->StartShow());
}
