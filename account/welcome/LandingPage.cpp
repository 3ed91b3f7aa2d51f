/*
 * Runs the page a visitor without a parent token lands on, with sign-in or sign-out, registration
 * and a promotion picture. The stored sign-in decides both the label of the login button and what
 * a click on it does. TextUpdate runs on each TweenShow and on a language change; it sets the
 * label and asks for the bundle whose sprite ShowPromotion then puts in place of the old
 * promotion. Logout drops the stored sign-in and loads the scene again, so routing starts afresh.
 */
#include "account/welcome/LandingPage.h"

#include "account/SignOutSteps.h"
#include "account/onboarding/PageFeedback.h"
#include "account/welcome/WelcomeManager.h"
#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/BundleManager.h"
#include "backend/storage/DeviceConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace newUI::Welcome {

namespace {

// Signed in with a parent account of its own (not only the device's guest
// role).
bool SignedIn() {
    // A token alone is not enough: with no stored account, or with role_id 0, the visitor still
    // counts as signed out. The null check has to come before role_id is read.
    if (LocalDataPlayer::ParentToken().empty()) return false;
    const auto account = LocalDataPlayer::UserData();
    return account && account->role_id != 0;
}

} // namespace

void LandingPage::Start() {
    if (coverVideo) coverVideo->transform()->SetAsFirstSibling();
    if (auto* localization = Localization::LocalizationService::Existing())
        localization->OnChangeLocalization.Add(this, [this] { TextUpdate(); });
    // SignedIn is asked at the click, so the one button follows a sign-in that changed after
    // Start.
    OnClick(loginBtn.get(), [this] {
        if (SignedIn()) Logout();
        else WelcomeManager::Instance()->SwitchPage(Page::LoginPage);
    });
    OnClick(registerBtn.get(), [] { WelcomeManager::Instance()->SwitchPage(Page::RegisterPage); });
    OnClick(languagBtn.get(), nullptr);
    if (LocalDataPlayer::ParentToken().empty()) {
        DeviceConfig* device = DeviceConfig::Instance();
        if (!device->ChooseLanguageFirst()) device->ChooseLanguageFirst(true);
    }
}

void LandingPage::TweenShow(bool direction) {
    PageBehaviour::TweenShow(direction);
    if (UniversalBack* back = UniversalBack::Instance()) back->HideButton();
    TextUpdate();
}

void LandingPage::TextUpdate() {
    if (loginText) {
        if (SignedIn())
            loginText->text(StringExtension::Translate("Logout") + " Id: " + LocalDataPlayer::UserData()->username);
        else
            loginText->text(StringExtension::Translate("Login"));
        UILocalizationExtension::ProcessText(loginText.get(), Localization::FontType::A);
    }
    BundleManager::Instance()->GetBundle(
        "welcomeasset", engine::BindTo(this, [this](std::shared_ptr<engine::AssetBundle> bundle) {
            // The language is read when the bundle arrives, not when it was asked for; a language
            // named en would give the sprite name promo_en.
            const std::string name = "promo_" + Localization::LocalizationService::Localization();
            ShowPromotion(bundle ? bundle->LoadAsset<engine::Sprite>(name) : nullptr);
        }));
}

void LandingPage::ShowPromotion(std::shared_ptr<engine::Sprite> sprite) {
    // Taken before the move below, which leaves sprite empty; the colour and the old objects still
    // need the answer.
    const bool promoted = sprite != nullptr;
    if (landingPromoImg) {
        if (promoted) landingPromoImg->sprite(std::move(sprite));
        // Without a sprite the image turns fully transparent instead of being deactivated; opaque
        // white shows a picture in its own colours.
        landingPromoImg->color(promoted ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0});
    }
    for (const auto& object : oldPromoObj)
        if (object) object->SetActive(!promoted);
}

void LandingPage::OnWhenPlayVideo(bool isPlay) {
    VideoAddOnComponent::OnWhenPlayVideo(isPlay);
    if (anim) anim->SetBool("ShowVideo", isPlay);
}

void LandingPage::Logout() {
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK, VorlexDialog::Txt::Cancel);
    VorlexDialog::Show(
        VorlexDialog::Type::System, StringExtension::Translate("message_confirmLogout"),
        VorlexDialog::ButtonType::OKCancel,
        [] {
            // The sign-in must be forgotten before the load, because the new scene's CheckFlow
            // routes by what is stored. Cancel has no action and leaves everything as it was.
            SignOutSteps::RemoveDownloads();
            SignOutSteps::ForgetSignIn();
            if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::Welcome);
        },
        nullptr);
}

} // namespace newUI::Welcome
