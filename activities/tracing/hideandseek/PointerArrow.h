#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace HideAndSeek {

// The help arrow: it turns towards the hidden picture it points at.
class PointerArrow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> arrow;
    float rotationSpeed = 5.0f;

protected:
    void Update() override;
};

} // namespace HideAndSeek
