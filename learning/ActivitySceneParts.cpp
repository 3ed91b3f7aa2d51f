/*
 * Builds the skip button as a child of a "HomeSkip" object that carries its HomeButton behaviour,
 * so hiding the button leaves the behaviour running.
 */
#include "learning/ActivitySceneParts.h"

#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ActivitySceneParts {

void AddHomeSkip(engine::Transform* parent, engine::Vector2 size, engine::Vector2 buttonAt) {
    engine::GameObject* homeSkip = QuorUI::MakeRect("HomeSkip", parent, size)->gameObject();
    // Kept inactive while it is put together, so that HomeButton does not start before its
    // skipButton is set below.
    homeSkip->SetActive(false);
    engine::Button* skip = QuorUI::MakeButton("Button", homeSkip->transform(), size, buttonAt);
    // Drawn as the round arrow on, whatever the button's shape: it skips to the next cell.
    auto* icon = skip->GetComponent<engine::Image>();
    icon->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/right"));
    icon->preserveAspect(true);
    homeSkip->AddComponent<HomeButton>()->skipButton = skip;
    homeSkip->SetActive(true);
}

} // namespace ActivitySceneParts
