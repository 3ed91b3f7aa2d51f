/*
 * Moves a welcome page in and out sideways and ties its video and sounds to that movement.
 * TweenShow activates the page, slides it to x 0 and then calls OnShowStay(true); TweenHide calls
 * OnShowStay(false), slides the page out and then hides it. Both go through Slide, which stops a
 * slide still running before it starts the next.
 */
#include "account/welcome/PageBehaviour.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorEngineEventExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/Tweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace newUI::Welcome {

namespace {

void PlaySound(const char* key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

} // namespace

engine::RectTransform* PageBehaviour::rect() { return dynamic_cast<engine::RectTransform*>(transform()); }

void PageBehaviour::OnEnable() {
    VideoAddOnComponent::OnEnable();
    // Leaves the start of the clip to Show and its autoPlay flag rather than to the enabling of
    // the page.
    if (source) source->playOnAwake(false);
}

void PageBehaviour::TweenShow(bool direction) {
    // Show must come first: FromDirection returns at once on an inactive page, and its callback
    // would not run.
    Show();
    FromDirection(direction, engine::BindTo(this, [this] { OnShowStay(true); }));
}

void PageBehaviour::TweenHide(bool direction) {
    OnShowStay(false);
    TODirection(direction, engine::BindTo(this, [this] { Hide(); }));
}

void PageBehaviour::Show() {
    gameObject()->SetActive(true);
    if (autoPlay) PlayVideo();
}

void PageBehaviour::Hide() {
    if (isPlaying()) {
        PauseVideo();
        source->Stop();
    }
    gameObject()->SetActive(false);
}

void PageBehaviour::OnShowStay(bool isShow) {
    if (isShow) PlaySound("Select");
}

void PageBehaviour::FromDirection(bool direction, Action callback) {
    if (!gameObject()->activeInHierarchy()) return;
    // A page 1000 wide starts at x 1000 for true and at x -1000 for false, one full width from its
    // resting place at 0.
    const float width = rect()->rect().width;
    Slide({direction ? width : -width, 0}, {0, 0}, std::move(callback));
}

void PageBehaviour::TODirection(bool direction, Action callback) {
    if (!gameObject()->activeInHierarchy()) return;
    const float width = rect()->rect().width;
    // Starts from the present position, so a page turned back in mid-slide leaves from where it
    // stands, without a jump.
    Slide(rect()->anchoredPosition(), {direction ? width : -width, 0}, std::move(callback));
}

// A new slide replaces whatever slide of the page still runs, so the last
// move always wins.
void PageBehaviour::Slide(engine::Vector2 from, engine::Vector2 to, Action callback) {
    StopAllCoroutines();
    for (auto* running : GetComponents<Quor::Tweener>()) {
        running->StopAllCoroutines();
        running->Dispose();
    }
    rect()->anchoredPosition(from);
    QuorTweenEctensions::TweenRectTrans(rect(), Quor::Rtype::AnchoredPosition, EasingType::Linear, from, to,
                                        durationMove, 0, [callback = std::move(callback)] {
                                            QuorSafetyAction::SafeInvoke(callback);
                                        });
}

void PageBehaviour::SoundClick() { PlaySound("Click"); }

void PageBehaviour::OnClick(engine::Button* button, Action action) {
    if (!button) return;
    // A null action is allowed and leaves a button that only makes the click sound, such as the
    // landing page's language button.
    if (action) button->onClick().AddListener(std::move(action));
    button->onClick().AddListener(this, [this] { SoundClick(); });
}

void PageBehaviour::ClickSound(engine::GameObject* control) {
    if (!control) return;
    QuorEngineEventExtensions::EventTrigger(control->transform(), engine::EventTriggerType::PointerClick,
                                            engine::BindTo(this, [this](engine::BaseEventData&) { SoundClick(); }));
}

} // namespace newUI::Welcome
