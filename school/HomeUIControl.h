#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
} // namespace engine
namespace newUI {
class SettingPanel;
}

namespace WEXA::Home {

// The school home's top controls: the side-menu button (the teacher's or the student's menu)
// and the settings panel every school side menu opens.
class HomeUIControl : public Singleton<HomeUIControl> {
public:
    // Set in the scene.
    engine::Ref<engine::Button> sideMunuBtn;
    engine::Ref<engine::Transform> canvasUI;
    engine::Ref<newUI::SettingPanel> settingPanel;

    void OpenSideMenu();
    void ShowSetting();

protected:
    void Start() override;
};

} // namespace WEXA::Home
