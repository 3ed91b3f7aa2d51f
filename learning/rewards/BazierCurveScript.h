#pragma once
#include "learning/rewards/EasingFunction.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Flies its object once along a quadratic Bezier curve to a target point in
// one second of frame time, shaped by an easing curve. The control point sits
// at a height drawn from the flight's own random sequence, restarted from the
// same seed for each flight, so every flight to the same target takes the same
// path and the engine's shared sequence is left alone.
class BazierCurveScript : public engine::MonoBehaviour {
public:
    // After `sec` seconds flies `s` (this script's own object) to `e`.
    engine::IEnumerator getPos(engine::GameObject* s, engine::Vector3 e, float sec);
    // Moves the control point halfway (horizontally) to the end and starts the flight.
    void CalculateMidPos();
    void StartCollect();
    // A control point between two points: a height within half the end's
    // height either way and, unless both x are 0, an x between a quarter of
    // the way and three quarters of the end's x.
    engine::Vector2 Random(engine::Vector3 startPoint, engine::Vector3 endPoint);

    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> mid;  // the marker "StartBazierCurve" of the control point
    engine::Vector2 p0, p1, p2;
    float timerStart = 0.0f;
    float timerEnd = 1.0f;
    float timer = 0.0f;
    EasingFunction::Ease easing = EasingFunction::Ease::EaseInOutQuad;  // set on the coin's template

private:
    static constexpr int kPathSeed = 1;
    engine::IEnumerator Fly();

    engine::RandomGenerator random_{kPathSeed};
};
