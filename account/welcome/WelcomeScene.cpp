#include "account/welcome/WelcomeScene.h"

#include "account/onboarding/ForgetPopup.h"
#include "account/onboarding/PageBuild.h"
#include "account/welcome/ChildPages.h"
#include "account/welcome/LandingPage.h"
#include "account/welcome/SignInPages.h"
#include "account/welcome/WelcomeManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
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
    page->loginText = page->loginBtn->GetComponentInChildren<engine::Text>(true);
    page->registerBtn = MakeButton("Register", page->transform(), -320);
    page->languagBtn = MakeButton("Language", page->transform(), 600, 280, {160, 80});
    page->anim = page->gameObject()->AddComponent<engine::Animator>();
    return page;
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
    engine::RectTransform* pages = MakeSceneRoot("WelcomeManager").pages;
    auto* manager = pages->gameObject()->AddComponent<WelcomeManager>();
    manager->landingPage = BuildLanding(pages);
    ForgetPopupManager* forgetPopup = MakeForgetPopup(pages, true);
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
