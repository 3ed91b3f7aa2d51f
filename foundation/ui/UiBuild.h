#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
} // namespace engine

// The builder helpers every scene and object template builds its UI with: a
// rectangle under a parent, placed by a RectLayout, and the usual controls on
// one. A builder names its layout numbers once, at its top, and passes them here.
namespace QuorUI {

// Where a rectangle sits in its parent: its anchors, its pivot, the position of
// the pivot from the anchors and its size (the size delta). The defaults are a
// rectangle centred on its parent's centre, e.g.
// `{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .position = {40, -40}, .size = {80, 80}}`.
struct RectLayout {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{};
    engine::Vector2 size{};
};

// A rectangle of `size` whose centre is `position` from the parent's centre.
constexpr RectLayout At(engine::Vector2 position, engine::Vector2 size) { return {.position = position, .size = size}; }

// A rectangle that fills its parent whatever the parent's size.
constexpr RectLayout Fill() { return {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}}; }

// A UI rectangle under parent (or at the root), laid out as given.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, const RectLayout& layout);

// A UI rectangle of the given size centred in parent (or at the root).
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 size);

// A rectangle carrying a new component of kind T.
template <typename T>
T* MakeWith(const std::string& name, engine::Transform* parent, const RectLayout& layout) {
    return MakeRect(name, parent, layout)->gameObject()->AddComponent<T>();
}

// A centred rectangle of the given size carrying a new component of kind T.
template <typename T>
T* MakeWith(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    return MakeRect(name, parent, size)->gameObject()->AddComponent<T>();
}

// A text showing `text`.
engine::Text* MakeText(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                       const std::string& text = {});

// An image (white until a sprite or colour is given).
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, const RectLayout& layout);

// An image that is a button: the image is its graphic.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const RectLayout& layout);

// An image at `position` in its parent that is a button.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position = {});

// A page: a rectangle filling the whole of its canvas (or the page holder on it).
engine::RectTransform* MakePage(const std::string& name, engine::Transform* canvas);

// A page carrying a new component of kind T.
template <typename T>
T* MakePage(const std::string& name, engine::Transform* canvas) {
    return MakePage(name, canvas)->gameObject()->AddComponent<T>();
}

// A root canvas of the given layout size and sorting order that takes pointer input.
engine::Canvas* MakeCanvas(const std::string& name, engine::Vector2 size, int order);

// A root canvas of the screen's size in pixels, of the given sorting order, that
// takes pointer input.
engine::Canvas* MakeCanvas(const std::string& name, int order);

// A root canvas of the app's 1280 x 720 layout scaled to the screen, of the given
// sorting order, that takes pointer input (the shared overlays' canvases).
engine::Canvas* MakeScreenCanvas(const std::string& name, int order);

// A root canvas of the given layout size scaled to the screen, of the given
// sorting order, that takes pointer input.
engine::Canvas* MakeScreenCanvas(const std::string& name, int order, engine::Vector2 layout);

// Makes the rectangle fill its parent whatever the parent's size.
void Stretch(engine::RectTransform* rect);

} // namespace QuorUI
