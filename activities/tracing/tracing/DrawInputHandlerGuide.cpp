// The finger hint and the end of a letter of the dot tracing game.
#include "activities/tracing/tracing/DrawInputHandler.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "activities/frame/ActivityFrame.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

// The wait after a letter's last dot (and its pop-up) before the next letter.
constexpr float kLetterPause = 2.0f;
// The wait between ScheduleGuide and the first move of the hint. Each new ScheduleGuide call
// starts it over.
constexpr float kGuideDelay = 1.0f;

} // namespace

// Cancelling first keeps at most one guide waiting, so repeated calls push the hint back instead
// of stacking several.
void DrawInputHandler::ScheduleGuide() {
    CancelGuide();
    scheduledGuide = StartCoroutine(ActivityFrame::After(kGuideDelay, engine::BindTo(this, [this] { Guide(); })));
}

// Stops only the wait. Once Guide has run, the coroutine is done, and a hint move already under
// way goes on until its own callback.
void DrawInputHandler::CancelGuide() {
    if (scheduledGuide && !scheduledGuide.isDone()) StopCoroutine(scheduledGuide);
    scheduledGuide = {};
}

void DrawInputHandler::ShowHightLight() {
    if (guideTrans) guideTrans->SetActive(true);
}

// Plays one leg of the hint and chains the next from the tween's callback. The hint time is shared
// by all dots of the stroke: 2.0 over 5 dots gives 0.4 a leg. With GuideDotIndex at 2 it visits
// dots 2, 3 and 4, then hides.
void DrawInputHandler::Guide() {
    // Without an open stroke there is no dot list to index and DotCount() is 0, which must not
    // reach the division below.
    if (!StrokeOpen()) return;
    hintPerDot = hintTime / static_cast<float>(DotCount());
    if (isGameFinish && !isAlphabetRdy) return;
    if (guideTrans) {
        const engine::Vector2 tip = BandTipScreen();
        guideTrans->transform()->position({tip.x, tip.y, 0.0f});
        ShowHightLight();
    }
    if (HintAnim) HintAnim->SetBool("isShow", true);
    engine::GameObject* target = DotAt(GuideDotIndex);
    auto* targetRect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!HintRect || !targetRect) return;
    // The dot's anchoredPosition is used unconverted, so the hint and the dots need the same
    // parent frame and anchors to meet.
    TraciingRTExtendsion::MovetoTarget(HintRect.get(), targetRect->anchoredPosition(), hintPerDot, 0.0f,
                                       engine::BindTo(this, [this] {
                                           // The index counts the finished leg before the finger
                                           // is checked. A finger on the screen ends the chain
                                           // here.
                                           ++GuideDotIndex;
                                           if (isMouseDown) return;
                                           if (GuideDotIndex < DotCount()) Guide();
                                           else HideGuide();
                                       }));
}

void DrawInputHandler::HideGuide() { StartCoroutine(HidingGuide()); }

engine::IEnumerator DrawInputHandler::HidingGuide() {
    if (HintAnim) HintAnim->SetBool("isShow", false);
    // Gives the animator the rest of this frame to take up the change before its state is read.
    co_await engine::WaitForEndOfFrame{};
    engine::WaitUntil puffed(engine::BindTo(
        this, [this] { return !HintAnim || HintAnim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f; }));
    co_await std::move(puffed);
    // Moved back only after the animation has played through, so the hint does not jump while it
    // is fading. The next hint then starts at the player's current dot.
    if (HintRect) HintRect->anchoredPosition({0.0f, 0.0f});
    GuideDotIndex = DotIndex;
}

void DrawInputHandler::OnFinishDrag() {
    if (guideArrow) guideArrow->gameObject()->SetActive(false);
    // Without a picture the end follows at once. With one, it waits for the pop-up, so the default
    // times add up to 1.0 + 2.0 before the next letter.
    if (!isShowFinishContent || !finishImg) return OnFinishDrawShowImage();
    QuorTweenEctensions::TweenTranfrom(finishImg->transform(), Quor::Ttype::Scale, finishEasing, {0.0f, 0.0f, 0.0f},
                                       {1.0f, 1.0f, 1.0f}, finishResizeTime, 0.0f,
                                       engine::BindTo(this, [this] { OnFinishDrawShowImage(); }));
}

void DrawInputHandler::OnFinishDrawShowImage() {
    if (isShowFinishContent) {
        if (finishAudio && SoundManager::Instance()) SoundManager::Instance()->PlaySound(finishAudio);
        if (finishParticle) finishParticle->Play();
    }
    StartCoroutine(ActivityFrame::After(kLetterPause, engine::BindTo(this, [this] {
                                            // Raised before the index moves on, so listeners still
                                            // find the finished letter's index.
                                            OnAlphabetFinish.Invoke();
                                            ++alphabetIndex;
                                            // With three letters, indices 1 and 2 go on and 3 ends
                                            // the game. From then on Letter() has no entry to
                                            // return.
                                            if (alphabetIndex < static_cast<int>(GameData.size())) {
                                                if (finishImg) finishImg->transform()->localScale({0.0f, 0.0f, 0.0f});
                                                if (letterObject) letterObject->SetActive(false);
                                                // Closes the stroke, so a late Guide call returns
                                                // early until a new stroke opens.
                                                LineIndex = -1;
                                                DotIndex = 0;
                                                isQuestionReady = false;
                                                isImageReady = false;
                                                LoadLocalResources();
                                                Tracing();
                                                return;
                                            }
                                            // The end may take the game away at once: nothing of it is touched after the event.
                                            isGameFinish = true;
                                            if (guideArrow) guideArrow->gameObject()->SetActive(false);
                                            OnGameFinish.Invoke();
                                        })));
}
