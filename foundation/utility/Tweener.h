#pragma once
#include "foundation/utility/EasingType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"

#include <functional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace Quor {

// The transform property a tween writes.
enum class Ttype { Position, LocalPosition, EulerAngles, LocalEulerAngles, Scale };
ENGINE_ENUM_NAMES(Ttype, {Ttype::Position, "Position"}, {Ttype::LocalPosition, "LocalPosition"},
                  {Ttype::EulerAngles, "EulerAngles"}, {Ttype::LocalEulerAngles, "LocalEulerAngles"},
                  {Ttype::Scale, "Scale"})

// The UI-rectangle property a tween writes from an (x, y) value; the kinds with
// a third component get 0 there.
enum class Rtype { Position, LocalPosition, AnchoredPosition, EulerAngles, LocalEulerAngles, Scale, SizeDelta };
ENGINE_ENUM_NAMES(Rtype, {Rtype::Position, "Position"}, {Rtype::LocalPosition, "LocalPosition"},
                  {Rtype::AnchoredPosition, "AnchoredPosition"}, {Rtype::EulerAngles, "EulerAngles"},
                  {Rtype::LocalEulerAngles, "LocalEulerAngles"}, {Rtype::Scale, "Scale"},
                  {Rtype::SizeDelta, "SizeDelta"})

// Hosts tween routines. Each routine waits for its delay (at least until the
// next frame), then once per frame advances its clock by the scaled frame time
// and writes its value; when the duration has passed it calls back on the
// following frame and removes its host. A disabled Tweener destroys itself,
// so a tween dies silently with its object's deactivation.
class Tweener : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    void TweenTransform(engine::Transform* target, Ttype type, engine::Vector3 from, engine::Vector3 to,
                        float duration, float delay, EasingType easingType, Callback callback);
    void TweenTransform(engine::RectTransform* target, Rtype type, engine::Vector2 from, engine::Vector2 to,
                        float duration, float delay, EasingType easingType, Callback callback);
    // The alpha follows the progress linearly, whatever the curve.
    void TweenAlpha(engine::CanvasGroup* target, float start, float end, float duration, float delay,
                    EasingType easingType, Callback callback);
    // Value and colour tweens destroy this Tweener's object when they finish.
    void Float(std::function<void(float)> target, float start, float end, float duration, float delay,
               EasingType easingType, Callback callback);
    void TweenColor(std::function<void(engine::Color)> target, engine::Color start, engine::Color end,
                    float duration, float delay, EasingType easingType, Callback callback);
    // Moves this object's UI rectangle along the quadratic Bezier path p0-p1-p2
    // in `time` seconds, stepping after every physics step; the first step runs
    // inside this call.
    void ToTarget(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float time, Callback callback);

    // Writes the property; a type value outside the enumeration writes nothing.
    static void SetPos(engine::Transform* target, Ttype type, engine::Vector3 value);
    static void SetPos(engine::RectTransform* target, Rtype type, engine::Vector2 value);

    void Dispose();

protected:
    void OnDisable() override;

private:
    // The skeleton every timed routine shares: the delay, then step(elapsed /
    // duration) once per frame while the elapsed time is below the duration,
    // then finish on the following frame.
    engine::IEnumerator Run(float duration, float delay, std::function<void(float)> step,
                            std::function<void()> finish);
    // The finish of the routines that remove only this component.
    Callback DisposeAfter(Callback callback);
    engine::IEnumerator Path(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float time,
                             Callback callback);
};

} // namespace Quor
