#pragma once
#include "foundation/ui/ScrollRectSnapLoop.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace Zerezore3V {

// A wheel toy that a short tap spins: at full speed for four seconds, then slowing down to a
// stop. A press of a second or more, or one over the interface, does not spin it.
class WheelObject25D : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    static constexpr float kSpinSpeed = 20.0f;
    static constexpr float kSpinSeconds = 4.0f;
    static constexpr float kSlowDown = 20.0f;
    static constexpr double kLongPress = 1.0;

    bool isStop = false;
    bool isClick = false;
    engine::Ref<engine::GameObject> spinObj; // not read
    std::shared_ptr<engine::AudioClip> sfxSpin;
    engine::Ref<Quor::Core::Component::Rotate> rotate;
    double timeClick = 0.0;

    void OnMouseDown() override;
    void OnMouseUp() override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::IEnumerator Spin();
};

} // namespace Zerezore3V
