/*
 * Wires the three buttons of the parent settings and runs the change of child. Choosing a child in
 * the picker calls OpenHomeForChosenChild, a coroutine that reloads the progress and then either
 * opens the home scene or shows an error. It uses no member of the popup, so it does not need the
 * popup to stay.
 */
#include "account/parentsettings/ParentSettingPopup.h"

#include "account/panels/PanelLayout.h"
#include "account/panels/SelectChild.h"
#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Task.h"
#include "engine/ui/Button.h"

namespace {

// Reloads the chosen child's progress behind the loading overlay, then opens
// the home scene; when it does not load, the overlay goes and the failure is
// shown instead.
engine::Task<void> OpenHomeForChosenChild() {
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Show(false, LoadingPanel::Mode::Normal);
    const bool loaded = co_await ActivityDataManager::Instance()->Init(true, true);
    // The instance is fetched again because the panel may have gone during the wait; hiding it
    // before the check uncovers the failure dialog too.
    if (LoadingPanel* loading = LoadingPanel::Instance()) loading->Hide();
    if (!loaded) {
        VorlexDialog::Show(VorlexDialog::Type::Fail, StringExtension::Translate(ParentSettingPopup::kLoadFailKey),
                           VorlexDialog::ButtonType::SubmitOnly, {}, {});
        co_return;
    }
    QuorUI::PlayNamedSound("ClickGo");
    if (LoadingSceneManager* scenes = LoadingSceneManager::Instance()) scenes->LoadScene(SceneName::newLearningPath);
}

} // namespace

ParentSettingPopup* ParentSettingPopup::Build(engine::Transform* parent) {
    using namespace PanelLayout;
    engine::RectTransform* root = QuorUI::MakeRect("ParentSettingPopup", parent, {1280, 720});
    auto* popup = root->gameObject()->AddComponent<ParentSettingPopup>();
    popup->changePasswordBtn = MakeButton("ChangePassword", root, {360, 80}, {0, 60});
    popup->changeProfileBtn = MakeButton("ChangeProfile", root, {360, 80}, {0, -60});
    popup->closeBtn = MakeButton("Close", root, {80, 80}, {580, 300});
    root->gameObject()->SetActive(false);
    return popup;
}

void ParentSettingPopup::Start() {
    // Build does not fill changePasswordPopup; while it is unset, this button only closes the
    // popup.
    changePasswordBtn->onClick().AddListener([this] {
        if (changePasswordPopup) changePasswordPopup->Show();
        Hide();
    });
    // The popup stays open here. The callback runs once the chosen child is the active one, so the
    // reload starts after the switch.
    changeProfileBtn->onClick().AddListener([] {
        Account::SelectChild::Create()->Show([] { OpenHomeForChosenChild(); });
    });
    closeBtn->onClick().AddListener([this] { Hide(); });
}

void ParentSettingPopup::Hide() {
    SoundClick();
    UIPanelBehaviour::Hide();
}
