#include "home/oneclick/OneClickBuilder.h"

#include "home/oneclick/OneClickHandle.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace OneClickBuilder {
namespace {

// At the left end of the header's row, clear of the cells below it and of the buttons above.
constexpr engine::Vector2 kSize{90.0f, 90.0f};
constexpr engine::Vector2 kPosition{-540.0f, 230.0f};

} // namespace

OneClickHandle* BuildOneClickButton(engine::Transform* page) {
    engine::Button* button = QuorUI::MakeButton("OneClickBtn", page, kSize, kPosition);
    // Drawn as the play icon: one tap plays the child's next activity.
    button->GetComponent<engine::Image>()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/play"));
    return button->gameObject()->AddComponent<OneClickHandle>();
}

} // namespace OneClickBuilder
