/*
 * Runs the launch as one coroutine, CountDown, with Update doing the movement frame by frame. The
 * two meet in two pieces of state: a positive temp_shake_intensity makes Update shake the rocket,
 * and a disabled collider makes it rise. OnMouseDown starts the coroutine or, if isStart is set,
 * stops it and puts the rocket back where Shake recorded it.
 */
#include "playroom/room/flat/PlayRoomRocket.h"

#include "playroom/room/PlayRoomAlertPanel.h"
#include "playroom/room/flat/PlayRoomCharacter.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"

namespace PlayRoom {

void PlayRoomRocket::Start() {
    m_Collider = GetComponent<engine::Collider2D>();
    m_AudioSource = GetComponent<engine::AudioSource>();
}

void PlayRoomRocket::OnMouseDown() {
    if (isStart) {
        // Stopping the coroutine alone would not end the shake, which runs in Update on its own
        // state.
        ShakeReset();
        isStart = false;
        if (m_AudioSource) m_AudioSource->Stop();
        if (countdown) StopCoroutine(countdown);
        countdown = {};
        if (countdownRen) countdownRen->gameObject()->SetActive(false);
        return;
    }
    isStart = true;
    countdown = StartCoroutine(CountDown(&PlayRoomAlertPanel::ToLearningPath));
}

// The pose has to be stored before the intensity is set, as both the jitter and ShakeReset work
// from it.
void PlayRoomRocket::Shake() {
    originPosition = transform()->position();
    originRotation = transform()->rotation();
    temp_shake_intensity = shake_intensity;
}

void PlayRoomRocket::ShakeReset() {
    temp_shake_intensity = 0.0f;
    transform()->position(originPosition);
    transform()->rotation(originRotation);
}

// The callback is held by value, so it stays alive over the waits until it is invoked at the end.
engine::IEnumerator PlayRoomRocket::CountDown(std::function<void()> callback) {
    if (countdownRen) countdownRen->gameObject()->SetActive(true);
    if (m_AudioSource) m_AudioSource->Play();
    Shake();
    // The index is signed so that an empty list starts at -1 and skips the loop. Three pictures
    // are shown as 2, 1, 0, one second each.
    for (auto i = static_cast<std::ptrdiff_t>(countdownImg.size()) - 1; i >= 0; --i) {
        if (countdownRen) countdownRen->sprite(countdownImg[static_cast<std::size_t>(i)]);
        co_await engine::WaitForSeconds{1.0f};
    }
    // This is the signal for Update to begin the rise.
    if (m_Collider) m_Collider->enabled(false);
    if (countdownRen) countdownRen->gameObject()->SetActive(false);
    for (const auto& effect : particles)
        if (effect) effect->Play();
    if (PlayRoomCharacter* character = PlayRoomCharacter::Instance()) character->doBye();
    co_await engine::WaitForSeconds{kAfterLaunchSeconds};
    QuorSafetyAction::SafeInvoke(callback);
}

void PlayRoomRocket::Update() {
    if (m_Collider && !m_Collider->enabled())
        transform()->position(transform()->position() + engine::Vector3{0.0f, kRise, 0.0f});
    if (temp_shake_intensity <= 0.0f) return;
    // Each offset is taken from the stored position, not the last one, so the jitter cannot add up
    // to a drift.
    transform()->position(originPosition + engine::Random::insideUnitSphere() * temp_shake_intensity);
    const auto jitter = [this] {
        return engine::Random::Range(-temp_shake_intensity, temp_shake_intensity) * kRotationShake;
    };
    const float x = originRotation.x + jitter();
    const float y = originRotation.y + jitter();
    const float z = originRotation.z + jitter();
    const float w = originRotation.w + jitter();
    transform()->rotation({x, y, z, w});
    // Taken off once a frame: from 0.075 in steps of 0.0005 the shake lasts about 150 frames.
    temp_shake_intensity -= shake_decay;
}

} // namespace PlayRoom
