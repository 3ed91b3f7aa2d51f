#pragma once

class ParentSettingPopup;
class SelectImageItemPopup;

namespace ParentSettings {

// Points the settings and profile panels' openers at a scene's parent
// settings, avatar picker and deletion panel: the settings panel's parent
// settings button opens parentSetting; the profile panel's avatar button
// opens avatarPicker on every avatar's picture with the child's avatar
// selected and reports the one picked; its delete button starts the deletion
// on the scene's PopupDeletePanel. The scene builder that holds them calls it.
void Connect(ParentSettingPopup* parentSetting, SelectImageItemPopup* avatarPicker);

} // namespace ParentSettings
