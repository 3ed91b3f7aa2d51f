/*
 * Builds the school side menus and carries out their actions. Build assembles an object per menu
 * kind and leaves the buttons that kind lacks unset, which is why the wiring checks each one.
 * Leaving school mode runs through ParentVerify and CheckFlow, a chain of network calls that ends
 * once both the parent and the child token are stored. A new avatar passes from the gallery
 * through the cropper to DuplicateTexture, then to the menu and the server.
 */
#include "school/SideMenuWexa.h"
#include "school/WexaCanvas.h"
#include "school/WexaDataCenter.h"
#include "school/WexaEventLog.h"
#include "school/WexaHome.h"
#include "school/WexaNetworkManager.h"

#include "account/Avatar.h"
#include "account/ParentVerify.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/platform/GalleryPicker.h"
#include "engine/platform/ImageCropper.h"
#include "engine/ui/Button.h"

namespace WEXA::Home {

namespace {

void HideLoading() {
    if (LoadingPanel* overlay = LoadingPanel::Instance()) overlay->Hide();
}

// The first child of a children answer; none when it cannot be read or is empty.
std::optional<ChildrenProfile> FirstChild(const std::string& json) {
    auto children = engine::JsonUtility::FromJson<std::vector<ChildrenProfile>>(json);
    if (!children || children->empty()) {
        engine::Debug::LogWarning("SideMenuWexa: no child in " + json);
        return std::nullopt;
    }
    return children->front();
}

// Declared ahead because Again and Round call each other.
void Round(std::function<void()> callback, int left);

// The next step of the flow check, one round fewer.
std::function<void()> Again(std::function<void()> callback, int left) {
    // The callback is captured by value, since the network answers after the Round that asked has
    // returned.
    return [callback = std::move(callback), left] { Round(callback, left - 1); };
}

// The child token of the answer's first child, then the next round.
VorlexNetworkManager::TextCallback TokenOfFirstChild(std::function<void()> next) {
    return [next](const std::string& json) {
        const auto child = FirstChild(json);
        // An unreadable answer also moves on to the next round, so a repeated failure uses up the
        // rounds instead of stopping silently.
        if (!child) return next();
        // The answer's text is ignored: the next round looks for the token in LocalDataPlayer.
        VorlexNetworkManager::Instance()->GetChildToken(child->_id, [next](const std::string&) { next(); });
    };
}

// Does one missing step and lets the next round look at the stored state afresh. The order is
// parent token, child token, existing child, new child, because each later step builds on the
// earlier ones. Starting with nothing, one round fetches the account, another gets or adds a child
// and its token, and a third finds both tokens and runs the callback. The falling count keeps a
// step that changes nothing from looping forever.
void Round(std::function<void()> callback, int left) {
    if (left <= 0) {
        engine::Debug::LogWarning("SideMenuWexa: the school flow made no progress");
        VorlexNetworkManager::CheckError("The school account could not be prepared for play mode.");
        return;
    }
    auto next = Again(callback, left);
    if (LocalDataPlayer::ParentToken().empty()) {
        WexaNetworkManager::Instance()->GetGeneralAccount([next](const std::string&) { next(); });
        return;
    }
    // This is the one successful end: the parent token was checked just above, so both are present
    // here.
    if (!LocalDataPlayer::ChildToken().empty()) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    const auto account = LocalDataPlayer::UserData();
    const std::string parent = account ? account->_id.value_or("") : std::string();
    auto* network = VorlexNetworkManager::Instance();
    // An account that already has children uses its first one, so a second run does not add
    // another.
    if (account && !account->children.empty()) {
        network->GetChildren(parent, TokenOfFirstChild(next), {});
        return;
    }
    ChildrenProfile profile;
    const auto school = LocalDataPlayer::WexaUserData();
    // The new child takes the school user's name, or an empty one when none is stored.
    profile.firstname = school ? school->name.value_or("") : std::string();
    profile.levelSkill = 0;
    profile.guideTour = engine::Random::Range(0, 2);
    profile.avatarIndex = engine::Random::Range(0, 9);
    // The answer to adding is not read; the list is fetched again to get the new child's id, which
    // the token request needs.
    network->AddChild(parent, profile, [parent, next](const std::string&) {
        VorlexNetworkManager::Instance()->GetChildren(parent, TokenOfFirstChild(next), {});
    });
}

} // namespace

// Menu is the component class put on the root, so a derived menu reuses the same layout. The row
// counter closes gaps for left-out buttons: the student's menu has PickPhoto 0, JoinCode 1,
// ChangeMode 2, Setting 3 and Logout 4, while the teacher's has no JoinCode and ends with Logout
// at 3.
template <typename Menu>
engine::GameObject* SideMenuWexa::Build(const char* name, bool joinCode, bool changeMode) {
    engine::GameObject* root = MakeMenu(name);
    auto* menu = root->AddComponent<Menu>();
    menu->TakeHeader();
    int row = 0;
    menu->pickPhotoGallery = MakeButton(root, "PickPhoto", row++);
    if (joinCode) menu->joinAssignmentCodeBtn = MakeButton(root, "JoinCode", row++);
    if (changeMode) menu->changeModeBtn = MakeButton(root, "ChangeMode", row++);
    menu->settingBtn = MakeButton(root, "Setting", row++);
    menu->logoutBtn = MakeButton(root, "Logout", row);
    return root;
}

engine::ObjectTemplate SideMenuWexa::TeacherTemplate() {
    return engine::ObjectTemplate::FindOrRegister(
        kTeacherTemplate, [] { return Build<SideMenuWexa>("SideMenuWexaTeacher", false, true); });
}

engine::ObjectTemplate SideMenuWexa::StudentTemplate() {
    return engine::ObjectTemplate::FindOrRegister(kStudentTemplate,
                                                  [] { return Build<SideMenuWexa>("SideMenuWexa", true, true); });
}

engine::ObjectTemplate SideMenuWexaNewHomePage::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, [] {
        engine::GameObject* root = Build<SideMenuWexaNewHomePage>("SideMenuWexaNewHomePage", false, false);
        // Row 3 is the next free one: without JoinCode and ChangeMode, Build fills rows 0 to 2. A
        // button added to Build for this menu would have to move this number.
        root->GetComponent<SideMenuWexaNewHomePage>()->schoolModeBtn = MakeButton(root, "SchoolMode", 3);
        return root;
    });
}

void SideMenuWexaNewHomePage::AddEventButton() {
    // The base call wires the inherited buttons; without it only the school-mode button would
    // react.
    SideMenuWexa::AddEventButton();
    if (schoolModeBtn) schoolModeBtn->onClick().AddListener(this, [] { SwitchToSchoolMode(); });
}

void SideMenuWexa::Start() {
    const auto user = LocalDataPlayer::WexaUserData();
    SetProfileName(user ? user->name.value_or("") : std::string());
    // The default picture is set first, so the menu has an avatar while the download runs and
    // keeps it when there is no address or no sprite arrives.
    SetAvatarImage(Avatar::GetSprByAvatarEnum(AvatarIcon::Boy));
    const std::string address = user ? user->avatar.value_or("") : std::string();
    if (address.empty()) return;
    DownloadFuntion::Instance()->LoadSprite(address,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                if (sprite) SetAvatarImage(std::move(sprite));
                                            }));
}

void SideMenuWexa::AddEventButton() {
    SideMenuBehaviour::AddEventButton();
    WireOwnButtons();
}

// Wires only the buttons this class adds; the base class call in AddEventButton comes before it.
void SideMenuWexa::WireOwnButtons() {
    if (joinAssignmentCodeBtn)
        joinAssignmentCodeBtn->onClick().AddListener(this, [this] {
            JoinAssignmentWithCode();
            TweenOut();
        });
    if (pickPhotoGallery)
        pickPhotoGallery->onClick().AddListener(this, [this] {
            QuorUI::PlayNamedSound("SFX_Click");
            ChoosePhoto();
        });
    if (changeModeBtn) changeModeBtn->onClick().AddListener(this, [] { SwitchMode(); });
}

void SideMenuWexa::JoinAssignmentWithCode() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    // Outside the school home there is no instance, and the tap then only plays its sound and
    // closes the menu.
    if (WexaHome* home = WexaHome::Instance()) home->ShowJoinAssignmentPanel();
}

// Nothing changes until the parent check has passed, and the mode flags are written only after
// CheckFlow has found both tokens. None of the callbacks captures the menu, so they do not depend
// on it staying open.
void SideMenuWexa::SwitchMode() {
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    ParentVerify::Show(true, [](bool passed) {
        if (!passed) return;
        if (LoadingPanel* overlay = LoadingPanel::Instance()) overlay->Show(false, LoadingPanel::Mode::Normal);
        CheckFlow([] {
            HideLoading();
            // Both flags are stored before the scene is loaded, so the new scene starts with the
            // changed mode.
            LocalDataPlayer::ActiveWexa(false);
            LocalDataPlayer::ChangeMode(true);
            if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
                loading->LoadScene(SceneName::newLearningPath);
        });
    });
}

// The callback runs only on success; when kFlowRounds rounds are used up, Round reports an error
// instead.
void SideMenuWexa::CheckFlow(std::function<void()> callback) { Round(std::move(callback), kFlowRounds); }

void SideMenuWexa::OnLogout() {
    // The school's own overlay, event log and data are dealt with first, and the shared logout of
    // the base class comes last.
    if (WexaCanvas* overlay = WexaCanvas::Instance()) overlay->Dispose();
    WexaEventLog::Instance()->TrackApplicationQuit();
    WexaDataCenter::Instance()->Reset();
    SideMenuBehaviour::OnLogout();
}

void SideMenuWexa::ChoosePhoto() {
    // A tap while the picker is still open is ignored, so no second request is started.
    if (engine::GalleryPicker::IsMediaPickerBusy()) return;
    PickImage(kPhotoMaxSize);
}

void SideMenuWexa::PickImage(int maxSize) {
    const auto permission = engine::GalleryPicker::GetImageFromGallery(
        engine::BindTo(this,
                       [this, maxSize](const std::string& path) {
                           engine::Debug::Log("Image path: " + path);
                           // An empty path means there is no picture to load, so the avatar stays
                           // as it is.
                           if (path.empty()) return;
                           auto texture = engine::GalleryPicker::LoadImageAtPath(path, maxSize, true, true);
                           if (!texture) {
                               engine::Debug::Log("Couldn't load texture from " + path);
                               return;
                           }
                           // A cropper that is already showing keeps its picture, and the newly
                           // loaded one is dropped.
                           if (engine::ImageCropper::IsCropperActive()) return;
                           StartCoroutine(Preview(std::move(texture)));
                       }),
        "", "image/*");
    engine::Debug::Log("Permission result: " + std::to_string(static_cast<int>(permission)));
}

// Takes shared ownership of the texture so that it lives across the wait for the end of the frame.
// The cropper then reports through a callback bound to this menu.
engine::IEnumerator SideMenuWexa::Preview(std::shared_ptr<engine::Texture2D> texture) {
    co_await engine::WaitForEndOfFrame{};
    engine::ImageCropper::Settings settings;
    settings.autoZoomEnabled = true;
    settings.ovalSelection = false;
    settings.imageBackground = {0.0f, 0.0f, 0.0f, 0.0f};
    // Equal minimum and maximum ratios lock the selection to a square.
    settings.selectionMinAspectRatio = 1.0f;
    settings.selectionMaxAspectRatio = 1.0f;
    // The selected size is ignored: whatever the child marks, the result is kAvatarSize on both
    // sides. As the selection is square too, this does not distort it.
    settings.resizePolicy = [](engine::Vector2) {
        return engine::Vector2{static_cast<float>(kAvatarSize), static_cast<float>(kAvatarSize)};
    };
    engine::ImageCropper::Show(texture,
                               engine::BindTo(this,
                                              [this](bool result, std::shared_ptr<engine::Texture2D>,
                                                     std::shared_ptr<engine::Texture2D> cropped) {
                                                  if (!result || !cropped) {
                                                      engine::Debug::LogWarning("missing result");
                                                      return;
                                                  }
                                                  // The sprite and the upload both use this copy, so
                                                  // neither depends on the texture the cropper handed
                                                  // over.
                                                  auto copy = DuplicateTexture(*cropped);
                                                  const engine::Rect whole{0.0f, 0.0f,
                                                                           static_cast<float>(copy->width()),
                                                                           static_cast<float>(copy->height())};
                                                  SetAvatarImage(engine::Sprite::Create(copy, whole, {0.5f, 0.5f}));
                                                  WexaNetworkManager::Instance()->UploadAvatar(*copy);
                                              }),
                               std::move(settings));
}

// Draws the source into a temporary render target and reads the pixels back into a new texture of
// the same size. The active target is remembered before drawing and put back afterwards, so other
// rendering code finds it unchanged.
std::shared_ptr<engine::Texture2D> SideMenuWexa::DuplicateTexture(const engine::Texture2D& source) {
    auto target = engine::RenderTexture::GetTemporary(source.width(), source.height(), 0);
    const auto previous = engine::RenderTexture::active();
    engine::Graphics::Blit(source, target);
    auto copy = std::make_shared<engine::Texture2D>(source.width(), source.height());
    copy->ReadPixels({0.0f, 0.0f, static_cast<float>(source.width()), static_cast<float>(source.height())}, 0, 0);
    copy->Apply();
    // The earlier target is restored before the temporary one is released, so a released target is
    // not left active.
    engine::RenderTexture::active(previous);
    engine::RenderTexture::ReleaseTemporary(target);
    return copy;
}

} // namespace WEXA::Home
