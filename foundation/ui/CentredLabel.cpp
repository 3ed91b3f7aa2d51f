/*
 * Builds a text through MakeText, then sets its size and centring and takes it out of raycasts, so
 * it blocks no taps.
 */
#include "foundation/ui/CentredLabel.h"

#include "engine/ui/Text.h"

namespace QuorUI {

engine::Text* MakeCentredLabel(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                               int fontSize, const std::string& text) {
    engine::Text* label = MakeText(name, parent, layout, text);
    label->fontSize(fontSize);
    label->alignment(engine::TextAnchor::MiddleCenter);
    label->raycastTarget(false);
    return label;
}

} // namespace QuorUI
