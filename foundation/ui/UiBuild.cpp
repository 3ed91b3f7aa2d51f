#include "foundation/ui/UiBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace QuorUI {

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
    if (parent) rect->SetParent(parent, false);
    rect->sizeDelta(size);
    return rect;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position) {
    auto* image = MakeWith<engine::Image>(name, parent, size);
    image->rectTransform()->anchoredPosition(position);
    return image->gameObject()->AddComponent<engine::Button>();
}

} // namespace QuorUI
