#include "foundation/ui/UiBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace QuorUI {

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
    if (parent) rect->SetParent(parent, false);
    rect->sizeDelta(size);
    return rect;
}

engine::Canvas* MakeCanvas(const std::string& name, engine::Vector2 size, int order) {
    engine::RectTransform* rect = MakeRect(name, nullptr, size);
    auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
    canvas->sortingOrder(order);
    rect->gameObject()->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::Canvas* MakeScreenCanvas(const std::string& name, int order) {
    constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
    engine::Canvas* canvas = MakeCanvas(name, kLayout, order);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution(kLayout);
    return canvas;
}

void Stretch(engine::RectTransform* rect) {
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->sizeDelta({0.0f, 0.0f});
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position) {
    auto* image = MakeWith<engine::Image>(name, parent, size);
    image->rectTransform()->anchoredPosition(position);
    return image->gameObject()->AddComponent<engine::Button>();
}

} // namespace QuorUI
