#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
class VirtualCamera;
} // namespace engine

// The board's three views (the start, the follow view of the child's piece and the top-down
// view) by priority: the current camera 20, the others 10, and the camera brain blends to it.
class CameraSwitch : public engine::MonoBehaviour {
public:
    static constexpr int kLive = 20;
    static constexpr int kIdle = 10;

    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
    engine::Ref<engine::VirtualCamera> followPlayer;
    engine::Ref<engine::VirtualCamera> topDownCamera;
    engine::Ref<engine::VirtualCamera> startCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;
    engine::Ref<engine::Transform> lookAtPira, lookAtDovo, lookAtFrilloMonster, lookAtOmbly;
    bool test = false;
    int testLookAt = 0;

    void SwitchCamera(engine::VirtualCamera* newCamera);

protected:
    void Start() override;
};

// Sets the top-down camera's lens by the screen's shape: 42 degrees from an aspect of 1.7, else 55.
class CameraSet : public engine::MonoBehaviour {
public:
    static constexpr float kWideAspect = 1.7f;
    static constexpr float kWideView = 42.0f;
    static constexpr float kNarrowView = 55.0f;

    engine::Ref<engine::VirtualCamera> topDownCamera;

    // The lens for the aspect (width by height).
    void SetLens(float aspect);

protected:
    void Start() override;
};
