#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace PlayRoom {

// A rocket in the flat playroom: a tap starts a countdown with pictures while it shakes, then it
// launches upwards with its effects as the character waves goodbye, and the app goes back to the
// learning path. A tap during the countdown calls the launch off.
class PlayRoomRocket : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    static constexpr float kRise = 0.1f;            // world units a frame once launched
    static constexpr float kRotationShake = 0.001f; // share of the shake in each rotation component
    static constexpr float kAfterLaunchSeconds = 2.0f;

    // Set in the scene: the countdown's pictures, shown from the last to the first, their
    // drawer, and the launch's effects.
    std::vector<std::shared_ptr<engine::Sprite>> countdownImg;
    engine::Ref<engine::SpriteRenderer> countdownRen;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    float shake_decay = 0.0005f;
    float shake_intensity = 0.075f;
    bool isStart = false;
    engine::Vector3 originPosition;
    engine::Quaternion originRotation;
    float temp_shake_intensity = 0.0f;

    void Shake();
    void ShakeReset();
    engine::IEnumerator CountDown(std::function<void()> callback);

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    engine::Ref<engine::Collider2D> m_Collider;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Coroutine countdown;
};

} // namespace PlayRoom
