/*
 * Switches a page's object on or off and gives its buttons their listeners, the page's own action
 * first and the click sound second.
 */
#include "account/onboarding/PageBehaviour.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Onboarding {

void PageBehaviour::Show() { gameObject()->SetActive(true); }

void PageBehaviour::Hide() { gameObject()->SetActive(false); }

void PageBehaviour::SoundClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
}

void PageBehaviour::OnClick(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // An empty function adds no listener, so the button gets the sound alone.
    if (action) button->onClick().AddListener(std::move(action));
    button->onClick().AddListener([this] { SoundClick(); });
}

} // namespace Onboarding
