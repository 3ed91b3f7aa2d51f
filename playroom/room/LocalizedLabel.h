#pragma once
#include "backend/localization/UILocalization.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace PlayRoom {

// A label under the parent that shows the translation of the key the caller sets; it takes no
// taps, so the button or cell under it gets them.
inline Localization::UILocalization* LocalizedLabel(const std::string& name, engine::Transform* parent,
                                                    const QuorUI::RectLayout& layout) {
    engine::Text* label = QuorUI::MakeText(name, parent, layout);
    label->raycastTarget(false);
    return label->gameObject()->AddComponent<Localization::UILocalization>();
}

} // namespace PlayRoom
