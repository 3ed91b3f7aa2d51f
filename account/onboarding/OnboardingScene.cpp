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

// The carousel: a horizontal view one screen wide over three pictures, with
// one page indicator per picture.
constexpr int kWelcomePictures = 3;

void BuildCarousel(WelcomePage* page) {
    auto* scroll = QuorUI::MakeWith<engine::ScrollRect>("Carousel", page->transform(), {kScreen.x, 800});
    Place(scroll->GetComponent<engine::RectTransform>(), 160);
    engine::RectTransform* content =
        QuorUI::MakeRect("Content", scroll->transform(), {kScreen.x * kWelcomePictures, 800});
    content->pivot({0.0f, 0.5f});
    content->anchorMin({0.0f, 0.5f});
    content->anchorMax({0.0f, 0.5f});
    scroll->content(content);
    scroll->vertical(false);
    auto* snap = scroll->gameObject()->AddComponent<Quor::Core::Component::ScrollRectSnap>();
    snap->dimension = Quor::Core::Component::ScrollRectStepBehavior::Orientation::horizontal;
    snap->m_Steps = kWelcomePictures;
    page->scrollRectSnap = snap;
    for (int i = 0; i < kWelcomePictures; ++i) {
        auto* picture = QuorUI::MakeWith<engine::Image>("Picture" + std::to_string(i), content, {kScreen.x, 800});
        Place(picture->rectTransform(), 0, kScreen.x * (i + 0.5f));
        page->list.emplace_back(picture);
        auto* bullet = QuorUI::MakeWith<engine::Image>("Bullet" + std::to_string(i), page->transform(), {24, 24});
        Place(bullet->rectTransform(), -280, 48.0f * (i - 1));
        page->bulletList.emplace_back(bullet->gameObject()->AddComponent<engine::Button>());
    }
}

WelcomePage* BuildWelcome(engine::Transform* parent) {
    auto* page = MakePage<WelcomePage>("WelcomePage", parent);
    BuildCarousel(page);
    page->nextBtn = MakeButton("Next", page->transform(), -400);
    page->loginBtn = MakeButton("Login", page->transform(), -520);
    auto* links = page->gameObject()->AddComponent<TermsAndPolicyLink>();
    links->terms_btn = MakeButton("Terms", page->transform(), -620, -130, {240, 64});
    links->policy_btn = MakeButton("Policy", page->transform(), -620, 130, {240, 64});
    return page;
}

PreLogin* BuildPreLogin(engine::Transform* parent) {
    auto* page = MakePage<PreLogin>("PreLoginPage", parent);
    page->inputField = MakeInput("Account", page->transform(), 200);
    page->warningTxt = MakeText("Warning", page->transform(), 120);
    page->continueBtn = MakeButton("Continue", page->transform(), 0);
    page->orText = MakeText("Or", page->transform(), -100);
    page->facebookBtn = MakeButton("Facebook", page->transform(), -200);
    page->appleBtn = MakeButton("Apple", page->transform(), -320);
    engine::RectTransform* qr = Place(QuorUI::MakeRect("QRScan", page->transform(), {400, 400}), -440);
    qr->gameObject()->AddComponent<QRScan>();
    page->qrScean = qr->gameObject();
    return page;
}

ForgotPasswordPage* BuildForgotPassword(engine::Transform* parent) {
    auto* page = MakePage<ForgotPasswordPage>("ForgotPasswordPage", parent);
    page->input = MakeInput("Email", page->transform(), 100, engine::InputField::ContentType::EmailAddress);
    page->sendBtn = MakeButton("Send", page->transform(), -40);
    return page;
}

LoginPage* BuildLogin(engine::Transform* parent, ForgotPasswordPage* forgot, ForgetPopupManager* forgetPopup) {
    auto* page = MakePage<LoginPage>("LoginPage", parent);
    page->forgotPassword = forgot;
    page->accountField = MakeInput("Account", page->transform(), 300);
    page->passwordField = MakeInput("Password", page->transform(), 180, engine::InputField::ContentType::Password);
    page->showPasswordBtn = MakeButton("ShowPassword", page->transform(), 180, 330, {80, 80});
    page->warningTxt = MakeText("Warning", page->transform(), 100);
    page->loginBtn = MakeButton("Login", page->transform(), -20);
    page->forgotPassBtn = MakeButton("ForgotPassword", page->transform(), -140);
    engine::Ref<ForgetPopupManager> popup(forgetPopup);
    MakeButton("ForgotUsername", page->transform(), -260)->onClick().AddListener([popup] {
        if (popup) popup->InitPopupForgetUsername();
    });
    page->backBtn = MakeButton("Back", page->transform(), 580, -300, {120, 80});
    return page;
}

RegisterPage* BuildRegister(engine::Transform* parent, TermsPage* terms) {
    auto* page = MakePage<RegisterPage>("RegisterPage", parent);
    page->accountField = MakeInput("Account", page->transform(), 360);
    page->passwordField = MakeInput("Password", page->transform(), 240, engine::InputField::ContentType::Password);
    page->showPasswordBtn = MakeButton("ShowPassword", page->transform(), 240, 330, {80, 80});
    page->confirmPasswordField =
        MakeInput("ConfirmPassword", page->transform(), 120, engine::InputField::ContentType::Password);
    page->showConfirmPasswordBtn = MakeButton("ShowConfirmPassword", page->transform(), 120, 330, {80, 80});
    page->warningTxt = MakeText("Warning", page->transform(), 40);
    auto* box = QuorUI::MakeWith<engine::Image>("TermPrivacy", page->transform(), {64, 64});
    Place(box->rectTransform(), -60, -240);
    page->termPrivacyToggle = box->gameObject()->AddComponent<engine::Toggle>();
    page->termPrivacyToggle->targetGraphic(box);
    // The terms page opens from the label beside the acceptance toggle.
    engine::Button* readTerms = MakeButton("ReadTerms", page->transform(), -60, 60, {400, 64});
    engine::Ref<TermsPage> termsRef(terms);
    readTerms->onClick().AddListener([termsRef] {
        if (termsRef) termsRef->Show();
    });
    page->registerbtn = MakeButton("Register", page->transform(), -180);
    page->backBtn = MakeButton("Back", page->transform(), 580, -300, {120, 80});
    return page;
}

TermsPage* BuildTerms(engine::Transform* parent) {
    auto* page = MakePage<TermsPage>("TermsPage", parent);
    page->text = MakeText("Content", page->transform(), 0, {680, 1100});
    page->closeBtn = MakeButton("Close", page->transform(), 600, 300, {80, 80});
    return page;
}

LevelPage* BuildLevel(engine::Transform* parent) {
    auto* page = MakePage<LevelPage>("LevelPage", parent);
    page->choiceI = MakeButton("LevelI", page->transform(), 150);
    page->choiceII = MakeButton("LevelII", page->transform(), 30);
    page->choiceIII = MakeButton("LevelIII", page->transform(), -90);
    return page;
}

NamePage* BuildName(engine::Transform* parent) {
    auto* page = MakePage<NamePage>("NamePage", parent);
    page->nameField = MakeInput("Name", page->transform(), 100, engine::InputField::ContentType::Name);
    page->nextBtn = MakeButton("Next", page->transform(), -40);
    return page;
}

VideoPage* BuildVideo(engine::Transform* parent) {
    auto* page = MakePage<VideoPage>("VideoPage", parent);
    engine::RectTransform* video = QuorUI::MakeRect("Video", page->transform(), {kScreen.x, 432});
    QuorUI::MakeRect("Player", video, {0, 0})->gameObject()->AddComponent<engine::MediaPlayer>();
    auto* addOn = video->gameObject()->AddComponent<VideoAddOnComponentForVidplay>();
    addOn->display = video->gameObject()->AddComponent<VideoDisplay>();
    page->videoAddOn = addOn;
    page->skipBtn = MakeButton("Skip", page->transform(), 600, 280, {160, 80});
    auto* regions = MakePage<ItemListPanel>("RegionList", page->transform());
    regions->itemPf = ListItemTemplate("Onboarding/RegionItem");
    regions->itemParent = regions->transform();
    page->itemListPanel = regions;
    return page;
}

// The date picker's art: the sheet slides in over the opening clip; "Hide"
// slides it out and the end of that clip turns the panel off. The clip
// lengths are a plausible timing.
constexpr float kSlideSeconds = 0.25f;

class TurnOffAtEnd : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int32_t) override {
        if (state.normalizedTime >= 1.0f) animator.gameObject()->SetActive(false);
    }
};

std::shared_ptr<const engine::AnimatorController> DatePickerController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "DatePickerPanel";
        made->parameters.push_back({"Hide", engine::AnimatorControllerParameterType::Trigger});
        made->animationClips = {{"Open", kSlideSeconds, false, {}}, {"Close", kSlideSeconds, false, {}}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Open";
        layer.states = {{"Open", "Open", 1.0f, {}}, {"Hide", "Close", 1.0f, {}}};
        layer.anyStateTransitions = {{"Hide", {{engine::AnimatorConditionMode::If, "Hide", 0.0f}}}};
        layer.anyStateTransitions.front().canTransitionToSelf = false;
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// One wheel of the date picker: a vertical snapping view of rows one label high.
engine::GameObject* BuildWheel(const std::string& name, engine::Transform* parent, float x,
                               const engine::ObjectTemplate& label, engine::Ref<engine::Transform>& placedLabel) {
    auto* view = QuorUI::MakeWith<engine::Image>(name, parent, {240, 80});
    Place(view->rectTransform(), 40, x);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = QuorUI::MakeRect(name + "Content", view->transform(), {240, 80});
    scroll->content(content);
    scroll->horizontal(false);
    view->gameObject()->AddComponent<Quor::Core::Component::ScrollRectSnap>();
    placedLabel = engine::Object::Instantiate(label, content, false)->transform();
    return view->gameObject();
}

} // namespace

DatePickerPanel* BuildDatePicker(engine::Transform* parent) {
    auto* panel = MakePage<DatePickerPanel>("DatePickerPanel", parent);
    panel->GetComponent<engine::Image>()->color({0, 0, 0, 0});
    auto* animator = panel->gameObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(DatePickerController());
    animator->AddStateMachineBehaviour("Hide", std::make_shared<TurnOffAtEnd>());
    // The dimmed background closes the panel.
    panel->blockBtn = MakeButton("Block", panel->transform(), 0, 0, kScreen);
    panel->blockBtn->image()->color({0, 0, 0, 0.5f});
    auto* sheet = QuorUI::MakeWith<engine::Image>("Sheet", panel->transform(), {kScreen.x, 480});
    Place(sheet->rectTransform(), -443);
    const engine::ObjectTemplate label = engine::ObjectTemplate::Register(
        "Onboarding/DateLabel", [] { return MakeText("Label", nullptr, 0, {240, 80})->gameObject(); });
    auto* picker = sheet->gameObject()->AddComponent<Quor::DatePicker>();
    picker->monthObj = BuildWheel("Month", sheet->transform(), -130, label, picker->tempMont);
    picker->yearObj = BuildWheel("Year", sheet->transform(), 130, label, picker->tempYear);
    picker->tempMontTemplate = label;
    picker->tempYearTemplate = label;
    panel->datePicker = picker;
    panel->doneBtn = MakeButton("Done", sheet->transform(), -160);
    return panel;
}

namespace {

AgePage* BuildAge(engine::Transform* parent) {
    auto* page = MakePage<AgePage>("AgePage", parent);
    page->monthField = page->monthUI = MakeInput("Month", page->transform(), 200);
    page->yearField = page->yearUI = MakeInput("Year", page->transform(), 80);
    page->nextButton = MakeButton("Next", page->transform(), -60);
    page->datePicker = BuildDatePicker(page->transform());
    return page;
}

CongratsPage* BuildCongrats(engine::Transform* parent) {
    auto* page = MakePage<CongratsPage>("CongratsPage", parent);
    page->coverImg = QuorUI::MakeWith<engine::Image>("Cover", page->transform(), {kScreen.x, 900});
    Place(page->coverImg->rectTransform(), 120);
    page->nextBtn = MakeButton("Next", page->transform(), -480);
    return page;
}

MainPage* BuildMain(engine::Transform* parent) {
    auto* page = MakePage<MainPage>("MainPage", parent);
    page->languageBtn = MakeButton("Language", page->transform(), 0);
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
    ForgotPasswordPage* forgot = BuildForgotPassword(pages);
    ForgetPopupManager* forgetPopup = MakeForgetPopup(pages, false);
    manager->loginPage = BuildLogin(pages, forgot, forgetPopup);
    forgot->transform()->SetAsLastSibling();
    forgetPopup->transform()->SetAsLastSibling();
    TermsPage* terms = BuildTerms(pages);
    manager->registerPage = BuildRegister(pages, terms);
    terms->transform()->SetAsLastSibling();
    manager->levelPage = BuildLevel(pages);
    manager->namePage = BuildName(pages);
    manager->videoPage = BuildVideo(pages);
    // The manager holds the age and congratulations pages but never routes to them.
    manager->agePage = BuildAge(pages);
    manager->congratsPage = BuildCongrats(pages);
    BuildMain(pages);
    manager->versionText = MakeText("Version", pages, -640, {300, 48});
}

} // namespace Onboarding
