/*
 * Leads a finger picture along a list of points by coroutine. Init takes new points, replaces the
 * finger and calls Play, which starts Run afresh from the first point; Run walks the list, hides
 * the finger, waits and repeats. Stop hides the finger and ends the coroutine. They share _isStop,
 * which Run reads between steps.
 */
#include "activities/tracing/tracing/BezierTutorial.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "learning/Effect2DManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kSpeed = 5.0f;
constexpr float kStepSeconds = 0.01f;
constexpr float kAgainSeconds = 5.0f;
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kSamePoint = 1e-10f;

} // namespace

void BezierTutorial::Init(std::vector<engine::Vector3> points) {
    _points = std::move(points);
    _pointIndex = 0;
    if (_finger) engine::Object::Destroy(_finger->gameObject());
    _finger = nullptr;
    _fingerAnim = nullptr;
    Effect2DManager* effect = effects ? effects.get() : Effect2DManager::Instance();
    if (effect && effect->Effect2D.contains(EffectKey::FingerHint))
        if (engine::GameObject* finger =
                engine::Object::Instantiate(effect->GetEffect2D(EffectKey::FingerHint), transform())) {
            _finger = finger->GetComponent<engine::RectTransform>();
            _fingerAnim = finger->GetComponent<engine::Animator>();
            if (_fingerAnim) _fingerAnim->Play("PuffFinger 0", 0, 1.0f);
        }
    Play();
}

void BezierTutorial::Play() {
    _isStop = false;
    // Run reads the first point without a check, so an empty list must end here.
    if (_points.empty()) return;
    if (_finger) _finger->gameObject()->SetActive(true);
    Place(_points.front());
    // Ends the earlier run first; two at once would move the same finger and the same _pointIndex.
    StopCoroutine(routine);
    routine = StartCoroutine(Run());
}

void BezierTutorial::Stop() {
    _isStop = true;
    if (_finger) _finger->gameObject()->SetActive(false);
    if (_fingerAnim) _fingerAnim->SetBool("isShow", false);
    StopCoroutine(routine);
}

void BezierTutorial::Place(engine::Vector3 world) {
    if (!_finger) return;
    const engine::Vector2 screen = TraciingRTExtendsion::WorldToScreen(world);
    _finger->position({screen.x, screen.y, 0.0f});
}

engine::IEnumerator BezierTutorial::Run() {
    while (true) {
        _pointIndex = 0;
        engine::Vector3 at = _points.front();
        Place(at);
        if (_fingerAnim) _fingerAnim->SetBool("isShow", true);
        while (!_isStop && _pointIndex + 1 < static_cast<int>(_points.size())) {
            co_await engine::WaitForSeconds(kStepSeconds);
            const engine::Vector3 next = _points[static_cast<std::size_t>(_pointIndex + 1)];
            // MoveTowards stops at the point, and the rest of the step is not carried over to the
            // next stretch: at 0.1 units a step, a stretch of 0.25 takes three steps.
            at = engine::Vector3::MoveTowards(at, next, kSpeed * engine::Time::deltaTime());
            Place(at);
            if ((next - at).sqrMagnitude() < kSamePoint) ++_pointIndex;
        }
        if (_fingerAnim) _fingerAnim->SetBool("isShow", false);
        if (_isStop) co_return;
        co_await engine::WaitForSeconds(kAgainSeconds);
    }
}
