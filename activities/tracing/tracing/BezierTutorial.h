#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class Animator;
class RectTransform;
} // namespace engine
class Effect2DManager;

// The demonstration finger of the curve tracing game: it runs along the
// current line at 5 units a second, and again 5 s after reaching its end,
// until the child starts to drag.
class BezierTutorial : public engine::MonoBehaviour {
public:
    engine::Ref<Effect2DManager> effects; // the scene's effects when not set
    engine::Ref<engine::RectTransform> _finger;
    engine::Ref<engine::Animator> _fingerAnim;
    std::vector<engine::Vector3> _points;
    int _pointIndex = 0;
    bool _isStop = false;

    // A new finger on the line's points, then Play.
    void Init(std::vector<engine::Vector3> points);
    void Play();
    void Stop();

private:
    engine::IEnumerator Run();
    void Place(engine::Vector3 world);

    engine::Coroutine routine;
};
