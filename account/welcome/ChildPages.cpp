/*
 * Runs three pages of the welcome flow: a child's name, the choice of guide, and the closing page.
 * Each page checks its own input and asks WelcomeManager to switch, except the last, which loads a
 * scene. The name page leads to the age page, and the guide page's back button returns there.
 */
#include "account/welcome/ChildPages.h"

#include "account/welcome/WelcomeManager.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/scenes/LoadingSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace newUI::Welcome {

namespace {

void HideButton(const engine::Ref<engine::Button>& button) {
    if (button) button->gameObject()->SetActive(false);
}

} // namespace

void ChildNamePage::Start() {
    HideButton(skipBtn);
    // The name is read when the button is pressed, not when the page starts.
    OnClick(nextBtn.get(), [this] { ValidateInput(GetValue()); });
    if (nameField) {
        nameField->text("");
        UILocalizationExtension::ProcessText(nameField->textComponent(), Localization::FontType::A);
        ClickSound(nameField->gameObject());
    }
}

// A page without the field yields an empty name, and then the next button does nothing.
std::string ChildNamePage::GetValue() const { return nameField ? nameField->text() : std::string(); }

void ChildNamePage::ValidateInput(const std::string& word) {
    if (!word.empty()) WelcomeManager::Instance()->SwitchPage(Page::ChildOldPage);
}

void SelectGuide::Start() {
    HideButton(skipBtn);
    OnClick(nextBtn.get(), [this] { ValidateData(); });
    OnClick(backBtn.get(), [] { WelcomeManager::Instance()->SwitchPage(Page::ChildOldPage); });
    if (engine::ToggleGroup* group = toggleGroup()) {
        // Lets the user undo a choice, so the page can be left with no guide picked.
        group->allowSwitchOff(true);
        group->SetAllTogglesOff(false);
    }
    for (const auto& toggle : {dovoToggle, piraToggle})
        if (toggle) ClickSound(toggle->gameObject());
}

// False covers both the second guide and no choice at all.
bool SelectGuide::GetValue() const { return dovoToggle && dovoToggle->isOn(); }

// The group is found through the first toggle; without that toggle, Start skips the group setup.
engine::ToggleGroup* SelectGuide::toggleGroup() const { return dovoToggle ? dovoToggle->group() : nullptr; }

void SelectGuide::ValidateData() {
    // The page changes only in the callback, so the user stays here until the child has been
    // created. The binding ties that callback to this page.
    WelcomeManager::Instance()->CreateFirstChild(engine::BindTo(this, [this] {
        if (source) source->Stop();
        WelcomeManager::Instance()->SwitchPage(Page::HelpChildPage);
    }));
}

void HelpChildPage::Start() {
    if (nextBtn) nextBtn->onClick().AddListener([] {
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
            loading->LoadScene(SceneName::newLearningPath);
    });
}

} // namespace newUI::Welcome
