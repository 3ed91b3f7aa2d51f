#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/VirtualCamera.h"

#include <vector>

// The stage's virtual cameras: the current one has the higher priority, and
// the camera brain blends to it.
class TalkGameCamera : public engine::MonoBehaviour {
public:
    static constexpr int kCurrentPriority = 20;
    static constexpr int kOtherPriority = 10;

    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
    engine::Ref<engine::VirtualCamera> cameraZoomIn, cameraZoomOut, startCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;

    void SwitchCamera(engine::VirtualCamera* camera);

protected:
    void Start() override { SwitchCamera(startCamera.get()); }
};
