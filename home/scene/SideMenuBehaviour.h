#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine

// The parent's drawer of the home screens: the child's name and avatar, then
// buttons behind the parent gate. A menu is made from an object template on
// demand, slides in over a dimming blocker and destroys itself when it has
// slid out.
class SideMenuBehaviour : public engine::MonoBehaviour {
public:
    static constexpr int kMenuOrder = 13;
    static constexpr int kOpenOrder = 20;
    static constexpr int kBlockerOrder = 19;
    static constexpr float kFadeInTime = 1.0f;
    static constexpr float kFadeOutTime = 0.5f;
    static constexpr float kLifeAfterTweenOut = 1.0f;

    // Shows the school edition's settings panel; set by the school edition.
    static inline std::function<void()> showSchoolSetting;

    // Set on the object template; every button may be absent.
    engine::Ref<engine::Image> childImage;
    engine::Ref<engine::Text> childText;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> logoutBtn;
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::GameObject> blocker;

    virtual void AddEventButton();
    virtual void TweenIn();
    virtual void TweenOut();
    // Without a sprite, the picture of avatar None.
    virtual void SetAvatarImage(std::shared_ptr<engine::Sprite> spr);
    // The sign-out of the menu: SignOut.
    virtual void OnLogout();
    // The app's one sign-out (also after an account deletion): caches and
    // videos removed, the social login logged out, the stored sign-in cleared
    // (keeping the user name and language), every account-bound service
    // destroyed, then the onboarding scene.
    static void SignOut();
    // The switch into the school edition: its flags set, its home scene
    // opened. The menus that offer it call it as their SwitchMode.
    static void SwitchToSchoolMode();

    void SetProfileName(const std::string& name);
    // A full-canvas dimming object at its own sorting order whose tap runs action.
    engine::GameObject* CreateBlocker(engine::Transform* rootCanvas, int orderLayer, std::function<void()> action);

    // Pieces of the menus' object templates: a 400 x 720 drawer with an
    // animator and the header's avatar and name, and a button in a row below it.
    static engine::GameObject* MakeMenu(const std::string& name);
    static engine::Button* MakeButton(engine::GameObject* menu, const std::string& name, int row);
    // Takes the header made by MakeMenu.
    void TakeHeader();

protected:
    void Awake() override;

    // A press: the sound, then (gated) the parent gate; a passed gate runs the
    // action and closes the menu.
    void Press(bool gated, std::function<void()> action);
    // Sound, then (gated) the parent gate; a passed gate runs the action and closes the menu.
    void WireButton(const engine::Ref<engine::Button>& button, bool gated, std::function<void()> action);
    // The sign-out button: gate, confirmation dialog, then OnLogout.
    void WireLogout();
    // The profile picture raises the profile name's click; the name opens the
    // profile (nothing at all in the school edition or its mode switch); the
    // invite opens the share popup.
    void WireProfileButtons(const engine::Ref<engine::Button>& profilePicBtn,
                            const engine::Ref<engine::Button>& profileNameBtn,
                            const engine::Ref<engine::Button>& inviteBtn, std::function<void()> showProfile,
                            std::function<void()> sharePopupShow);
    // The selected child's first name, and the school account's avatar when
    // schoolAvatar is set (avatar Boy without an address), else the child's.
    void SetupChildHeader(bool schoolAvatar);
};
