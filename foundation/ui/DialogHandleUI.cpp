/*
 * Runs the dialog from showing to dismissal. Show fills the texts, sizes the box, makes the canvas
 * group visible, stops scaled time and pops the box in; a tap on a wired button pops it out, calls
 * that button's callback and ends in Dismiss. Show and Dismiss share the saved time scale, whose
 * presence marks that the box is holding the game. Hiding works through the canvas group alone,
 * not by deactivating the object.
 */
#include "foundation/ui/DialogHandleUI.h"

#include "foundation/ui/DialogTexts.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace VorlexService {

namespace {

void SetHeight(engine::RectTransform* rect, float height) {
    if (rect) rect->sizeDelta({rect->sizeDelta().x, height});
}

engine::Text* Label(engine::Button* button) {
    return button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
}

} // namespace

void DialogHandleUI::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // Starts hidden; no time scale is saved yet, so the game's own is left alone.
    Dismiss();
}

void DialogHandleUI::Start() {
    // The hook may still be empty, and calling an empty std::function throws.
    if (!DialogTexts::listenLanguageChange) return;
    languageListener_ = DialogTexts::listenLanguageChange(engine::BindTo(this, [this] { OnChangeLanguage(); }));
}

void DialogHandleUI::OnDestroy() {
    if (languageListener_) languageListener_();
    languageListener_ = nullptr;
}

void DialogHandleUI::OnChangeLanguage() {
    for (engine::Text* text :
         {hearderText.get(), contentText.get(), Label(positiveBtn.get()), Label(negativeBtn.get())})
        DialogTexts::ProcessText(text);
}

void DialogHandleUI::Show(const std::string& title, const std::string& message, VorlexDialog::ButtonType type) {
    DialogTexts::SetText(hearderText.get(), title);
    // The title's parent is the bar around it, which stays in place at 30 high when there is no
    // title.
    if (hearderText) SetHeight(dynamic_cast<engine::RectTransform*>(hearderText->transform()->parent()),
                               title.empty() ? 30.0f : 70.0f);
    DialogTexts::SetText(contentText.get(), message);
    if (negativeBtn) negativeBtn->gameObject()->SetActive(type == VorlexDialog::ButtonType::OKCancel);
    // Measured after both texts are set, since the preferred heights depend on them.
    CalculateLayout();
    auto* group = QuorFunction::GetComponentExtensions<engine::CanvasGroup>(gameObject(), true);
    group->alpha(1.0f);
    group->blocksRaycasts(true);
    // A message replacing one on screen keeps the scale saved by the first.
    if (!timeScaleBeforeShow_) timeScaleBeforeShow_ = engine::Time::timeScale();
    // Must follow the save above, or 0 would become the scale to return to.
    engine::Time::timeScale(0.0f);
    FadeIn(nullptr);
}

void DialogHandleUI::SetDelegate(Callback onPositive, Callback onNegative) {
    WireButton(positiveBtn.get(), std::move(onPositive), "Ok");
    WireButton(negativeBtn.get(), std::move(onNegative), "Cancel");
}

void DialogHandleUI::WireButton(engine::Button* button, Callback callback, const char* sound) {
    if (!button) return;
    button->onClick().AddListener(this, [this, callback = std::move(callback), sound] {
        // The answer waits for the end of the pop-out, while the sound is requested during the tap
        // itself.
        FadeOut(engine::BindTo(this, [this, callback] {
            // The answer may destroy the dialog (a reset of the app): only a dialog still there is dismissed.
            engine::Ref<DialogHandleUI> self(this);
            QuorSafetyAction::SafeInvoke(callback, std::string());
            if (self) Dismiss();
        }));
        QuorUI::PlayNamedSound(sound);
    });
}

void DialogHandleUI::SetButtonLabel(const std::string& positive, const std::string& negative) {
    DialogTexts::SetText(Label(positiveBtn.get()), positive);
    // An empty negative text keeps the present label, so a message with one button need not supply
    // one.
    if (!negative.empty()) DialogTexts::SetText(Label(negativeBtn.get()), negative);
}

void DialogHandleUI::Dismiss() {
    auto* group = QuorFunction::GetComponentExtensions<engine::CanvasGroup>(gameObject(), true);
    group->alpha(0.0f);
    group->blocksRaycasts(false);
    // Restores only what Show saved; the reset below keeps a second Dismiss from overwriting a
    // scale set since.
    if (timeScaleBeforeShow_) engine::Time::timeScale(*timeScaleBeforeShow_);
    timeScaleBeforeShow_.reset();
}

void DialogHandleUI::FadeIn(std::function<void()> callback) { Scale(0.0f, 1.0f, std::move(callback)); }

void DialogHandleUI::FadeOut(std::function<void()> callback) { Scale(1.0f, 0.0f, std::move(callback)); }

// Runs on unscaled time, so it plays while the box itself holds the game at 0.
void DialogHandleUI::Scale(float from, float to, std::function<void()> callback) {
    if (!rect_popup) return;
    // The tween may outlive the popup, so each step checks a Ref instead of using a raw pointer.
    engine::Ref<engine::RectTransform> popup = rect_popup;
    popup->localScale({from, from, from});
    QuorTweenEctensions::RoutineTween(
        popup->gameObject(), EasingType::EaseOutCubic, from, to, tweenSpeed, 0.0f, true,
        [popup](float v) {
            if (popup) popup->localScale({v, v, v});
        },
        [callback = std::move(callback)] { QuorSafetyAction::SafeInvoke(callback); });
}

void DialogHandleUI::CalculateLayout() {
    if (!rect_popup) return;
    // Starts from the popup's own minimum and adds what each listed part lacks: with a popup
    // minimum of 300 and a message of minimum 40 and preferred 100, the height becomes 360. A part
    // that already fits adds nothing.
    float height = engine::LayoutUtility::GetMinHeight(rect_popup.get());
    for (const auto& child : targetChild) {
        if (!child) continue;
        const float min = engine::LayoutUtility::GetMinHeight(child.get());
        const float preferred = engine::LayoutUtility::GetPreferredHeight(child.get());
        if (min < preferred) height += preferred - min;
    }
    SetHeight(rect_popup.get(), height);
}

} // namespace VorlexService
