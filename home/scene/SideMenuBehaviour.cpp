/*
 * Runs a drawer from construction to self-destruction and holds the app's sign-out. Awake calls
 * the virtual AddEventButton, which attaches handlers to whichever buttons exist. A press passes
 * the parent gate where asked, runs its action and then slides the menu out. TweenIn creates the
 * blocker that TweenOut later fades and destroys. Callbacks that wait for a gate, a dialog or a
 * download are bound to the menu's lifetime.
 */
#include "home/scene/SideMenuBehaviour.h"

#include "account/Avatar.h"
#include "account/ParentVerify.h"
#include "account/SignOutSteps.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/IAccount.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/core/FindInterfaces.h"
#include "foundation/ui/UIPanelBehaviour.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"
#include "home/scene/GameManager.h"
#include "learning/ActivityDataManager.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <vector>

namespace {

// A side menu's layout: a column as tall as the screen with the child's picture
// and name at the top (parts of the toolkit's default size) and a column of buttons.
constexpr engine::Vector2 kMenuSize{400.0f, 720.0f};
constexpr QuorUI::RectLayout kChildPart = QuorUI::At({0.0f, 300.0f}, {100.0f, 100.0f});
constexpr engine::Vector2 kButtonSize{300.0f, 60.0f};
constexpr float kFirstButtonY = 200.0f;
constexpr float kButtonStep = 80.0f;

// MakeMenu adds no canvas, so the first call adds one and later calls get the same one back.
engine::Canvas* MenuCanvas(engine::GameObject* obj) {
    auto* canvas = obj->GetComponent<engine::Canvas>();
    return canvas ? canvas : obj->AddComponent<engine::Canvas>();
}

bool SchoolEdition() { return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode(); }

} // namespace

// A button reference still unset when this runs gets no handler, because the wiring helpers skip
// empty references and are not called again.
void SideMenuBehaviour::Awake() {
    m_anim = GetComponent<engine::Animator>();
    engine::Canvas* canvas = MenuCanvas(gameObject());
    canvas->overrideSorting(true);
    canvas->sortingOrder(kMenuOrder);
    AddEventButton();
}

// The two child names must match those TakeHeader searches for. Neither part is a raycast target,
// so the header takes no taps itself.
engine::GameObject* SideMenuBehaviour::MakeMenu(const std::string& name) {
    engine::GameObject* root = QuorUI::MakeRect(name, nullptr, kMenuSize)->gameObject();
    root->AddComponent<engine::Animator>();
    QuorUI::MakeImage("ChildImage", root->transform(), kChildPart)->raycastTarget(false);
    QuorUI::MakeText("ChildText", root->transform(), kChildPart)->raycastTarget(false);
    return root;
}

engine::Button* SideMenuBehaviour::MakeButton(engine::GameObject* menu, const std::string& name, int row) {
    // Rows run downwards in steps of 80, which leaves a gap of 20 between buttons 60 high: row 0
    // lies at 200, row 2 at 40 and row 4 at 200 - 320 = -120.
    const engine::Vector2 at{0.0f, kFirstButtonY - kButtonStep * static_cast<float>(row)};
    return QuorUI::MakeButton(name, menu->transform(), QuorUI::At(at, kButtonSize));
}

void SideMenuBehaviour::TakeHeader() {
    childImage = transform()->Find("ChildImage")->GetComponent<engine::Image>();
    childText = transform()->Find("ChildText")->GetComponent<engine::Text>();
}

void SideMenuBehaviour::AddEventButton() {
    // The edition is read at the press, not at wiring. An empty showSchoolSetting opens nothing
    // and does not fall back to the normal settings; the menu still closes, since Press calls
    // TweenOut after the action.
    WireButton(settingBtn, true, [] {
        if (LocalDataPlayer::ActiveWexa()) {
            if (showSchoolSetting) showSchoolSetting();
        } else if (auto* home = engine::Object::FindObjectOfType<newLearningPath::GameManager>()) {
            home->ShowSetting();
        }
    });
    WireLogout();
}

void SideMenuBehaviour::TweenIn() {
    QuorUI::PlayNamedSound("SFX_SlideIn");
    // The open menu at 20 lies above the blocker at 19. Left at its resting order of 13, it would
    // be covered by its own blocker.
    MenuCanvas(gameObject())->sortingOrder(kOpenOrder);
    // The buttons need a raycaster to receive taps. TweenOut removes it, so it is added only when
    // missing.
    if (!GetComponent<engine::GraphicRaycaster>()) gameObject()->AddComponent<engine::GraphicRaycaster>();
    blocker = CreateBlocker(transform()->root(), kBlockerOrder, engine::BindTo(this, [this] { TweenOut(); }));
    auto* shade = blocker->GetComponent<engine::Image>();
    // A fade lasting 0 seconds makes the shade transparent at once, so the next fade starts from
    // nothing and reaches full strength after one second.
    shade->CrossFadeAlpha(0.0f, 0.0f, false);
    shade->CrossFadeAlpha(1.0f, kFadeInTime, false);
    if (m_anim) m_anim->SetTrigger("Show");
}

void SideMenuBehaviour::TweenOut() {
    QuorUI::PlayNamedSound("SFX_SlideOut");
    if (m_anim) m_anim->SetTrigger("Hide");
    if (blocker) {
        blocker->GetComponent<engine::Image>()->CrossFadeAlpha(0.0f, kFadeOutTime, false);
        // The blocker lives on for one second, of which the fade takes half. Without this, another
        // tap in that time would start a second TweenOut.
        blocker->GetComponent<engine::Button>()->onClick().RemoveAllListeners();
        engine::Object::Destroy(blocker.get(), kLifeAfterTweenOut);
    }
    // Removed ahead of the menu itself, so the buttons take no further presses while the menu
    // slides out during its last second.
    if (auto* raycaster = GetComponent<engine::GraphicRaycaster>()) engine::Object::Destroy(raycaster);
    engine::Object::Destroy(gameObject(), kLifeAfterTweenOut);
}

void SideMenuBehaviour::SetAvatarImage(std::shared_ptr<engine::Sprite> spr) {
    if (!childImage) return;
    childImage->sprite(spr ? std::move(spr) : Avatar::GetSprByAvatarEnum(AvatarIcon::None));
}

void SideMenuBehaviour::SetProfileName(const std::string& name) {
    if (childText) childText->text(name);
}

engine::GameObject* SideMenuBehaviour::CreateBlocker(engine::Transform* rootCanvas, int orderLayer,
                                                     std::function<void()> action) {
    return UIPanelBehaviour::MakeDimmingBlocker(rootCanvas, orderLayer, std::move(action));
}

void SideMenuBehaviour::Press(bool gated, std::function<void()> action) {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    // Bound to the menu, so if the menu is destroyed while the gate is open, neither the action
    // nor TweenOut runs on it.
    auto run = engine::BindTo(this, [this, action = std::move(action)] {
        if (action) action();
        TweenOut();
    });
    if (!gated) {
        run();
        return;
    }
    // A failed gate runs nothing and leaves the menu open for another try.
    ParentVerify::Show(true, [run](bool passed) {
        if (passed) run();
    });
}

void SideMenuBehaviour::WireButton(const engine::Ref<engine::Button>& button, bool gated, std::function<void()> action) {
    if (!button) return;
    // The listener keeps its own action and gives Press a copy, so a press after a failed gate
    // still has an action to run.
    button->onClick().AddListener(this, [this, gated, action = std::move(action)] { Press(gated, action); });
}

void SideMenuBehaviour::WireLogout() {
    if (!logoutBtn) return;
    // Does not go through WireButton, because Press would close the menu as soon as the gate is
    // passed, before the dialog is answered. Here the menu closes only after a confirmed sign-out;
    // cancelling leaves it open.
    logoutBtn->onClick().AddListener(this, [this] {
        QuorUI::PlayNamedSound("SFX_ClickSelect");
        ParentVerify::Show(true, engine::BindTo(this, [this](bool passed) {
                               if (!passed) return;
                               VorlexDialog::SetButtonLabel(VorlexDialog::Txt::Confirm, VorlexDialog::Txt::Cancel);
                               VorlexDialog::Show(VorlexDialog::Type::System,
                                                  StringExtension::Translate("message_confirmLogout"),
                                                  VorlexDialog::ButtonType::OKCancel,
                                                  engine::BindTo(this,
                                                                 [this] {
                                                                     OnLogout();
                                                                     TweenOut();
                                                                 }),
                                                  {});
                           }));
    });
}

void SideMenuBehaviour::WireProfileButtons(const engine::Ref<engine::Button>& profilePicBtn,
                                           const engine::Ref<engine::Button>& profileNameBtn,
                                           const engine::Ref<engine::Button>& inviteBtn,
                                           std::function<void()> showProfile, std::function<void()> sharePopupShow) {
    // The picture needs both buttons, as it only forwards to the name's listeners. It adds no
    // sound or gate of its own, since the name's press already brings both.
    if (profilePicBtn && profileNameBtn) {
        // Copied because the listener outlives this call and must not hold on to the parameter.
        engine::Ref<engine::Button> name = profileNameBtn;
        profilePicBtn->onClick().AddListener([name] {
            if (name) name->onClick().Invoke();
        });
    }
    if (profileNameBtn) {
        // In the school edition and its mode switch the name does nothing at all, sound included.
        profileNameBtn->onClick().AddListener(this, [this, showProfile = std::move(showProfile)] {
            if (!SchoolEdition()) Press(true, showProfile);
        });
    }
    WireButton(inviteBtn, true, std::move(sharePopupShow));
}

void SideMenuBehaviour::SetupChildHeader(bool schoolAvatar) {
    const auto child = LocalDataPlayer::ChildrenProfile();
    // Without a child profile the name keeps the text it already has.
    if (child) SetProfileName(child->firstname);
    if (!schoolAvatar) {
        if (child && childImage) childImage->sprite(Avatar::GetSpriteIndex(child->avatarIndex));
        return;
    }
    const auto school = LocalDataPlayer::WexaUserData();
    const std::string address = school ? school->avatar.value_or("") : std::string();
    if (address.empty()) {
        if (childImage) childImage->sprite(Avatar::GetSprByAvatarEnum(AvatarIcon::Boy));
        return;
    }
    DownloadFuntion::Instance()->LoadSprite(address,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                // The current picture stays until the download
                                                // answers, and also when no sprite arrives. Passing
                                                // an empty sprite on would make SetAvatarImage show
                                                // avatar None instead.
                                                if (sprite) SetAvatarImage(std::move(sprite));
                                            }));
}

void SideMenuBehaviour::OnLogout() { SignOut(); }

void SideMenuBehaviour::SignOut() {
    SignOutSteps::RemoveDownloads();
    // Taken before ForgetSignIn clears the stored sign-in, then used for the analytics event and
    // written back afterwards.
    const std::string username = LocalDataPlayer::Username();
    AnalyticsManager::Instance()->Logout(username);
    SignOutSteps::ForgetSignIn();
    LocalDataPlayer::Username(username);
    ActivityDataManager::Instance()->ClearSaveData();
    // The search lists a component once per script above it; each one is destroyed once, in the order found.
    std::vector<IAccount*> done;
    for (IAccount* account : FindInterfaces::Find<IAccount>(false)) {
        // If the search returns A, A, B, the second A is skipped and ForceDestroy runs once for A
        // and once for B. The stored pointers are only compared, never called through again.
        if (std::find(done.begin(), done.end(), account) != done.end()) continue;
        done.push_back(account);
        account->ForceDestroy();
    }
    // Comes last, so the onboarding scene is requested after the stored data is cleared and the
    // accounts are told to go. Without a loading manager the sign-out still happens, but the scene
    // stays.
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::Onboarding);
}

void SideMenuBehaviour::SwitchToSchoolMode() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    // Both flags are written before the scene is requested, so code there that reads them finds
    // the school edition active.
    LocalDataPlayer::ActiveWexa(true);
    LocalDataPlayer::ChangeMode(false);
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::WexaHome);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics sideMenuBehaviourStatics(SideMenuBehaviour::showSchoolSetting);

} // namespace
