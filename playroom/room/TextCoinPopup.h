#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

// The rising "+1" over a picked coin: it faces the room's camera and, each time it is shown,
// rises 7 units in 0.75 s, then hides and goes back to where it started.
class TextCoinPopup : public engine::MonoBehaviour {
public:
    static constexpr float kRise = 7.0f;
    static constexpr float kRiseSeconds = 0.75f;

    engine::Ref<engine::GameObject> lookAt;
    engine::Ref<engine::Camera> cam;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};
