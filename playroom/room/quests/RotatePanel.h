#pragma once
#include "engine/app/Input.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace Zerezore3V::UIDaily {

// Fits its rectangle to the screen's orientation: tall in portrait, wide in landscape.
class RotatePanel : public engine::MonoBehaviour {
public:
    bool isAddEvent = false;

    void OnOrientationChange(engine::DeviceOrientation orientation);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ListenerId listener_ = 0;
};

} // namespace Zerezore3V::UIDaily
