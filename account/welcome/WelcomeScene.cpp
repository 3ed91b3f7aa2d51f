/*
 * Builds the welcome scene in code: the root, the manager, seven pages and the popup for forgotten
 * details. Each page's Build function creates the controls at the places set in the constants and
 * stores them in the page's fields; the sign-in and landing pages add their click actions later,
 * in Start. BuildWelcomeScene hands the finished pages to WelcomeManager. The fields must be
 * filled before Start runs, since PageBehaviour::OnClick passes over a missing button.
 */
#include "account/welcome/WelcomeScene.h"

#include "account/onboarding/ForgetPopup.h"
#include "account/onboarding/PageBuild.h"
#include "account/welcome/ChildPages.h"
#include "account/welcome/LandingPage.h"
#include "account/welcome/SignInPages.h"
#include "account/welcome/WelcomeManager.h"
#include "foundation/ui/UiBuild.h"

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

using QuorUI::At;

// The scene's layout: each page's controls on the screen's vertical line from
// the top down.

// The landing page: the cover clip, the promotion picture in the same place,
// the two sign-in buttons and the language button in the top right corner.
constexpr QuorUI::RectLayout kLandingCover = Row(300, {768, 432});
// Same height as the cover but smaller, 640 by 360 against 768 by 432, both 16 to 9. The old
// promotion uses this layout too, so the two can replace each other.
constexpr QuorUI::RectLayout kLandingPromo = Row(300, {640, 360});
constexpr QuorUI::RectLayout kLandingLogin = Row(-200, kButton);
constexpr QuorUI::RectLayout kLandingRegister = Row(-320, kButton);

// The sign-in pages' shared rows: each field with its warning below, then the
// social sign-in buttons and the contact link at the bottom.
constexpr float kWarningBelow = 60;
// One field with its warning takes 120. From the login top of 200 the user field is at 200, its
// warning at 140, the password at 80 and its warning at 20, all above the login button at -60.
constexpr float kFieldStep = 120;
// Shared by both pages, so the other rows of each must stay above -400; the lowest are the links
// at -240 on the login page and the merge button at -180 on the register page.
constexpr QuorUI::RectLayout kFacebook = Row(-400, kButton);
constexpr QuorUI::RectLayout kApple = Row(-520, kButton);
constexpr QuorUI::RectLayout kContact = Row(-620, kLink);

constexpr QuorUI::RectLayout kLoginCover = Row(400, {768, 432});
constexpr float kLoginTop = 200;
constexpr QuorUI::RectLayout kLoginButton = Row(-60, kButton);
constexpr QuorUI::RectLayout kForgetText = Row(-160, kField);
// The two links mirror each other 260 apart at one height; links wider than that would overlap.
constexpr QuorUI::RectLayout kForgetPassword = At({-130, -240}, kLink);
constexpr QuorUI::RectLayout kForgetUsername = At({130, -240}, kLink);

constexpr float kRegisterTop = 400;
// Continues the register column by hand: 400 less two steps of 120 is 160, and the warning lies 60
// lower at 100. A change of kRegisterTop or kFieldStep does not move these rows, so they must be
// changed with it.
constexpr QuorUI::RectLayout kRegisterEmail = Row(160, kField);
constexpr QuorUI::RectLayout kRegisterEmailWarning = Row(100, kField);
constexpr QuorUI::RectLayout kRegisterButton = Row(-60, kButton);
constexpr QuorUI::RectLayout kMergeAccount = Row(-180, kButton);

// A page of one field with its button below (the child's name), or of the
// button alone (the age page).
constexpr QuorUI::RectLayout kSingleField = Row(100, kField);
constexpr QuorUI::RectLayout kSingleFieldButton = Row(-40, kButton);

// The guide choice: two large toggles side by side, the next button below.
constexpr engine::Vector2 kGuideSize{240, 240};
constexpr float kGuideY = 100;
// The toggles stand 300 apart and are 240 wide, which leaves a gap of 60 between them.
constexpr float kDovoX = -150;
constexpr float kPiraX = 150;
constexpr QuorUI::RectLayout kGuideNext = Row(-200, kButton);

constexpr QuorUI::RectLayout kHelpChildNext = Row(-400, kButton);

engine::Toggle* MakeToggle(const std::string& name, engine::Transform* parent, float x, engine::ToggleGroup* group) {
    engine::Image* box = QuorUI::MakeImage(name, parent, At({x, kGuideY}, kGuideSize));
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->targetGraphic(box);
    // Joining the shared group makes the two guides exclude each other: switching one on switches
    // the other off.
    toggle->group(group);
    return toggle;
}

LandingPage* BuildLanding(engine::Transform* parent) {
    auto* page = MakePage<LandingPage>("LandingPage", parent);
    page->coverVideo = QuorUI::MakeRect("CoverVideo", page->transform(), kLandingCover)->gameObject();
    page->landingPromoImg = QuorUI::MakeImage("Promo", page->transform(), kLandingPromo);
    // ShowPromotion turns this object on when there is no sprite for the language and off when
    // there is one.
    page->oldPromoObj = {QuorUI::MakeRect("OldPromo", page->transform(), kLandingPromo)->gameObject()};
    page->loginBtn = MakeLabelledButton("Login", page->transform(), kLandingLogin);
    // The label is looked up below the button, so the button must be made first; true includes
    // inactive children in the search.
    page->loginText = page->loginBtn->GetComponentInChildren<engine::Text>(true);
    page->registerBtn = MakeLabelledButton("Register", page->transform(), kLandingRegister);
    page->languagBtn = MakeLabelledButton("Language", page->transform(), kTopRightCorner);
    page->anim = page->gameObject()->AddComponent<engine::Animator>();
    return page;
}

// The controls the login and register pages share, from the top down.
void BuildSignInControls(SignInPage* page, float top) {
    const float password = top - kFieldStep;
    page->userField = MakeInput("User", page->transform(), Row(top, kField));
    page->warningUser = QuorUI::MakeText("WarningUser", page->transform(), Row(top - kWarningBelow, kField));
    // Email is only a short name for the content type enumeration here; the value used for this
    // field is Password.
    page->passField = MakeInput("Password", page->transform(), Row(password, kField), Email::Password);
    page->warningPass = QuorUI::MakeText("WarningPass", page->transform(), Row(password - kWarningBelow, kField));
    page->facebookBtn = MakeLabelledButton("Facebook", page->transform(), kFacebook);
    page->appleBtn = MakeLabelledButton("Apple", page->transform(), kApple);
    page->contactBtn = MakeLabelledButton("Contact", page->transform(), kContact);
    page->backBtn = MakeLabelledButton("Back", page->transform(), kTopLeftCorner);
}

LoginPage* BuildLogin(engine::Transform* parent, ForgetPopupManager* forgetPopup) {
    auto* page = MakePage<LoginPage>("LoginPage", parent);
    page->coverVideo = QuorUI::MakeRect("CoverVideo", page->transform(), kLoginCover)->gameObject();
    BuildSignInControls(page, kLoginTop);
    page->loginBtn = MakeLabelledButton("Login", page->transform(), kLoginButton);
    page->forgetText = QuorUI::MakeText("ForgetText", page->transform(), kForgetText);
    page->forgetPassBtn = MakeLabelledButton("ForgetPassword", page->transform(), kForgetPassword);
    page->forgetUserBtn = MakeLabelledButton("ForgetUsername", page->transform(), kForgetUsername);
    // The popup is made outside and only referred to here; both forgotten-detail buttons open it.
    page->forgetPopupManager = forgetPopup;
    return page;
}

RegisterPage* BuildRegister(engine::Transform* parent) {
    auto* page = MakePage<RegisterPage>("RegisterPage", parent);
    BuildSignInControls(page, kRegisterTop);
    page->emailField = MakeInput("Email", page->transform(), kRegisterEmail, Email::EmailAddress);
    page->warningEmail = QuorUI::MakeText("WarningEmail", page->transform(), kRegisterEmailWarning);
    page->registerbtn = MakeLabelledButton("Register", page->transform(), kRegisterButton);
    page->mergeAccount = MakeLabelledButton("MergeAccount", page->transform(), kMergeAccount);
    return page;
}

ChildNamePage* BuildChildName(engine::Transform* parent) {
    auto* page = MakePage<ChildNamePage>("ChildNamePage", parent);
    page->nameField = MakeInput("Name", page->transform(), kSingleField, engine::InputField::ContentType::Name);
    page->nextBtn = MakeLabelledButton("Next", page->transform(), kSingleFieldButton);
    page->skipBtn = MakeLabelledButton("Skip", page->transform(), kTopRightCorner);
    return page;
}

// The age page has no behaviour of its own: its next button, set here, goes
// on to the guide page.
PageBehaviour* BuildChildOld(engine::Transform* parent) {
    auto* page = MakePage<PageBehaviour>("ChildOldPage", parent);
    // PageBehaviour::OnClick is protected, so the listener is added directly and plays the click
    // sound itself. Passing page as the owner ties the listener to the page it captures.
    MakeLabelledButton("Next", page->transform(), kSingleFieldButton)->onClick().AddListener(page, [page] {
        page->SoundClick();
        WelcomeManager::Instance()->SwitchPage(Page::SelectGuide);
    });
    return page;
}

SelectGuide* BuildSelectGuide(engine::Transform* parent) {
    auto* page = MakePage<SelectGuide>("SelectGuide", parent);
    auto* group = page->gameObject()->AddComponent<engine::ToggleGroup>();
    page->dovoToggle = MakeToggle("Dovo", page->transform(), kDovoX, group);
    page->piraToggle = MakeToggle("Pira", page->transform(), kPiraX, group);
    page->nextBtn = MakeLabelledButton("Next", page->transform(), kGuideNext);
    page->skipBtn = MakeLabelledButton("Skip", page->transform(), kTopRightCorner);
    page->backBtn = MakeLabelledButton("Back", page->transform(), kTopLeftCorner);
    return page;
}

HelpChildPage* BuildHelpChild(engine::Transform* parent) {
    auto* page = MakePage<HelpChildPage>("HelpChildPage", parent);
    page->nextBtn = MakeLabelledButton("Next", page->transform(), kHelpChildNext);
    return page;
}

} // namespace

void BuildWelcomeScene(engine::Scene) {
    engine::RectTransform* pages = MakeSceneRoot("WelcomeManager").pages;
    // The manager sits on the parent of the pages, so the terms panel that registration builds
    // under its page's parent lands here too.
    auto* manager = pages->gameObject()->AddComponent<WelcomeManager>();
    manager->landingPage = BuildLanding(pages);
    // Made ahead of the login page, which takes the pointer.
    ForgetPopupManager* forgetPopup = MakeForgetPopup(pages, true);
    manager->loginPage = BuildLogin(pages, forgetPopup);
    manager->registerPage = BuildRegister(pages);
    manager->childNamePage = BuildChildName(pages);
    manager->childOldPage = BuildChildOld(pages);
    manager->selectGuide = BuildSelectGuide(pages);
    manager->helpChildPage = BuildHelpChild(pages);
    // The popup was made before most of the pages and would lie beneath them; as the last sibling
    // it is drawn above. A page added after this line would cover it again.
    forgetPopup->transform()->SetAsLastSibling();
    manager->versionText = QuorUI::MakeText("Version", pages, kVersionLine);
}

} // namespace newUI::Welcome
