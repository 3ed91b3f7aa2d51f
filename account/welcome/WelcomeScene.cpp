#include "account/welcome/WelcomeScene.h"

#include "account/onboarding/ForgetPopup.h"
#include "account/onboarding/PageBuild.h"
#include "account/welcome/ChildPages.h"
#include "account/welcome/LandingPage.h"
#include "account/welcome/SignInPages.h"
#include "account/welcome/WelcomeManager.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace newUI::Welcome {

namespace {

using namespace Onboarding::PageBuild;
using Email = engine::InputField::ContentType;

engine::GameObject* MakeObject(const std::string& name, engine::Transform* parent, float y,
                               engine::Vector2 size = kField) {
    return Place(QuorUI::MakeRect(name, parent, size), y)->gameObject();
}

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, float x, engine::ToggleGroup* group) {
    auto* box = QuorUI::MakeWith<engine::Image>(name, parent, {240, 240});
    Place(box->rectTransform(), 100, x);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(box);
    toggle->group(group);
    return toggle;
}

LandingPage* BuildLanding(engine::Transform* parent) {
    auto* page = MakePage<LandingPage>("LandingPage", parent);
    page->coverVideo = MakeObject("CoverVideo", page->transform(), 300, {768, 432});
    page->landingPromoImg = QuorUI::MakeWith<engine::Image>("Promo", page->transform(), {640, 360});
    Place(page->landingPromoImg->rectTransform(), 300);
    page->oldPromoObj = {MakeObject("OldPromo", page->transform(), 300, {640, 360})};
    page->loginBtn = MakeButton("Login", page->transform(), -200);
    page->loginText = page->loginBtn->GetComponentInChildren<engine::Text>();
    page->registerBtn = MakeButton("Register", page->transform(), -320);
    page->languagBtn = MakeButton("Language", page->transform(), 600, 280, {160, 80});
    page->anim = page->gameObject()->AddComponent<engine::Animator>();
    return page;
}

// The popup's holder stays active; the popup itself is hidden until opened.
ForgetPopupManager* BuildForgetPopup(engine::Transform* parent) {
    engine::RectTransform* holder = QuorUI::MakeRect("ForgetPopup", parent, {0, 0});
    auto* manager = holder->gameObject()->AddComponent<ForgetPopupManager>();
    engine::RectTransform* panel = QuorUI::MakeRect("Popup", holder, {640, 640});
    panel->gameObject()->AddComponent<engine::Image>();
    manager->panelPopup = panel->gameObject();
    manager->closePopup = {MakeButton("Close", panel, 270, 270, {80, 80})};

    engine::RectTransform* passForm = QuorUI::MakeRect("PasswordForm", panel, {640, 640});
    auto* password = passForm->gameObject()->AddComponent<ForgetPassword>();
    password->forgetPopupManager = manager;
    password->title_text = MakeText("Title", passForm, 160);
    password->email_Input = MakeInput("Email", passForm, 40, Email::EmailAddress);
    password->sentButtonPassword = MakeButton("Send", passForm, -100);
    manager->forgetPass = passForm->gameObject();

    engine::RectTransform* userForm = QuorUI::MakeRect("UsernameForm", panel, {640, 640});
    auto* username = userForm->gameObject()->AddComponent<ForgetUsername>();
    username->forgetPopupManager = manager;
    username->detail_text = MakeText("Detail", userForm, 160);
    username->email_text = MakeInput("Email", userForm, 40, Email::EmailAddress);
    username->sentButtonUser = MakeButton("Send", userForm, -100);
    manager->forgetUser = userForm->gameObject();

    engine::RectTransform* sent = QuorUI::MakeRect("Sent", panel, {640, 640});
    manager->sentPassword = MakeText("SentPassword", sent, 40);
    manager->sentUsername = MakeText("SentUsername", sent, -40);
    manager->alreadySent_text = MakeText("AlreadySent", sent, -160);
    manager->resultSent = MakeText("Result", sent, 160);
    manager->sentPopup = sent->gameObject();
    manager->closePanel();
    return manager;
}

// The controls the login and register pages share, from the top down.
void BuildSignInControls(SignInPage* page, float top) {
    page->userField = MakeInput("User", page->transform(), top);
    page->warningUser = MakeText("WarningUser", page->transform(), top - 60);
    page->passField = MakeInput("Password", page->transform(), top - 120, Email::Password);
    page->warningPass = MakeText("WarningPass", page->transform(), top - 180);
    page->facebookBtn = MakeButton("Facebook", page->transform(), -400);
    page->appleBtn = MakeButton("Apple", page->transform(), -520);
    page->contactBtn = MakeButton("Contact", page->transform(), -620, 0, {240, 64});
    page->backBtn = MakeButton("Back", page->transform(), 580, -300, {120, 80});
}

LoginPage* BuildLogin(engine::Transform* parent, ForgetPopupManager* forgetPopup) {
    auto* page = MakePage<LoginPage>("LoginPage", parent);
    page->coverVideo = MakeObject("CoverVideo", page->transform(), 400, {768, 432});
    BuildSignInControls(page, 200);
    page->loginBtn = MakeButton("Login", page->transform(), -60);
    page->forgetText = MakeText("ForgetText", page->transform(), -160);
    page->forgetPassBtn = MakeButton("ForgetPassword", page->transform(), -240, -130, {240, 64});
    page->forgetUserBtn = MakeButton("ForgetUsername", page->transform(), -240, 130, {240, 64});
    page->forgetPopupManager = forgetPopup;
    return page;
}

RegisterPage* BuildRegister(engine::Transform* parent) {
    auto* page = MakePage<RegisterPage>("RegisterPage", parent);
    BuildSignInControls(page, 400);
    page->emailField = MakeInput("Email", page->transform(), 160, Email::EmailAddress);
    page->warningEmail = MakeText("WarningEmail", page->transform(), 100);
    page->registerbtn = MakeButton("Register", page->transform(), -60);
    page->mergeAccount = MakeButton("MergeAccount", page->transform(), -180);
    return page;
}

ChildNamePage* BuildChildName(engine::Transform* parent) {
    auto* page = MakePage<ChildNamePage>("ChildNamePage", parent);
    page->nameField = MakeInput("Name", page->transform(), 100, engine::InputField::ContentType::Name);
    page->nextBtn = MakeButton("Next", page->transform(), -40);
    page->skipBtn = MakeButton("Skip", page->transform(), 600, 280, {160, 80});
    return page;
}

// The age page has no behaviour of its own: its next button, set here, goes
// on to the guide page.
PageBehaviour* BuildChildOld(engine::Transform* parent) {
    auto* page = MakePage<PageBehaviour>("ChildOldPage", parent);
    engine::Ref<PageBehaviour> self(page);
    MakeButton("Next", page->transform(), -40)->onClick().AddListener([self] {
        if (self) self->SoundClick();
        WelcomeManager::Instance()->SwitchPage(Page::SelectGuide);
    });
    return page;
}

SelectGuide* BuildSelectGuide(engine::Transform* parent) {
    auto* page = MakePage<SelectGuide>("SelectGuide", parent);
    auto* group = page->gameObject()->AddComponent<engine::ToggleGroup>();
    page->dovoToggle = MakeToggle("Dovo", page->transform(), -150, group);
    page->piraToggle = MakeToggle("Pira", page->transform(), 150, group);
    page->nextBtn = MakeButton("Next", page->transform(), -200);
    page->skipBtn = MakeButton("Skip", page->transform(), 600, 280, {160, 80});
    page->backBtn = MakeButton("Back", page->transform(), 580, -300, {120, 80});
    return page;
}

HelpChildPage* BuildHelpChild(engine::Transform* parent) {
    auto* page = MakePage<HelpChildPage>("HelpChildPage", parent);
    page->nextBtn = MakeButton("Next", page->transform(), -400);
    return page;
}

} // namespace

void BuildWelcomeScene(engine::Scene) {
    // The scene's own dialog box for the pages' messages.
    engine::GameObject::Create("VorlexDialog")->AddComponent<VorlexDialog>()->dialogObj =
        VorlexService::RegisterDialogTemplate();

    engine::RectTransform* canvasRect = QuorUI::MakeRect("Canvas", nullptr, kScreen);
    canvasRect->gameObject()->AddComponent<engine::Canvas>();
    auto* scaler = canvasRect->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution(kScreen);
    canvasRect->gameObject()->AddComponent<engine::GraphicRaycaster>();

    engine::RectTransform* pages = QuorUI::MakeRect("WelcomeManager", canvasRect, {0, 0});
    pages->anchorMin({0, 0});
    pages->anchorMax({1, 1});
    auto* manager = pages->gameObject()->AddComponent<WelcomeManager>();
    manager->landingPage = BuildLanding(pages);
    ForgetPopupManager* forgetPopup = BuildForgetPopup(pages);
    manager->loginPage = BuildLogin(pages, forgetPopup);
    manager->registerPage = BuildRegister(pages);
    manager->childNamePage = BuildChildName(pages);
    manager->childOldPage = BuildChildOld(pages);
    manager->selectGuide = BuildSelectGuide(pages);
    manager->helpChildPage = BuildHelpChild(pages);
    forgetPopup->transform()->SetAsLastSibling();
    manager->versionText = MakeText("Version", pages, -640, {300, 48});
}

} // namespace newUI::Welcome
