#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace Trampoline {

class PlayerContoller;
class Timer;

// The tap zone above the trampoline: a tap while the character falls through it boosts the next
// bounce a level higher; a tap while it falls low but outside the zone is a miss, and every third
// miss the character is encouraged.
class Jump : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr float kTapLock = 0.15f;
    static constexpr std::int32_t kMissesToEncourage = 3;

    // Set in the scene.
    engine::Ref<Timer> timer;
    engine::Ref<engine::Animator> animTapCounts;
    engine::Ref<engine::ParticleSystem> boostFX;
    engine::ObjectTemplate bangFX, missFX; // copied onto the character
    engine::Ref<engine::GameObject> iconTab;
    std::vector<std::string> encouragementList; // localisation keys
    Clip boostSFX, negativeSFX1, jumpCorrectSFX, piraYahoo;
    engine::Ref<PlayerContoller> playerController;
    engine::Ref<engine::GameObject> character;

    // Set in code.
    bool inArea = false;
    bool isClick = false;
    std::int32_t index = 0;
    std::int32_t inCorrectCount = 0;
    std::string sentence;
    bool isBoost = false;

    bool IsBoost() const { return isBoost; }

    void CheckJump();
    void TapDealy(float delay);
    void SetupParticle(engine::GameObject* objclone);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void FixedUpdate() override { CheckJump(); }

private:
    void Boost();
    void Miss();
    void Play(const Clip& clip);
};

} // namespace Trampoline
