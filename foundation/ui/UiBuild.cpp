#include "foundation/ui/UiBuild.h"

namespace QuorUI {

engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::CreateWith<engine::RectTransform>(name)->transform());
    if (parent) rect->SetParent(parent, false);
    rect->sizeDelta(size);
    return rect;
}

} // namespace QuorUI
