/*
 * Opens the language list from a button and keeps that button's label in step with the current
 * language, listening for switches between OnEnable and OnDisable.
 */
#include "account/onboarding/MainPage.h"

#include "account/onboarding/LanguagePanel.h"
#include "backend/localization/LocalizationService.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Onboarding {

void MainPage::Start() {
    OnClick(languageBtn.get(), [this] {
        if (languagePanel) languagePanel->Show();
    });
}

void MainPage::OnEnable() {
    languageListener_.Subscribe(this, [this] { OnChangeLocalization(); });
    // A switch made while the page was disabled reached no listener, so the label is refreshed on
    // enabling.
    OnChangeLocalization();
}

void MainPage::OnDisable() { languageListener_.Unsubscribe(); }

void MainPage::OnChangeLocalization() {
    if (!languageBtn) return;
    if (auto* label = languageBtn->GetComponentInChildren<engine::Text>(true))
        label->text(Localization::LocalizationService::Localization());
}

} // namespace Onboarding
