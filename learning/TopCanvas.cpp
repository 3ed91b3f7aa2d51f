/*
 * Sets up and tears down the overlay canvas of a single show, Make building it and Closer
 * returning the function that ends it.
 */
#include "learning/TopCanvas.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace TopCanvas {

engine::GameObject* Make(const std::string& name, engine::Camera* camera) {
    engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
    obj->layer(engine::LayerMask::NameToLayer("UI"));
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->worldCamera(camera);
    canvas->sortingLayerName("UI");
    canvas->sortingOrder(10000);
    auto* scaler = obj->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution({1366.0f, 768.0f});
    // A screen of 2732 x 768 gives axis scales of 2 and 1; Expand takes 1, and the extra width
    // becomes spare room.
    scaler->screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    return obj;
}

std::function<void()> Closer(engine::GameObject* canvas, std::function<void()> callback) {
    // The closer may run long after this call, so it holds a Ref that can be tested, not the bare
    // pointer.
    return [canvasRef = engine::Ref<engine::GameObject>(canvas), callback = std::move(callback)] {
        if (canvasRef) engine::Object::Destroy(canvasRef.get());
        QuorSafetyAction::SafeInvoke(callback);
        // Comes after the callback, so that assets the callback lets go of can be unloaded too.
        engine::UnloadUnusedAssets();
    };
}

} // namespace TopCanvas
