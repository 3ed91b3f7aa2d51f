#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {
class LineRenderer;
class Rigidbody;
} // namespace engine

// The aiming line of the soccer game: the flight that one push of the drag's force would give the
// ball, drawn on a line renderer.
class DrawLine : public engine::MonoBehaviour {
public:
    static DrawLine* Instance() { return instance_.get(); }

    // Set in the scene.
    engine::Ref<engine::LineRenderer> lineRen;
    std::int32_t lineSegmentCount = 20;

    // Set in code.
    bool isAiming = false;
    std::vector<engine::Vector3> linePoints;

    bool Aiming() const { return isAiming; }

    // v = F / M × the fixed step; the flight lasts 2 v.y / -g.
    void UpdateTrajectory(engine::Vector3 forceVector, const engine::Rigidbody& rigidbody,
                          engine::Vector3 startingPoint);
    void HideLine();

protected:
    void Awake() override { instance_ = this; }

private:
    static inline engine::Ref<DrawLine> instance_;
};
