#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace room_tests {

// An interface element of 80 x 80 pixels centred on a screen point, on a screen canvas of its
// own: what a pointer over a panel's button finds in front of the room.
inline engine::GameObject* InterfaceElementAt(engine::Vector2 at) {
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* element = engine::GameObject::CreateWith<engine::RectTransform>("Button");
    auto* rect = static_cast<engine::RectTransform*>(element->transform());
    rect->SetParent(canvas->transform(), false);
    // Anchored at the canvas's bottom left corner, where the screen's origin is.
    rect->anchorMin({0.0f, 0.0f});
    rect->anchorMax({0.0f, 0.0f});
    rect->sizeDelta({80.0f, 80.0f});
    rect->anchoredPosition(at);
    element->AddComponent<engine::Graphic>();
    return element;
}

} // namespace room_tests
