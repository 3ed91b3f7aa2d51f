/*
 * Takes the child's name from the input field and, unless it is blank, asks the manager to create
 * the first child.
 */
#include "account/onboarding/NamePage.h"

#include "account/BoardingManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/UILocalizationExtension.h"

#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Onboarding {

void NamePage::Start() {
    if (nameField) {
        nameField->text("");
        UILocalizationExtension::ProcessText(nameField->textComponent(), Localization::FontType::A);
    }
    OnClick(nextBtn.get(), [this] { ValidateInput(GetValue()); });
}

void NamePage::Show() {
    PageBehaviour::Show();
    AnalyticsManager::Instance()->ChildName();
}

void NamePage::ValidateInput(const std::string& word) {
    if (engine::IsNullOrWhiteSpace(word)) return;
    // The word is only checked here and not passed on. The switch to the video page sits in the
    // callback, so it waits until CreateFirstChild calls back.
    BoardingManager::Instance()->CreateFirstChild([] { BoardingManager::Instance()->SwitchPage(Page::VideoPage); });
}

std::string NamePage::GetValue() const { return nameField ? nameField->text() : std::string(); }

} // namespace Onboarding
