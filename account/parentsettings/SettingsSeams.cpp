/*
 * Installs three static callbacks through which the settings and profile panels open popups they
 * do not know. A later Connect replaces the callbacks of an earlier one.
 */
#include "account/parentsettings/SettingsSeams.h"

#include "account/Avatar.h"
#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/parentsettings/ParentSettingPopup.h"
#include "account/parentsettings/PopupDeletePanel.h"
#include "account/parentsettings/SelectImageItemPopup.h"

#include "engine/core/Ref.h"

#include <memory>
#include <optional>

namespace ParentSettings {

void Connect(ParentSettingPopup* parentSetting, SelectImageItemPopup* avatarPicker) {
    newUI::SettingPanel::showParentSetting = [popup = engine::Ref<ParentSettingPopup>(parentSetting)] {
        if (popup) popup->Show();
    };
    newUI::ProfilePanel::deletionAccount = [] {
        // Looked up at each press, so no panel pointer is kept, and without a panel the press does
        // nothing.
        if (PopupDeletePanel* panel = PopupDeletePanel::Instance()) panel->DeletionAccount();
    };
    // Each opening reports to its own caller only.
    auto listener = std::make_shared<std::optional<engine::ListenerId>>();
    newUI::ProfilePanel::showAvatarPicker = [picker = engine::Ref<SelectImageItemPopup>(avatarPicker), listener](
                                                int32_t avatar, std::function<void(int32_t)> picked) {
        if (!picker) return;
        // If the picker is opened, closed without a pick and opened again, a pick would otherwise
        // run both callers' callbacks. The id is shared, so it survives between openings.
        if (*listener) picker->OnSelection.Remove(**listener);
        *listener = picker->OnSelection.Add(std::move(picked));
        // The items come first, as SetDefaultIndex throws for an index the list does not hold.
        picker->Create(Avatar::LoadAllAvatar(), {});
        picker->SetDefaultIndex(avatar);
        picker->Show();
    };
}

} // namespace ParentSettings
