/*
 * Puts the parent gate between each link button and the browser.
 */
#include "account/onboarding/TermsAndPolicyLink.h"

#include "account/ParentVerify.h"
#include "backend/startup/GameConfig.h"
#include "foundation/sound/SoundManager.h"

#include "engine/app/Application.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace {

// `link` is a function, called only after the gate is passed, so the address is looked up at that
// moment and not when the button is wired. A missing button is skipped.
void Wire(engine::Button* button, std::function<std::string()> link) {
    if (!button) return;
    button->onClick().AddListener([link = std::move(link)] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
        ParentVerify::Show(true, [link](bool passed) {
            if (passed) engine::Application::OpenURL(link());
        });
    });
}

} // namespace

void TermsAndPolicyLink::Start() {
    Wire(terms_btn.get(), &GameConfig::LINK_TERM_AND_CONDITION);
    Wire(policy_btn.get(), &GameConfig::LINK_PRIVATE_PRIVACY);
}
