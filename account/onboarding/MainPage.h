#pragma once
#include "account/onboarding/PageBehaviour.h"
#include "account/onboarding/PageLanguage.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace Onboarding {

class LanguagePanel;

// A page with one button that opens the interface-language list; the
// button's label names the current language, following every switch while
// the page is enabled.
class MainPage : public PageBehaviour {
public:
    // Shows the current language's name on the button.
    void OnChangeLocalization();

    engine::Ref<engine::Button> languageBtn;
    engine::Ref<LanguagePanel> languagePanel;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    PageLanguage::Listener languageListener_;
};

} // namespace Onboarding
