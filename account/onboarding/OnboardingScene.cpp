/*
 * Builds the onboarding interface in code: layout constants first, then builder functions, and at
 * the end BuildOnboardingScene, which runs the builders and stores most of the resulting pages in
 * the BoardingManager. A builder creates a page under the given parent, places its controls by the
 * constants and puts them into the page's members. Pages such as LoginPage and NamePage wire those
 * members in their own Start, so the members have to be set before Start runs. Creation order
 * matters as well, because a later sibling is drawn over an earlier one.
 */
#include "account/onboarding/OnboardingScene.h"

#include "account/BoardingManager.h"
#include "account/onboarding/AgePage.h"
#include "account/onboarding/CongratsPage.h"
#include "account/onboarding/DatePickerPanel.h"
#include "account/onboarding/ForgetPopup.h"
#include "account/onboarding/ForgotPasswordPage.h"
#include "account/onboarding/ItemListPanel.h"
#include "account/onboarding/LanguagePanel.h"
#include "account/onboarding/LevelPage.h"
#include "account/onboarding/LoginPage.h"
#include "account/onboarding/MainPage.h"
#include "account/onboarding/NamePage.h"
#include "account/onboarding/PageBuild.h"
#include "account/onboarding/PreLogin.h"
#include "account/onboarding/RegisterPage.h"
#include "account/onboarding/TermsAndPolicyLink.h"
#include "account/onboarding/TermsPage.h"
#include "account/onboarding/VideoPage.h"
#include "account/onboarding/WelcomePage.h"
#include "foundation/ui/DatePicker.h"
#include "foundation/ui/QRScan.h"
#include "foundation/ui/ScrollRectSnap.h"
#include "foundation/ui/UiBuild.h"
#include "learning/video/VideoAddOnComponentForVidplay.h"
#include "learning/video/VideoDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/media/components/StateMachineBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Onboarding {

namespace {

using namespace PageBuild;

using QuorUI::At;

// The scene's layout: each page's controls on the screen's vertical line from
// the top down, the password buttons beside their fields.

// The welcome page's carousel: a horizontal view one screen wide over three
// pictures, with one page indicator per picture in a row below it.
constexpr int kWelcomePictures = 3;
// As wide as the screen and also the size of the carousel's view, so one picture fills the view
// exactly.
constexpr engine::Vector2 kPictureSize{kScreen.x, 800};
constexpr QuorUI::RectLayout kCarousel = Row(160, kPictureSize);
constexpr engine::Vector2 kBulletSize{24, 24};
// The carousel is centred at 160 and 800 high, so it ends at -240. Bullets 24 high centred at -280
// start at -268, which leaves 28 between them.
constexpr float kBulletY = -280;
constexpr float kBulletStep = 48;
constexpr QuorUI::RectLayout kWelcomeNext = Row(-400, kButton);
constexpr QuorUI::RectLayout kWelcomeLogin = Row(-520, kButton);
constexpr QuorUI::RectLayout kTermsLink = At({-130, -620}, kLink);
constexpr QuorUI::RectLayout kPolicyLink = At({130, -620}, kLink);

// The account check before signing in, with the QR code scanner below.
constexpr QuorUI::RectLayout kPreLoginAccount = Row(200, kField);
// Rows have fixed positions, so a warning that appears or clears moves none of the other controls.
constexpr QuorUI::RectLayout kPreLoginWarning = Row(120, kField);
constexpr QuorUI::RectLayout kPreLoginContinue = Row(0, kButton);
constexpr QuorUI::RectLayout kPreLoginOr = Row(-100, kField);
constexpr QuorUI::RectLayout kPreLoginFacebook = Row(-200, kButton);
constexpr QuorUI::RectLayout kPreLoginApple = Row(-320, kButton);
constexpr QuorUI::RectLayout kQrScan = Row(-440, {400, 400});

// A field with its button below: the forgotten password and the child's name.
constexpr QuorUI::RectLayout kSingleField = Row(100, kField);
// The forgotten-password page and the name page share this pair of rows, so a change here moves
// the controls of both.
constexpr QuorUI::RectLayout kSingleFieldButton = Row(-40, kButton);

// A password field's show button sits at its right end.
constexpr float kShowPasswordX = 330;
// Centred at x 330, a button 80 wide covers 290 to 370.
constexpr engine::Vector2 kShowPasswordSize{80, 80};

constexpr QuorUI::RectLayout kLoginAccount = Row(300, kField);
// The field and its show button both take their height from this value, which keeps them on one
// line when it changes.
constexpr float kLoginPasswordY = 180;
constexpr QuorUI::RectLayout kLoginPassword = Row(kLoginPasswordY, kField);
constexpr QuorUI::RectLayout kLoginShowPassword = At({kShowPasswordX, kLoginPasswordY}, kShowPasswordSize);
constexpr QuorUI::RectLayout kLoginWarning = Row(100, kField);
// This button and the two below it step down by 120: -20, -140 and -260.
constexpr QuorUI::RectLayout kLoginButton = Row(-20, kButton);
constexpr QuorUI::RectLayout kForgotPassword = Row(-140, kButton);
constexpr QuorUI::RectLayout kForgotUsername = Row(-260, kButton);

constexpr QuorUI::RectLayout kRegisterAccount = Row(360, kField);
// As on the login page, each password field shares its y with its show button; the confirmation
// follows 120 lower.
constexpr float kRegisterPasswordY = 240;
constexpr QuorUI::RectLayout kRegisterPassword = Row(kRegisterPasswordY, kField);
constexpr QuorUI::RectLayout kRegisterShowPassword = At({kShowPasswordX, kRegisterPasswordY}, kShowPasswordSize);
constexpr float kRegisterConfirmY = 120;
constexpr QuorUI::RectLayout kRegisterConfirm = Row(kRegisterConfirmY, kField);
constexpr QuorUI::RectLayout kRegisterShowConfirm = At({kShowPasswordX, kRegisterConfirmY}, kShowPasswordSize);
constexpr QuorUI::RectLayout kRegisterWarning = Row(40, kField);
// The terms acceptance: the toggle with the label that opens the terms beside it.
constexpr QuorUI::RectLayout kTermsToggle = At({-240, -60}, {64, 64});
// Centred at 60 and 400 wide, the label starts at x -140, which is 68 to the right of the toggle's
// edge at -208.
constexpr QuorUI::RectLayout kReadTerms = At({60, -60}, {400, 64});
constexpr QuorUI::RectLayout kRegisterButton = Row(-180, kButton);

// The terms text over most of the screen, closed from the top right corner.
constexpr QuorUI::RectLayout kTermsText = Row(0, {680, 1100});
// The text is 1100 high and so ends at 550, while the button's lower edge is at 560: the button
// covers none of the text.
constexpr QuorUI::RectLayout kTermsClose = At({300, 600}, {80, 80});

// The rows lie 120 apart, top to bottom in the order of the levels 0, 1 and 2.
constexpr QuorUI::RectLayout kLevelI = Row(150, kButton);
constexpr QuorUI::RectLayout kLevelII = Row(30, kButton);
constexpr QuorUI::RectLayout kLevelIII = Row(-90, kButton);

// The opening clip across the screen; its player fills it.
constexpr QuorUI::RectLayout kVideo = Row(0, {kScreen.x, 432});
constexpr QuorUI::RectLayout kVideoPlayer = Row(0, {});

// The date picker: the sheet along the bottom with its two wheels of one-label
// rows side by side and the done button below them.
constexpr QuorUI::RectLayout kDateBlock = Row(0, kScreen);
// Centred at -443 and 480 high, the sheet spans -683 to -203. The wheels and the done button are
// its children and are placed from its centre, so a wheel's y of 40 is -403 on the screen and the
// button's -160 is -603.
constexpr QuorUI::RectLayout kDateSheet = Row(-443, {kScreen.x, 480});
// Also the size of a label row, so exactly one row fits a wheel's view. Changing it resizes both
// together.
constexpr engine::Vector2 kWheelSize{240, 80};
constexpr float kWheelY = 40;
// The wheels' centres are 260 apart and each wheel is 240 wide, which leaves a gap of 20 between
// them.
constexpr float kMonthX = -130;
constexpr float kYearX = 130;
constexpr QuorUI::RectLayout kDateDone = Row(-160, kButton);

constexpr QuorUI::RectLayout kAgeMonth = Row(200, kField);
constexpr QuorUI::RectLayout kAgeYear = Row(80, kField);
constexpr QuorUI::RectLayout kAgeNext = Row(-60, kButton);

constexpr QuorUI::RectLayout kCongratsCover = Row(120, {kScreen.x, 900});
constexpr QuorUI::RectLayout kCongratsNext = Row(-480, kButton);

constexpr QuorUI::RectLayout kMainLanguage = Row(0, kButton);

// Builds the scrolling view and fills the page's scrollRectSnap, list and bulletList. The pictures
// are children of the scrolled content and move with it; the bullets are children of the page and
// stay in place.
void BuildCarousel(WelcomePage* page) {
    auto* scroll = QuorUI::MakeWith<engine::ScrollRect>("Carousel", page->transform(), kCarousel);
    // The row of pictures grows to the right from the view's left edge.
    const QuorUI::RectLayout row{.anchorMin = {0.0f, 0.5f},
                                 .anchorMax = {0.0f, 0.5f},
                                 .pivot = {0.0f, 0.5f},
                                 .size = {kPictureSize.x * kWelcomePictures, kPictureSize.y}};
    engine::RectTransform* content = QuorUI::MakeRect("Content", scroll->transform(), row);
    scroll->content(content);
    // With vertical movement off, a drag can move the row only sideways.
    scroll->vertical(false);
    auto* snap = scroll->gameObject()->AddComponent<Quor::Core::Component::ScrollRectSnap>();
    snap->dimension = Quor::Core::Component::ScrollRectStepBehavior::Orientation::horizontal;
    // Must equal the number of pictures in the row, so both come from kWelcomePictures.
    snap->m_Steps = kWelcomePictures;
    page->scrollRectSnap = snap;
    for (int i = 0; i < kWelcomePictures; ++i) {
        const std::string n = std::to_string(i);
        const float pictureX = kPictureSize.x * (static_cast<float>(i) + 0.5f);
        // Picture i and bullet i are appended in the same pass, so they share an index in list and
        // bulletList.
        page->list.emplace_back(QuorUI::MakeImage("Picture" + n, content, At({pictureX, 0}, kPictureSize)));
        // Gives x -48, 0 and 48 for the three bullets. The i - 1 centres the row only for a count
        // of three and has to change along with kWelcomePictures.
        const float bulletX = kBulletStep * static_cast<float>(i - 1);
        auto* bullet = QuorUI::MakeImage("Bullet" + n, page->transform(), At({bulletX, kBulletY}, kBulletSize));
        // The button is added to the bullet's own image object, and the list stores the button,
        // not the image.
        page->bulletList.emplace_back(bullet->gameObject()->AddComponent<engine::Button>());
    }
}

WelcomePage* BuildWelcome(engine::Transform* parent) {
    auto* page = MakePage<WelcomePage>("WelcomePage", parent);
    BuildCarousel(page);
    page->nextBtn = MakeLabelledButton("Next", page->transform(), kWelcomeNext);
    page->loginBtn = MakeLabelledButton("Login", page->transform(), kWelcomeLogin);
    // The two links belong to a separate component on the page's object, not to WelcomePage
    // itself.
    auto* links = page->gameObject()->AddComponent<TermsAndPolicyLink>();
    links->terms_btn = MakeLabelledButton("Terms", page->transform(), kTermsLink);
    links->policy_btn = MakeLabelledButton("Policy", page->transform(), kPolicyLink);
    return page;
}

PreLogin* BuildPreLogin(engine::Transform* parent) {
    auto* page = MakePage<PreLogin>("PreLoginPage", parent);
    page->inputField = MakeInput("Account", page->transform(), kPreLoginAccount);
    page->warningTxt = QuorUI::MakeText("Warning", page->transform(), kPreLoginWarning);
    page->continueBtn = MakeLabelledButton("Continue", page->transform(), kPreLoginContinue);
    page->orText = QuorUI::MakeText("Or", page->transform(), kPreLoginOr);
    page->facebookBtn = MakeLabelledButton("Facebook", page->transform(), kPreLoginFacebook);
    page->appleBtn = MakeLabelledButton("Apple", page->transform(), kPreLoginApple);
    engine::RectTransform* qr = QuorUI::MakeRect("QRScan", page->transform(), kQrScan);
    qr->gameObject()->AddComponent<QRScan>();
    // The page keeps the scanner's whole object, not its QRScan component.
    page->qrScean = qr->gameObject();
    return page;
}

ForgotPasswordPage* BuildForgotPassword(engine::Transform* parent) {
    auto* page = MakePage<ForgotPasswordPage>("ForgotPasswordPage", parent);
    page->input = MakeInput("Email", page->transform(), kSingleField, engine::InputField::ContentType::EmailAddress);
    page->sendBtn = MakeLabelledButton("Send", page->transform(), kSingleFieldButton);
    return page;
}

// The forgotten-password page and the popup are passed in, so they must be built before this page.
LoginPage* BuildLogin(engine::Transform* parent, ForgotPasswordPage* forgot, ForgetPopupManager* forgetPopup) {
    auto* page = MakePage<LoginPage>("LoginPage", parent);
    page->forgotPassword = forgot;
    page->accountField = MakeInput("Account", page->transform(), kLoginAccount);
    page->passwordField =
        MakeInput("Password", page->transform(), kLoginPassword, engine::InputField::ContentType::Password);
    // Made after the password field it overlaps, so it is drawn on top of the field's right end.
    page->showPasswordBtn = MakeLabelledButton("ShowPassword", page->transform(), kLoginShowPassword);
    page->warningTxt = QuorUI::MakeText("Warning", page->transform(), kLoginWarning);
    page->loginBtn = MakeLabelledButton("Login", page->transform(), kLoginButton);
    page->forgotPassBtn = MakeLabelledButton("ForgotPassword", page->transform(), kForgotPassword);
    engine::Ref<ForgetPopupManager> popup(forgetPopup);
    // The button is stored in no page member, so its action is attached here and not through
    // PageBehaviour::OnClick. The listener holds a Ref and tests it at each click, so without a
    // popup a click does nothing.
    MakeLabelledButton("ForgotUsername", page->transform(), kForgotUsername)->onClick().AddListener([popup] {
        if (popup) popup->InitPopupForgetUsername();
    });
    page->backBtn = MakeLabelledButton("Back", page->transform(), kTopLeftCorner);
    return page;
}

// The terms page is passed in because the ReadTerms button opens it, so it must be built first.
RegisterPage* BuildRegister(engine::Transform* parent, TermsPage* terms) {
    auto* page = MakePage<RegisterPage>("RegisterPage", parent);
    page->accountField = MakeInput("Account", page->transform(), kRegisterAccount);
    page->passwordField =
        MakeInput("Password", page->transform(), kRegisterPassword, engine::InputField::ContentType::Password);
    page->showPasswordBtn = MakeLabelledButton("ShowPassword", page->transform(), kRegisterShowPassword);
    page->confirmPasswordField =
        MakeInput("ConfirmPassword", page->transform(), kRegisterConfirm, engine::InputField::ContentType::Password);
    page->showConfirmPasswordBtn = MakeLabelledButton("ShowConfirmPassword", page->transform(), kRegisterShowConfirm);
    page->warningTxt = QuorUI::MakeText("Warning", page->transform(), kRegisterWarning);
    engine::Image* box = QuorUI::MakeImage("TermPrivacy", page->transform(), kTermsToggle);
    // The toggle sits on the box image's own object and uses that image as its target graphic.
    page->termPrivacyToggle = box->gameObject()->AddComponent<engine::Toggle>();
    page->termPrivacyToggle->targetGraphic(box);
    // The terms page opens from the label beside the acceptance toggle.
    engine::Button* readTerms = MakeLabelledButton("ReadTerms", page->transform(), kReadTerms);
    // As with the popup on the login page, the listener tests its Ref at each click, so a missing
    // terms page is skipped.
    engine::Ref<TermsPage> termsRef(terms);
    readTerms->onClick().AddListener([termsRef] {
        if (termsRef) termsRef->Show();
    });
    page->registerbtn = MakeLabelledButton("Register", page->transform(), kRegisterButton);
    page->backBtn = MakeLabelledButton("Back", page->transform(), kTopLeftCorner);
    return page;
}

TermsPage* BuildTerms(engine::Transform* parent) {
    auto* page = MakePage<TermsPage>("TermsPage", parent);
    page->text = QuorUI::MakeText("Content", page->transform(), kTermsText);
    page->closeBtn = MakeLabelledButton("Close", page->transform(), kTermsClose);
    return page;
}

// The member decides the stored level: LevelPage::Start gives choiceI 0, choiceII 1 and choiceIII
// 2. Swapping two of these assignments would store the wrong level for a label.
LevelPage* BuildLevel(engine::Transform* parent) {
    auto* page = MakePage<LevelPage>("LevelPage", parent);
    page->choiceI = MakeLabelledButton("LevelI", page->transform(), kLevelI);
    page->choiceII = MakeLabelledButton("LevelII", page->transform(), kLevelII);
    page->choiceIII = MakeLabelledButton("LevelIII", page->transform(), kLevelIII);
    return page;
}

NamePage* BuildName(engine::Transform* parent) {
    auto* page = MakePage<NamePage>("NamePage", parent);
    page->nameField = MakeInput("Name", page->transform(), kSingleField, engine::InputField::ContentType::Name);
    page->nextBtn = MakeLabelledButton("Next", page->transform(), kSingleFieldButton);
    return page;
}

VideoPage* BuildVideo(engine::Transform* parent) {
    auto* page = MakePage<VideoPage>("VideoPage", parent);
    engine::RectTransform* video = QuorUI::MakeRect("Video", page->transform(), kVideo);
    QuorUI::MakeWith<engine::MediaPlayer>("Player", video, kVideoPlayer);
    // The add-on and the display share the Video object, while the media player sits on a child of
    // it.
    auto* addOn = video->gameObject()->AddComponent<VideoAddOnComponentForVidplay>();
    addOn->display = video->gameObject()->AddComponent<VideoDisplay>();
    page->videoAddOn = addOn;
    page->skipBtn = MakeLabelledButton("Skip", page->transform(), kTopRightCorner);
    // The list is a child of the video page, so hiding the page hides it too. Being made after the
    // skip button, it is drawn above it.
    auto* regions = MakePage<ItemListPanel>("RegionList", page->transform());
    regions->itemPf = ListItemTemplate("Onboarding/RegionItem");
    // The list is its own item parent, so items become direct children of the panel.
    regions->itemParent = regions->transform();
    page->itemListPanel = regions;
    return page;
}

// The date picker's art: the sheet slides in over the opening clip; "Hide"
// slides it out and the end of that clip turns the panel off. The clip
// lengths are a plausible timing.
constexpr float kSlideSeconds = 0.25f;

// Ends the closing slide by deactivating the animator's object. It is attached to the "Hide" state
// alone, so the end of the opening clip leaves the panel on.
class TurnOffAtEnd : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int32_t) override {
        // Normalized time counts in clip lengths: with a clip of 0.25 seconds at speed 1, the
        // value 1.0 is reached 0.25 seconds after the state starts. The test uses >= because an
        // update rarely falls exactly on the end.
        if (state.normalizedTime >= 1.0f) animator.gameObject()->SetActive(false);
    }
};

// The controller is built on the first call and shared by every later one. It is handed out as
// const, so one panel cannot alter it for another.
std::shared_ptr<const engine::AnimatorController> DatePickerController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "DatePickerPanel";
        made->parameters.push_back({"Hide", engine::AnimatorControllerParameterType::Trigger});
        made->animationClips = {{"Open", kSlideSeconds, false, {}}, {"Close", kSlideSeconds, false, {}}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Open";
        // The state called "Hide" plays the clip called "Close". The state name is what the
        // transition below and AddStateMachineBehaviour refer to, so a rename has to reach all
        // three.
        layer.states = {{"Open", "Open", 1.0f, {}}, {"Hide", "Close", 1.0f, {}}};
        // The first "Hide" is the target state, the second the trigger parameter declared above.
        // Starting from any state lets the panel close even while it is still sliding in.
        layer.anyStateTransitions = {{"Hide", {{engine::AnimatorConditionMode::If, "Hide", 0.0f}}}};
        // Without this, a second trigger during the closing slide would restart the state from 0
        // and delay turning the panel off.
        layer.anyStateTransitions.front().canTransitionToSelf = false;
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// One wheel of the date picker: a vertical snapping view of rows one label high.
engine::GameObject* BuildWheel(const std::string& name, engine::Transform* parent, float x,
                               const engine::ObjectTemplate& label, engine::Ref<engine::Transform>& placedLabel) {
    // Returns the view's object and hands back the label it places through placedLabel, so that
    // one call supplies both of the picker's references for a wheel.
    engine::Image* view = QuorUI::MakeImage(name, parent, At({x, kWheelY}, kWheelSize));
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // The content starts one row high, just enough for the single label placed below.
    engine::RectTransform* content = QuorUI::MakeRect(name + "Content", view->transform(), kWheelSize);
    scroll->content(content);
    scroll->horizontal(false);
    view->gameObject()->AddComponent<Quor::Core::Component::ScrollRectSnap>();
    placedLabel = engine::Object::Instantiate(label, content, false)->transform();
    return view->gameObject();
}

} // namespace

// Stands between two unnamed namespaces because the header declares it for other callers; inside
// one of them it would have internal linkage and those callers would fail to link. The helpers
// above remain usable here.
DatePickerPanel* BuildDatePicker(engine::Transform* parent) {
    auto* panel = MakePage<DatePickerPanel>("DatePickerPanel", parent);
    // The panel's own image is made fully transparent, so the dimming comes from the block button
    // alone. The result of GetComponent is used unchecked, which relies on MakePage giving the
    // page an image.
    panel->GetComponent<engine::Image>()->color({0, 0, 0, 0});
    auto* animator = panel->gameObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(DatePickerController());
    // Attached to this panel's animator and not to the controller, which is shared and const.
    animator->AddStateMachineBehaviour("Hide", std::make_shared<TurnOffAtEnd>());
    // The dimmed background closes the panel.
    panel->blockBtn = MakeLabelledButton("Block", panel->transform(), kDateBlock);
    panel->blockBtn->image()->color({0, 0, 0, 0.5f});
    // Made after the block button, which covers the whole screen, so the sheet lies above it and
    // its controls can still be clicked.
    engine::Image* sheet = QuorUI::MakeImage("Sheet", panel->transform(), kDateSheet);
    // The factory makes a label without a parent; BuildWheel puts an instance into each wheel. It
    // captures nothing, so it can run after this function has returned.
    const engine::ObjectTemplate label = engine::ObjectTemplate::Register(
        "Onboarding/DateLabel", [] { return QuorUI::MakeText("Label", nullptr, At({}, kWheelSize))->gameObject(); });
    auto* picker = sheet->gameObject()->AddComponent<Quor::DatePicker>();
    // The last argument is filled by the call: tempMont receives the label placed in the month
    // wheel, and tempYear likewise for the year.
    picker->monthObj = BuildWheel("Month", sheet->transform(), kMonthX, label, picker->tempMont);
    picker->yearObj = BuildWheel("Year", sheet->transform(), kYearX, label, picker->tempYear);
    // Both wheels use the same label template, so a change to the label shows in months and years
    // alike.
    picker->tempMontTemplate = label;
    picker->tempYearTemplate = label;
    panel->datePicker = picker;
    panel->doneBtn = MakeLabelledButton("Done", sheet->transform(), kDateDone);
    return panel;
}

namespace {

AgePage* BuildAge(engine::Transform* parent) {
    auto* page = MakePage<AgePage>("AgePage", parent);
    // Both members refer to the one input made here, as do the two for the year.
    page->monthField = page->monthUI = MakeInput("Month", page->transform(), kAgeMonth);
    page->yearField = page->yearUI = MakeInput("Year", page->transform(), kAgeYear);
    page->nextButton = MakeLabelledButton("Next", page->transform(), kAgeNext);
    // Built last, so the picker covers the age controls when it opens.
    page->datePicker = BuildDatePicker(page->transform());
    return page;
}

CongratsPage* BuildCongrats(engine::Transform* parent) {
    auto* page = MakePage<CongratsPage>("CongratsPage", parent);
    page->coverImg = QuorUI::MakeImage("Cover", page->transform(), kCongratsCover);
    page->nextBtn = MakeLabelledButton("Next", page->transform(), kCongratsNext);
    return page;
}

MainPage* BuildMain(engine::Transform* parent) {
    auto* page = MakePage<MainPage>("MainPage", parent);
    page->languageBtn = MakeLabelledButton("Language", page->transform(), kMainLanguage);
    page->languagePanel = MakeLanguagePanel(page->transform());
    return page;
}

} // namespace

void BuildOnboardingScene(engine::Scene) {
    // The manager's object holds the page set, so hiding it hides them all.
    const SceneRoot root = MakeSceneRoot("BoardingManager");
    engine::RectTransform* pages = root.pages;
    auto* manager = pages->gameObject()->AddComponent<BoardingManager>();
    manager->canvasScaler = root.scaler;

    manager->welcomePage = BuildWelcome(pages);
    manager->preLoginPage = BuildPreLogin(pages);
    // The forgotten-password page and the popup come before the login page because BuildLogin
    // needs both pointers. That leaves them beneath it, so the two moves below turn the order
    // forgot, popup, login into login, forgot, popup.
    ForgotPasswordPage* forgot = BuildForgotPassword(pages);
    ForgetPopupManager* forgetPopup = MakeForgetPopup(pages, false);
    manager->loginPage = BuildLogin(pages, forgot, forgetPopup);
    forgot->transform()->SetAsLastSibling();
    forgetPopup->transform()->SetAsLastSibling();
    TermsPage* terms = BuildTerms(pages);
    manager->registerPage = BuildRegister(pages, terms);
    // The same exchange as above: BuildRegister needed the terms page first, and this puts it back
    // on top of the register page.
    terms->transform()->SetAsLastSibling();
    manager->levelPage = BuildLevel(pages);
    manager->namePage = BuildName(pages);
    manager->videoPage = BuildVideo(pages);
    // The manager holds the age and congratulations pages but never routes to them.
    manager->agePage = BuildAge(pages);
    manager->congratsPage = BuildCongrats(pages);
    BuildMain(pages);
    // Made last under the pages object, so the version line is drawn above the pages and
    // disappears with them when that object is hidden.
    manager->versionText = QuorUI::MakeText("Version", pages, kVersionLine);
}

} // namespace Onboarding
