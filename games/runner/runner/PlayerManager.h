#pragma once
#include "games/runner/runner/RunnerBody.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class FeedbackPlayer;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace RunningGame {

class GameManager;

// The runner's body: on the shared jump and landing it reacts by tag to what
// the course brings, and runs the four timed boosts (speed, size, magnet, flight).
class PlayerManager : public RunnerBody {
public:
    enum class Boost { Booster = 0, ScaleUp = 1, Magnet = 2, JetPack = 3 };

    static constexpr float kFlightSpeedUp = 0.15f;
    static constexpr int kFlightJumpForce = 18;
    static constexpr int kFlightMaxJump = std::numeric_limits<std::int32_t>::max();
    static constexpr float kBoostSpeed = 2.0f;
    static constexpr float kGiantScale = 2.0f;
    static constexpr float kBangSeconds = 0.185f;
    static constexpr float kFinishDelay = 1.0f;
    static constexpr float kWordPopUpY = -135.0f;
    static constexpr float kItemVolume = 0.5f;

    // Set in the scene.
    engine::Ref<GameManager> manager;
    float timeToBoost = 3.5f;
    float timeToScaleUp = 3.5f;
    float timeToMagnet = 5.0f;
    float timeToJumpPack = 5.0f;
    engine::Ref<engine::GameObject> magneter;
    engine::Ref<engine::Transform> magnetPosition;
    engine::Ref<engine::GameObject> airJetPack; // found by its tag at the set-up
    engine::Ref<engine::SpriteRenderer> bangFX;
    engine::Ref<engine::ParticleSystem> smokeFX;
    std::shared_ptr<engine::AudioClip> shatterSFX, itemFX, obstacleFX;

    // The run's state.
    bool IsBoosting = false, IsScaleUp = false, IsMagnet = false, IsAirBoost = false;
    float currentSpeed = 1.0f;
    engine::Ref<engine::GameObject> currentCharacter;

    // The mascot copy the manager made: its animator, its hurt sound and the theme's footsteps.
    void SetupCharacter(engine::GameObject* character);
    // Picks up a collectible of the course: a coin or a boost by its name.
    void CollectItems(engine::GameObject* item);
    void StartBoost(Boost boost);

    void DragUp();
    void DragIdle();
    // A flight cut short by the empty stamina bar: the jetpack hidden.
    void CutFlight();

    bool IsBoost() const { return IsBoosting; }
    engine::Transform* MagnetPosition() const { return magnetPosition.get(); }

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void Leap() override;

private:
    float Duration(Boost boost) const;
    void BeginBoost(Boost boost);
    void EndBoost(Boost boost);
    engine::IEnumerator Countdown(Boost boost);
    engine::IEnumerator Bang();
    engine::IEnumerator Finish();
    engine::IEnumerator MagnetGrow();
    engine::IEnumerator MagnetShrink();
    void Hurt(engine::GameObject* what);
    void TakeWord(engine::GameObject* word);
    void UpdateFootsteps();
    bool RunOn() const;

    std::array<engine::Coroutine, 4> countdowns_{};
    engine::Coroutine magnetRoutine_{};
    int savedJumpForce_ = 0;
    int savedMaxJump_ = 0;
    bool finishing_ = false;
};

} // namespace RunningGame
