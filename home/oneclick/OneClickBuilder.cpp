#include "home/oneclick/OneClickBuilder.h"

#include "home/oneclick/OneClickHandle.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace OneClickBuilder {

OneClickHandle* BuildOneClickButton(engine::Transform* page) {
    // Clear of the cells, which fill the page from its top left.
    engine::Button* button = QuorUI::MakeButton("OneClickBtn", page, {120.0f, 120.0f}, {-540.0f, -200.0f});
    // Drawn as the play icon: one tap plays the child's next activity.
    button->GetComponent<engine::Image>()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/play"));
    return button->gameObject()->AddComponent<OneClickHandle>();
}

} // namespace OneClickBuilder
