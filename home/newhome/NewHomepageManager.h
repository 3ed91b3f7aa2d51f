#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <functional>

class SharePopup;
namespace newUI {
class ProfilePanel;
class SettingPanel;
} // namespace newUI

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

// The scene controller of the newer home page: lets a signed-in school
// edition user go on in the main app first, then opens the side menu, the
// profile, settings and share panels and shows the jewel balance.
class NewHomepageManager : public Singleton<NewHomepageManager> {
public:
    static constexpr const char* kSideMenuTemplate = "Prefabs/SideMenuHomePage";
    static constexpr const char* kSchoolSideMenuTemplate = "Prefabs/SideMenuWexaNewHomePage";

    // Loads the quest tables once; set by the subsystem that owns the quests.
    static inline std::function<void()> initQuestTables;

    // Set in the scene.
    engine::Ref<newUI::ProfilePanel> profilePanel;
    engine::Ref<newUI::SettingPanel> settingPanel;
    engine::Ref<SharePopup> sharePopup;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Transform> canvasUI;
    engine::Ref<engine::Button> sideMunuBtn;

    void ShowSetting();
    void SharePopupShow();
    void ShowProfile();
    // "0" at once, then the jewel total once it arrives.
    void RefreshGemText();
    void RegisterEvent();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<void> StartUp();
    void OpenSideMenu();
};
