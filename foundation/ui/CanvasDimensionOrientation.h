#pragma once
#include "engine/app/Input.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class CanvasScaler;
}

// Turns the canvas scaler's reference resolution with the device: tall in
// portrait, wide in landscape, following DeviceChange's orientation event.
class CanvasDimensionOrientation : public engine::MonoBehaviour {
public:
    // The design resolution; (0, 0) takes the scaler's at start.
    engine::Vector2 oriDimension;
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void OnOrientationChange(engine::DeviceOrientation orientation);

protected:
    void Start() override;
};
