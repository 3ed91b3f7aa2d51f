#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Quor {

// Turns an interface element about its own z axis by 180 × speed degrees a
// second of physics time: positive angles when clockwise, negative otherwise.
class UIRotate : public engine::MonoBehaviour {
public:
    bool clockwise = false;
    float speed = 1.0f;
    engine::Ref<engine::RectTransform> rectTrf;

protected:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace Quor
