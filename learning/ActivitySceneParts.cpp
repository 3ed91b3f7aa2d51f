#include "learning/ActivitySceneParts.h"

#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UiBuild.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ActivitySceneParts {

void AddHomeSkip(engine::Transform* parent, engine::Vector2 size, engine::Vector2 buttonAt) {
    engine::GameObject* homeSkip = QuorUI::MakeRect("HomeSkip", parent, size)->gameObject();
    homeSkip->SetActive(false);
    homeSkip->AddComponent<HomeButton>()->skipButton =
        QuorUI::MakeButton("Button", homeSkip->transform(), size, buttonAt);
    homeSkip->SetActive(true);
}

} // namespace ActivitySceneParts
