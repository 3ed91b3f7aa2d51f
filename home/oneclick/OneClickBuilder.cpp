#include "home/oneclick/OneClickBuilder.h"

#include "home/oneclick/OneClickHandle.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace OneClickBuilder {

OneClickHandle* BuildOneClickButton(engine::Transform* page) {
    // Clear of the cells, which fill the page from its top left.
    engine::Button* button = QuorUI::MakeButton("OneClickBtn", page, {120.0f, 120.0f}, {-540.0f, -200.0f});
    return button->gameObject()->AddComponent<OneClickHandle>();
}

} // namespace OneClickBuilder
