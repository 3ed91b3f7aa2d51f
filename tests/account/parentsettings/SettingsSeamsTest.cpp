/*
 * Connects the parent-settings popup and the avatar picker to the static hooks of the setting and
 * profile panels, then calls those hooks as the panels would. The picker is opened twice with
 * different callbacks to show that a pick reaches the later one alone.
 */
#include "account/panels/ProfilePanel.h"
#include "account/panels/SettingPanel.h"
#include "account/parentsettings/ParentSettingPopup.h"
#include "account/parentsettings/SelectImageItemPopup.h"
#include "account/parentsettings/SettingsSeams.h"
#include "account/parentsettings/ToggleImageItem.h"
#include "tests/account/panels/PanelsFixture.h"

#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

class SettingsSeamsTest : public panels_testing::PanelsFixture {
protected:
    SettingsSeamsTest() : PanelsFixture("") {
        AnswerTheRest();
        parentSetting = ParentSettingPopup::Build(canvas);
        avatars = SelectImageItemPopup::Build(canvas);
        // Both popups must exist before they are connected, since the hooks used by the test lead
        // to them.
        ParentSettings::Connect(parentSetting, avatars);
    }

    ParentSettingPopup* parentSetting = nullptr;
    SelectImageItemPopup* avatars = nullptr;
};

TEST_F(SettingsSeamsTest, TheSettingsOpenTheParentSettingsAndTheAvatarPickerAnswersOnlyItsLastCaller) {
    newUI::SettingPanel::showParentSetting();
    EXPECT_TRUE(parentSetting->gameObject()->activeSelf());

    std::vector<int32_t> first, second;
    newUI::ProfilePanel::showAvatarPicker(2, [&](int32_t i) { first.push_back(i); });
    Slide();
    avatars->Hide();
    Slide();
    newUI::ProfilePanel::showAvatarPicker(4, [&](int32_t i) { second.push_back(i); });
    Slide();
    ASSERT_EQ(avatars->list.size(), 9u) << "every avatar from None";
    // The picker opens with the caller's current avatar, 4, already on. That preselection is not
    // reported as a pick: the second caller ends up with 6 alone.
    EXPECT_TRUE(avatars->list.at(4)->targer->isOn());
    avatars->list.at(6)->targer->isOn(true);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<int32_t>{6});
}

} // namespace
