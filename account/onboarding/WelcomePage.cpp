#include "account/onboarding/WelcomePage.h"

#include "account/BoardingManager.h"

#include "engine/ui/Button.h"

namespace Onboarding {

void WelcomePage::Start() {
    for (engine::Button* button : {nextBtn.get(), loginBtn.get()})
        OnClick(button, [] { BoardingManager::Instance()->SwitchPage(Page::PreLoginPage); });
}

} // namespace Onboarding
