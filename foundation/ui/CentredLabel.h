#pragma once

#include "foundation/ui/UiBuild.h"

#include <string>

namespace QuorUI {

// A text that shows `text` centred in its rectangle at `fontSize` and lets taps through to what
// lies beneath, as a button's label does.
engine::Text* MakeCentredLabel(const std::string& name, engine::Transform* parent, const RectLayout& layout,
                               int fontSize, const std::string& text = {});

} // namespace QuorUI
