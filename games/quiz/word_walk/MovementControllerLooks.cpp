// The board's small motions: the replay button sliding in and out, the points
// pop-up and the click burst.
#include "games/quiz/word_walk/MovementController.h"

#include "foundation/utility/QuorEasing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace WordWalk {
namespace {

constexpr float kReplaySlide = 0.4f;
constexpr float kScoreMotion = 0.5f;
constexpr float kScoreRise = 50.0f;
constexpr float kBurstStep = 0.05f; // between the burst's images
constexpr float kBurstGrow = 0.2f;
constexpr float kBurstFade = 0.2f;

// Clamping also covers negative time: Burst passes it for images whose turn has not come and gets
// 0. The duration must not be zero.
float Progress(float passed, float duration) { return std::clamp(passed / duration, 0.0f, 1.0f); }

} // namespace

// At the race's start the button waits above its place, out of sight.
void MovementController::PlaceReplay() {
    if (!replayQuestionButRect || !replayQuestionBut) return;
    const engine::Vector2 at = replayQuestionButRect->anchoredPosition();
    // Taking the absolute value makes the result independent of the sign set in the scene: y 60 or
    // -60 both give -60 shown and 60 hidden.
    replayShownPos = {at.x, -std::abs(at.y)};
    replayHiddenPos = {at.x, std::abs(at.y)};
    replayQuestionButRect->anchoredPosition(replayHiddenPos);
    replayQuestionBut->interactable(false);
    replayQuestionBut->gameObject()->SetActive(true);
}

// Replaces any slide in progress, so two never move the button at once, and blocks clicks until
// the new one ends.
void MovementController::ShowReplay(bool show) {
    if (!replayQuestionBut || !replayQuestionButRect) return;
    if (replayCoroutine) StopCoroutine(replayCoroutine);
    replayQuestionBut->interactable(false);
    replayCoroutine = StartCoroutine(SlideReplay(show));
}

// The button takes clicks only once it has arrived.
engine::IEnumerator MovementController::SlideReplay(bool show) {
    // Starts from the present position, so reversing halfway causes no jump; the shorter way still
    // takes the full 0.4 s.
    const engine::Vector2 from = replayQuestionButRect->anchoredPosition();
    const engine::Vector2 to = show ? replayShownPos : replayHiddenPos;
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        const float t = Quor::QuorEasing::Cubic::InOut(Progress(passed, kReplaySlide));
        replayQuestionButRect->anchoredPosition(from + (to - from) * t);
        if (passed >= kReplaySlide) break;
        co_await engine::NextFrame{};
    }
    replayQuestionBut->interactable(show);
}

void MovementController::ShowScore(std::int32_t points) {
    if (!scoreText) return;
    scoreText->text("+" + std::to_string(points));
    auto* rect = scoreText->rectTransform();
    // MoveScore moves relative to where it starts, so the text returns to its home height first;
    // otherwise an interrupted pop-up would climb higher each time.
    rect->anchoredPosition({rect->anchoredPosition().x, scoreHomeY});
    if (scoreCoroutine) StopCoroutine(scoreCoroutine);
    scoreCoroutine = StartCoroutine(MoveScore(true));
}

void MovementController::HideScore() {
    if (!scoreText) return;
    if (scoreCoroutine) StopCoroutine(scoreCoroutine);
    scoreCoroutine = StartCoroutine(MoveScore(false));
}

// Showing raises the text by 50 while alpha and scale go from 0 to 1; hiding lowers it by 50 and
// takes both down from their current values. From a home of 100 it rises to 150, then sinks back
// to 100. Starting from current values lets a hide cut into an unfinished show smoothly.
engine::IEnumerator MovementController::MoveScore(bool show) {
    auto* rect = scoreText->rectTransform();
    const engine::Vector2 from = rect->anchoredPosition();
    const float rise = show ? kScoreRise : -kScoreRise;
    const float alphaFrom = show ? 0.0f : scoreText->color().a;
    const float scaleFrom = show ? 0.0f : rect->localScale().x;
    const float target = show ? 1.0f : 0.0f;
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        const float t = Quor::QuorEasing::Quartic::Out(Progress(passed, kScoreMotion));
        scoreText->color({1.0f, 1.0f, 1.0f, alphaFrom + (target - alphaFrom) * t});
        rect->anchoredPosition({from.x, from.y + rise * t});
        rect->localScale(engine::Vector3::one() * (scaleFrom + (target - scaleFrom) * t));
        if (passed >= kScoreMotion) break;
        co_await engine::NextFrame{};
    }
}

// Moves the burst to the pointer, converting to the parent's local space. If the parent is no
// RectTransform or the conversion fails, the burst plays at its previous place.
void MovementController::ShowClickEffect(engine::Vector2 screenPoint) {
    if (!particlesTransform) return;
    if (auto* parent = dynamic_cast<engine::RectTransform*>(particlesTransform->parent())) {
        engine::Vector2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screenPoint, nullptr, local))
            particlesTransform->localPosition({local.x, local.y, 0.0f});
    }
    if (burstCoroutine) StopCoroutine(burstCoroutine);
    // Restarting needs no cleanup, because Burst sets the scale and color of each image from its
    // first frame.
    burstCoroutine = StartCoroutine(Burst());
}

// Image i grows from 0.05 s × i on, then fades from white; each is reset at its end.
engine::IEnumerator MovementController::Burst() {
    // One step longer than the last image needs, so the final pass finds them all done and resets
    // them. With five images the last ends at 0.6 s and the loop at 0.65 s.
    const float length = kBurstStep * static_cast<float>(clickingParticles.size()) + kBurstGrow + kBurstFade;
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        for (std::size_t i = 0; i < clickingParticles.size(); ++i) {
            engine::Image* image = clickingParticles[i].get();
            if (!image) continue;
            // The image's own clock, negative until its turn; Progress then gives 0, which keeps
            // the image at zero scale.
            const float own = passed - kBurstStep * static_cast<float>(i);
            const bool done = own >= kBurstGrow + kBurstFade;
            const float grow = done ? 0.0f : Quor::QuorEasing::Quartic::Out(Progress(own, kBurstGrow));
            const float fade = done ? 0.0f : Quor::QuorEasing::Quartic::In(Progress(own - kBurstGrow, kBurstFade));
            image->transform()->localScale(engine::Vector3::one() * grow);
            image->color({1.0f, 1.0f, 1.0f, 1.0f - fade});
        }
        if (passed >= length) break;
        co_await engine::NextFrame{};
    }
}

} // namespace WordWalk
