#pragma once

class PopupDeletePanel;
class SharePopup;
namespace newUI {
class ProfilePanel;
class SettingPanel;
} // namespace newUI

namespace engine {
class Transform;
}

namespace newLearningPath {

// The account panels a home layout holds, all hidden: the profile panel with
// the deletion panel over it, the settings panel, the share popup, the parent
// settings and the avatar picker. Building them points the settings' parent
// settings button and the profile's avatar and delete buttons at them.
struct HomeAccountPanels {
    newUI::ProfilePanel* profile = nullptr;
    newUI::SettingPanel* setting = nullptr;
    SharePopup* share = nullptr;
    PopupDeletePanel* deletion = nullptr;

    static HomeAccountPanels Build(engine::Transform* parent);
};

} // namespace newLearningPath
