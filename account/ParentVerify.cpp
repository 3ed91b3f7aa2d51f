/*
 * Holds back an action until a sum is solved or a slider is dragged to its end, then answers the
 * caller through a callback. Show finds the gate, Open picks the question kind and fades the panel
 * in, and DisplayQuiz fills it. A right answer or a full slider goes through SendAnswers, which
 * marks success and calls Hide; the close button calls Hide directly. Hide reports isSuccess only
 * after the fade-out, so both endings share one path. A success also starts a grace period in
 * which non-immediate requests pass without a question.
 */
#include "account/ParentVerify.h"

#include "account/NumberItem.h"
#include "backend/localization/KMFontData.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kGraceSeconds = 60.0f;

// Equal to 1 within float tolerance: relative to the larger magnitude, with
// a floor of a few smallest floats for values near zero.
bool IsOne(float value) {
    // For slider values from 0 to 1 the larger magnitude is 1, so the tolerance is 0.000001: 0.999
    // is not yet the end, while a rounding error in the last digit still counts.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(value), 1.0f),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(value - 1.0f) < tolerance;
}

// The whole text as a whole number, or nothing.
std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12a" leaves stop short of end and
    // is refused, as are "+7", " 7" and a number too large for int32_t. "-3" is accepted.
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

// The gate's layout on the app's 1280 x 720 screen, over a dimmed blocker: the
// question above the answer field, the try-again hint below it, the slide
// in the middle and the close button in the top right corner.
constexpr engine::Vector2 kScreen{1280, 720};
constexpr int kGateOrder = 100;
constexpr engine::Color kBlockerColour{0, 0, 0, 0.6f};
constexpr QuorUI::RectLayout kQuestion = QuorUI::At({0, 150}, {600, 80});
constexpr QuorUI::RectLayout kHint = QuorUI::At({0, -90}, {400, 50});
constexpr engine::Vector2 kAnswerSize{300, 70};
constexpr engine::Vector2 kAnswerTextSize{280, 60};
constexpr engine::Vector2 kSlideSize{500, 60};
// Sits flush in the card's corner: the card reaches 380 to the right and 260 up, and this button
// spans 300 to 380 and 180 to 260. Moving or resizing kCard means moving this too.
constexpr QuorUI::RectLayout kClose = QuorUI::At({340, 220}, {80, 80});
// A white card under the question and the answer, dark ink on it.
constexpr QuorUI::RectLayout kCard = QuorUI::At({0, 30}, {760, 460});
constexpr int kQuestionFontSize = 44;
constexpr int kAnswerFontSize = 36;
constexpr int kHintFontSize = 24;
constexpr engine::Color kInk{0.18f, 0.2f, 0.3f, 1.0f};
constexpr engine::Color kPlaceholderInk{0.55f, 0.57f, 0.62f, 1.0f};
constexpr engine::Color kWrongInk{0.85f, 0.25f, 0.25f, 1.0f};
constexpr engine::Color kFillColour{0.35f, 0.72f, 0.28f, 1.0f};

void Style(engine::Text& text, int size, engine::Color ink) {
    text.fontSize(size);
    text.alignment(engine::TextAnchor::MiddleCenter);
    text.color(ink);
}

} // namespace

// With no gate to ask, the callback gets false at once, so the caller still has its answer and the
// action counts as not allowed.
void ParentVerify::Show(bool immediate, Callback callbackSuccess) {
    if (ParentVerify* gate = Instance())
        gate->Open(immediate, std::move(callbackSuccess));
    else
        QuorSafetyAction::SafeInvoke(callbackSuccess, false);
}

void ParentVerify::Start() { Prepare(); }

void ParentVerify::Open(bool immediate, Callback callbackSuccess) {
    // Open can be reached before Start has run, so the view and its listeners are made ready here
    // first; Init and the fade below rely on them.
    Prepare();
    Init();
    // delayTime is the moment the last grace period ends. After a success at 100 s it is 160: a
    // request at 130 s is answered true without showing the panel, one at 170 s gets a question.
    // An immediate request always gets a question.
    if (!immediate && delayTime > engine::Time::realtimeSinceStartup()) {
        engine::Debug::Log("Skip");
        QuorSafetyAction::SafeInvoke(callbackSuccess, true);
        return;
    }
    // Clears the success of an earlier round; otherwise closing the gate unanswered would report
    // true.
    isSuccess = false;
    panel->SetActive(true);
    auto* group = QuorFunction::GetComponentExtensions<engine::CanvasGroup>(panel.get(), true);
    QuorTweenEctensions::TweenAlpha(group, 0.0f, 1.0f, kFadeSeconds, 0.0f, EasingType::Linear, nullptr);
    _callbackSuccess = std::move(callbackSuccess);
    StartCoroutine(DisplayQuiz());
}

void ParentVerify::Prepare() {
    // Start, Open and Hide all call this, in whatever order they come. The flag lets the listeners
    // be added once; a second set would handle each submitted answer twice.
    if (prepared_) return;
    prepared_ = true;
    // Must come before the listeners: BuildView assigns the button, slider and field they attach
    // to. A panel already set in the scene is kept, and controls it lacks are skipped by the null
    // checks.
    if (!panel) BuildView();
    if (closeBtn) closeBtn->onClick().AddListener([this] { Hide(); });
    if (slider) slider->onValueChanged().AddListener([this](float value) { OnSliderChanged(value); });
    if (inputField)
        inputField->onSubmit().AddListener([this](const std::string& text) { OnAnswerSubmitted(text); });
}

// A plain layout on a canvas of its own, drawn over the scene: the question
// above, the answer field or the slider in the middle, the close button in
// the top right corner. Sizes suit a landscape phone screen.
void ParentVerify::BuildView() {
    engine::RectTransform* root = QuorUI::MakeRect("ParentVerifyPanel", transform(), kScreen);
    panel = root->gameObject();
    root->gameObject()->AddComponent<engine::Canvas>()->sortingOrder(kGateOrder);
    auto* scaler = root->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->referenceResolution(kScreen);
    root->gameObject()->AddComponent<engine::GraphicRaycaster>();
    QuorUI::MakeImage("Blocker", root, QuorUI::Fill())->color(kBlockerColour);
    QuorUI::MakeImage("Card", root, kCard)->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));

    contentText =
        QuorUI::MakeText("Content", QuorUI::MakeRect("Question", root, kQuestion), QuorUI::At({}, kQuestion.size));
    Style(*contentText, kQuestionFontSize, kInk);
    auto* hint = QuorUI::MakeText("TryAgain", QuorUI::MakeRect("Hint", root, kHint), QuorUI::At({}, kHint.size));
    Style(*hint, kHintFontSize, kWrongInk);
    tryAgainAlpha = hint->gameObject()->AddComponent<engine::CanvasGroup>();
    tryAgainAlpha->alpha(0.0f);

    engine::Image* box = QuorUI::MakeWith<engine::Image>("Answer", root, kAnswerSize);
    box->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Slot"));
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    auto* typed = QuorUI::MakeWith<engine::Text>("Text", field->transform(), kAnswerTextSize);
    Style(*typed, kAnswerFontSize, kInk);
    field->textComponent(typed);
    auto* placeholder = QuorUI::MakeWith<engine::Text>("Placeholder", field->transform(), kAnswerTextSize);
    Style(*placeholder, kHintFontSize, kPlaceholderInk);
    field->placeholder(placeholder);
    field->contentType(engine::InputField::ContentType::IntegerNumber);
    inputField = field;

    // The slider hangs under this rect rather than directly under the panel, so that DisplayQuiz
    // can mirror the whole control by scaling the parent.
    parentFill = QuorUI::MakeRect("SlideFill", root, kSlideSize);
    auto* slide = QuorUI::MakeWith<engine::Image>("Slider", parentFill.get(), kSlideSize)
                      ->gameObject()
                      ->AddComponent<engine::Slider>();
    engine::RectTransform* fillArea = QuorUI::MakeRect("Fill Area", slide->transform(), kSlideSize);
    // The fill's size is driven by the slider.
    auto* fill = QuorUI::MakeWith<engine::Image>("Fill", fillArea, engine::Vector2{});
    fill->color(kFillColour);
    slide->fillRect(fill->rectTransform());
    slider = slide;

    auto* close = QuorUI::MakeImage("Close", QuorUI::MakeRect("CloseArea", root, kClose), QuorUI::At({}, kClose.size));
    close->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/close"));
    closeBtn = close->gameObject()->AddComponent<engine::Button>();
    Verify::UI::NumberItem::BuildRow(root);
    // The finished panel stays hidden until Open activates it.
    panel->SetActive(false);
}

void ParentVerify::Init() {
    // With selectType at Random the kind is drawn anew on each opening. It then holds until the
    // next opening, so a wrong answer brings new numbers but the same kind of question.
    playType = selectType == Type::Random ? static_cast<Type>(engine::Random::Range(0, 4)) : selectType;
    const bool slide = playType == Type::FillUpSlide;
    if (slider) slider->gameObject()->SetActive(slide);
    if (inputField) inputField->gameObject()->SetActive(!slide);
    result = 0;
}

// Runs on opening and again after a wrong answer, so it must reset all that the last attempt left
// behind. The work is done before the single yield; nothing follows it.
engine::IEnumerator ParentVerify::DisplayQuiz() {
    if (contentText) {
        contentText->text(GetContentText());
        UILocalizationExtension::ProcessText(contentText.get(), Localization::FontType::A);
    }
    if (tryAgainAlpha) tryAgainAlpha->alpha(0.0f);
    if (playType == Type::FillUpSlide) {
        // A negative x scale mirrors the slider, so the direction to drag varies from one question
        // to the next.
        if (parentFill) parentFill->localScale({engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f, 1.0f, 0.0f});
        // Set without notifying, so that the reset does not run OnSliderChanged.
        if (slider) slider->SetValueWithoutNotify(0.0f);
    } else if (inputField) {
        const std::string hint = playType == Type::Multiply ? MultiplyTranslate()
                                 : playType == Type::Plus   ? PlusTranslate()
                                                            : MinusTranslate();
        // The placeholder need not be a Text; one of another type keeps what it shows.
        if (auto* placeholder = dynamic_cast<engine::Text*>(inputField->placeholder())) placeholder->text(hint);
        inputField->text("");
    }
    co_yield nullptr;
}

// Besides returning the question, this stores its answer in result, so the two must come from the
// same call. With a = 3 and b = 8, Multiply expects 24 and Plus 11.
std::string ParentVerify::GetContentText() {
    const int32_t a = engine::Random::Range(0, 10);
    const int32_t b = engine::Random::Range(1, 11);
    switch (playType) {
    case Type::Multiply:
        result = a * b;
        return engine::Format("{0} x {1} = ?", a, b);
    case Type::Plus:
        result = a + b;
        return engine::Format("{0} + {1} = ?", a, b);
    case Type::Minus:
        // The larger number goes first so that the answer is never negative: 3 and 8 give "8 - 3 =
        // ?" and 5.
        result = std::max(a, b) - std::min(a, b);
        return engine::Format("{0} - {1} = ?", std::max(a, b), std::min(a, b));
    // The slide has no number to check: result stays at the 0 from Init, and the slider's position
    // decides instead.
    default:
        return FillUpTranslate();
    }
}

void ParentVerify::SendAnswers(bool isCorrect) {
    if (!isCorrect) return;
    // Set before Hide, because the end of the fade reads it to choose the caller's answer.
    isSuccess = true;
    // A gate built without its artwork has no win clip.
    SoundManager* sound = SoundManager::Instance();
    if (sound && soundWin) sound->PlaySound(soundWin);
    Hide();
}

void ParentVerify::Hide() {
    // The panel is used without a check further down, so it must exist even if Hide is the first
    // call made on the gate.
    Prepare();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("SFX_ClickCancel");
    auto* group = QuorFunction::GetComponentExtensions<engine::CanvasGroup>(panel.get(), true);
    QuorTweenEctensions::TweenAlpha(group, 1.0f, 0.0f, kFadeSeconds, 0.0f, EasingType::Linear,
                                    engine::BindTo(this, [this] {
                                        panel->SetActive(false);
                                        // Taken out of the member before it runs: it can't be
                                        // called a second time by another fade, and a callback
                                        // that opens the gate again can store a new one without it
                                        // being wiped.
                                        Callback callback = std::exchange(_callbackSuccess, nullptr);
                                        // The caller's answer may destroy the gate (it may load another scene).
                                        engine::Ref<ParentVerify> self(this);
                                        QuorSafetyAction::SafeInvoke(callback, isSuccess);
                                        // The reference is tested before any member is touched,
                                        // since the gate may be gone by now. Closing without
                                        // success starts no grace period.
                                        if (self && isSuccess)
                                            delayTime = engine::Time::realtimeSinceStartup() + kGraceSeconds;
                                    }));
}

void ParentVerify::OnSliderChanged(float value) {
    if (IsOne(value)) SendAnswers(true);
}

void ParentVerify::OnAnswerSubmitted(const std::string& text) {
    const std::optional<int32_t> answer = WholeNumber(text);
    // Text that is not a whole number is ignored: no sound plays and the same question stays. Only
    // a wrong number brings a new one.
    if (!answer) return;
    if (*answer == result) {
        SendAnswers(true);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Wrong");
    StartCoroutine(DisplayQuiz());
}

// Looked up for each question shown, not kept here. This text becomes the question itself, while
// the three below fill the answer field's placeholder.
std::string ParentVerify::FillUpTranslate() { return StringExtension::Translate("verify_FillUp"); }
std::string ParentVerify::MultiplyTranslate() { return StringExtension::Translate("verify_Multiply"); }
std::string ParentVerify::PlusTranslate() { return StringExtension::Translate("verify_Plus"); }
std::string ParentVerify::MinusTranslate() { return StringExtension::Translate("verify_Minus"); }
