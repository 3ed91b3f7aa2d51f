// The finger hint and the end of a letter of the dot tracing game.
#include "activities/tracing/tracing/DrawInputHandler.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "activities/frame/ActivityFrame.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

// The wait after a letter's last dot (and its pop-up) before the next letter.
constexpr float kLetterPause = 2.0f;
constexpr float kGuideDelay = 1.0f;

} // namespace

void DrawInputHandler::ScheduleGuide() {
    CancelGuide();
    engine::Ref<DrawInputHandler> self(this);
    scheduledGuide = StartCoroutine(ActivityFrame::After(kGuideDelay, [self] {
        if (self) self->Guide();
    }));
}

void DrawInputHandler::CancelGuide() {
    if (scheduledGuide && !scheduledGuide.isDone()) StopCoroutine(scheduledGuide);
    scheduledGuide = {};
}

void DrawInputHandler::ShowHightLight() {
    if (guideTrans) guideTrans->SetActive(true);
}

void DrawInputHandler::Guide() {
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
    engine::Ref<DrawInputHandler> self(this);
    TraciingRTExtendsion::MovetoTarget(HintRect.get(), targetRect->anchoredPosition(), hintPerDot, 0.0f, [self] {
        if (!self) return;
        ++self->GuideDotIndex;
        if (self->isMouseDown) return;
        if (self->GuideDotIndex < self->DotCount()) self->Guide();
        else self->HideGuide();
    });
}

void DrawInputHandler::HideGuide() { StartCoroutine(HidingGuide()); }

engine::IEnumerator DrawInputHandler::HidingGuide() {
    if (HintAnim) HintAnim->SetBool("isShow", false);
    co_await engine::WaitForEndOfFrame{};
    engine::Ref<DrawInputHandler> self(this);
    engine::WaitUntil puffed([self] {
        return !self || !self->HintAnim || self->HintAnim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
    });
    co_await std::move(puffed);
    if (!self) co_return;
    if (HintRect) HintRect->anchoredPosition({0.0f, 0.0f});
    GuideDotIndex = DotIndex;
}

void DrawInputHandler::OnFinishDrag() {
    if (guideArrow) guideArrow->gameObject()->SetActive(false);
    if (!isShowFinishContent || !finishImg) return OnFinishDrawShowImage();
    engine::Ref<DrawInputHandler> self(this);
    QuorTweenEctensions::TweenTranfrom(finishImg->transform(), Quor::Ttype::Scale, finishEasing, {0.0f, 0.0f, 0.0f},
                                       {1.0f, 1.0f, 1.0f}, finishResizeTime, 0.0f, [self] {
                                           if (self) self->OnFinishDrawShowImage();
                                       });
}

void DrawInputHandler::OnFinishDrawShowImage() {
    if (isShowFinishContent) {
        if (finishAudio && SoundManager::Instance()) SoundManager::Instance()->PlaySound(finishAudio);
        if (finishParticle) finishParticle->Play();
    }
    engine::Ref<DrawInputHandler> self(this);
    StartCoroutine(ActivityFrame::After(kLetterPause, [self] {
        if (!self) return;
        self->OnAlphabetFinish.Invoke();
        ++self->alphabetIndex;
        if (self->alphabetIndex < static_cast<int>(self->GameData.size())) {
            if (self->finishImg) self->finishImg->transform()->localScale({0.0f, 0.0f, 0.0f});
            if (self->letterObject) self->letterObject->SetActive(false);
            self->LineIndex = -1;
            self->DotIndex = 0;
            self->isQuestionReady = false;
            self->isImageReady = false;
            self->LoadLocalResources();
            self->Tracing();
            return;
        }
        // The end may take the game away at once: nothing of it is touched after the event.
        self->isGameFinish = true;
        if (self->guideArrow) self->guideArrow->gameObject()->SetActive(false);
        self->OnGameFinish.Invoke();
    }));
}
