#pragma once
#include "foundation/core/Singleton.h"
#include "foundation/utility/Tweener.h"

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// Slides panels sideways between marker positions of the scene; only the
// markers' anchored x counts, a panel keeps its own y.
class ControlAnimationPanel : public Singleton<ControlAnimationPanel> {
public:
    static constexpr float kOutDistance = 2000.0f;
    static constexpr float kParkedX = 1200.0f;

    engine::Ref<engine::RectTransform> testPos, inPos, outPos, middlePos, midLeftPos, midRightPos;

    void RunInToMid(engine::GameObject* objRun, float duration, float delay, Quor::Tweener::Callback callback);
    void RunInToLeftMid(engine::GameObject* objRun, float duration, float delay, Quor::Tweener::Callback callback);
    void RunInToRightMid(engine::GameObject* objRun, float duration, float delay, Quor::Tweener::Callback callback);
    void RunMidToMidLeft(engine::GameObject* objRun, float duration, float delay, Quor::Tweener::Callback callback);
    // Slides 2000 to the left; a panel that is not active jumps there at once,
    // without the callback.
    void RunOut(engine::GameObject* objRun, float duration, float delay, Quor::Tweener::Callback callback);
    // Parks the panel off the screen to the right.
    void SetDisableObj(engine::GameObject* rectObj);

private:
    static void Run(engine::GameObject* objRun, float fromX, float toX, float duration, float delay,
                    Quor::Tweener::Callback callback);
};
