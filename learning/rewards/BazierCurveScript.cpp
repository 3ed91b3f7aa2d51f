/*
 * Waits, fixes the three points of a quadratic curve, then moves the object along it frame by
 * frame. getPos sets p0, p1 and p2, CalculateMidPos replaces p1.x, and StartCollect hands over to
 * Fly, which reads those points and advances timer. One component serves one flight, since timer
 * is not set back.
 */
#include "learning/rewards/BazierCurveScript.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Text(engine::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

} // namespace

engine::IEnumerator BazierCurveScript::getPos(engine::GameObject* s, engine::Vector3 e, float sec) {
    mid = engine::GameObject::Create("StartBazierCurve");
    engine::Debug::Log("StartBazierCurve");
    engine::Ref<engine::GameObject> moving = s;
    co_await engine::WaitForSeconds(sec);
    // The object may have been destroyed during the wait, so the Ref is tested before its
    // transform is used.
    if (!moving) co_return;
    start = moving;
    const engine::Vector3 from = moving->transform()->position();
    p0 = {from.x, from.y};
    random_.InitState(kPathSeed);
    // Just the height of this point lasts: CalculateMidPos overwrites its x.
    const engine::Vector2 control = Random(from, e);
    if (mid) mid->transform()->position({control.x, control.y, 0.0f});
    p1 = control;
    p2 = {e.x, e.y};
    CalculateMidPos();
}

void BazierCurveScript::CalculateMidPos() {
    if (start) {
        const engine::Vector3 from = start->transform()->position();
        p0 = {from.x, from.y};
    }
    // For p0.x = 2 and p2.x = 8 this gives 2 + 6 * 0.5 = 5.
    p1.x = p0.x + std::abs(p2.x - p0.x) * 0.5f;
    if (mid) mid->transform()->position({p1.x, p1.y, 0.0f});
    StartCollect();
}

void BazierCurveScript::StartCollect() { StartCoroutine(Fly()); }

engine::IEnumerator BazierCurveScript::Fly() {
    const EasingFunction::Function curve = EasingFunction::GetEasingFunction(easing);
    while (timer < 1.0f) {
        co_await engine::NextFrame{};
        // The clamp makes the last step exactly 1, however long the frame was, and that ends the
        // loop.
        timer = std::min(timer + engine::Time::deltaTime(), 1.0f);
        const float u = curve ? curve(timerStart, timerEnd, timer) : timer;
        const float w = 1.0f - u;
        // The weights add up to 1: u = 0.5 gives 0.25, 0.5 and 0.25, while u = 1 leaves p2 alone.
        const engine::Vector2 at = p0 * (w * w) + p1 * (2.0f * u * w) + p2 * (u * u);
        transform()->position({at.x, at.y, 0.0f});
    }
    if (mid) engine::Object::Destroy(mid.get());
}

engine::Vector2 BazierCurveScript::Random(engine::Vector3 startPoint, engine::Vector3 endPoint) {
    engine::Vector2 point;
    // The height is drawn before x; swapping the two draws would change the path that the seed
    // gives.
    point.y = random_.Range(-0.5f * endPoint.y, 0.5f * endPoint.y);
    if (startPoint.x == 0.0f && endPoint.x == 0.0f) {
        engine::Debug::Log("Not handle case : " + Text(startPoint) + " " + Text(endPoint));
        return point;
    }
    point.x = random_.Range(startPoint.x + 0.25f * (endPoint.x - startPoint.x), 0.75f * endPoint.x);
    return point;
}
