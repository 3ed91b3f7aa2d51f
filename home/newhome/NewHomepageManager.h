#pragma once
#include "backend/storage/ChildrenProfile.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>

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
    // Hands a stored school-edition login over to the main app; set by the
    // subsystem that owns the game director. Unset: nothing to switch.
    static inline std::function<engine::Task<bool>()> checkSwitchToSchoolMode;
    // Slides a side menu made from one of the two templates in; set by the
    // subsystem that owns the side menus.
    static inline std::function<void(engine::GameObject*)> tweenInSideMenu;
    // The panels of the scene, set by the subsystem that owns each panel.
    static inline std::function<void()> showSettingPanel;
    static inline std::function<void()> showSharePopup;
    static inline std::function<void(std::shared_ptr<ChildrenProfile>)> showProfilePanel;

    // Set in the scene.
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
