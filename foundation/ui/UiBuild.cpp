/*
 * Builds UI objects in layers: a maker gets its rectangle from MakeRect, adds components to that
 * object and returns the part the caller goes on configuring. Texts, images, buttons and pages
 * share this one layout step, and canvases pass through it without a parent, which makes them
 * roots.
 */
#include "foundation/ui/UiBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QuorUI {

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, const RectLayout& layout) {
    auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
    // Parenting comes before the layout, since anchors, position and size are relative to the
    // parent; false keeps the local values, so the parent's scale applies. A null parent leaves
    // the object at the root.
    if (parent) rect->SetParent(parent, false);
    rect->anchorMin(layout.anchorMin);
    rect->anchorMax(layout.anchorMax);
    rect->pivot(layout.pivot);
    rect->anchoredPosition(layout.position);
    rect->sizeDelta(layout.size);
    return rect;
}

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    return MakeRect(name, parent, RectLayout{.size = size});
}

engine::Text* MakeText(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                       const std::string& text) {
    auto* label = MakeWith<engine::Text>(name, parent, layout);
    // An empty string leaves the new component's own text untouched.
    if (!text.empty()) label->text(text);
    return label;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, const RectLayout& layout) {
    return MakeWith<engine::Image>(name, parent, layout);
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const RectLayout& layout) {
    engine::Image* image = MakeImage(name, parent, layout);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // The button shows its state changes on its target graphic, so it has to be told which image
    // that is.
    button->targetGraphic(image);
    return button;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position) {
    return MakeButton(name, parent, At(position, size));
}

engine::RectTransform* MakePage(const std::string& name, engine::Transform* canvas) {
    return MakeRect(name, canvas, Fill());
}

engine::Canvas* MakeCanvas(const std::string& name, engine::Vector2 size, int order) {
    engine::RectTransform* rect = MakeRect(name, nullptr, size);
    auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
    canvas->sortingOrder(order);
    // Without a raycaster the graphics on this canvas would get no pointer events, and buttons on
    // it would not react.
    rect->gameObject()->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

engine::Canvas* MakeCanvas(const std::string& name, int order) {
    // A root canvas sizes its rectangle to the screen itself.
    return MakeCanvas(name, engine::Vector2{}, order);
}

engine::Canvas* MakeScreenCanvas(const std::string& name, int order, engine::Vector2 layout) {
    engine::Canvas* canvas = MakeCanvas(name, layout, order);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    // Layout units are scaled to the screen: a 1280 × 720 layout on a 2560 × 1440 screen is drawn
    // at scale 2, so 100 units cover 200 pixels.
    scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution(layout);
    return canvas;
}

engine::Canvas* MakeScreenCanvas(const std::string& name, int order) {
    constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
    return MakeScreenCanvas(name, order, kLayout);
}

// With the anchors on the parent's corners, the size is the parent's size plus the size delta, so
// the delta must be zeroed too: in a parent 400 wide, a leftover 80 would give a width of 480.
void Stretch(engine::RectTransform* rect) {
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({1.0f, 1.0f});
    rect->sizeDelta({0.0f, 0.0f});
}

} // namespace QuorUI
