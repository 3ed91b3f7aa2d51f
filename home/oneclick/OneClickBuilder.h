#pragma once
#include "engine/core/Transform.h"

class OneClickHandle;

namespace OneClickBuilder {

// The home page's one-click button, in the lower left corner of the page; it
// hides itself when the remote configuration switches one-click games off.
OneClickHandle* BuildOneClickButton(engine::Transform* page);

} // namespace OneClickBuilder
