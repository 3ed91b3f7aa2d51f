#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {
class Button;
class Canvas;
}

namespace QuorUI {

// A UI rectangle of the given size under parent (or at the root), for the
// builders of the foundation's object templates.
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 size);

// A rectangle of the given size carrying a new component of kind T.
template <typename T>
T* MakeWith(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    return MakeRect(name, parent, size)->gameObject()->AddComponent<T>();
}

// A root canvas of the given layout size and sorting order that takes pointer input.
engine::Canvas* MakeCanvas(const std::string& name, engine::Vector2 size, int order);

// A root canvas of the app's 1280 x 720 layout scaled to the screen, of the given
// sorting order, that takes pointer input (the shared overlays' canvases).
engine::Canvas* MakeScreenCanvas(const std::string& name, int order);

// Makes the rectangle fill its parent whatever the parent's size.
void Stretch(engine::RectTransform* rect);

// An image at `position` in its parent that is a button.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position = {});

} // namespace QuorUI
