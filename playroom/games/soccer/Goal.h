#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <cstdint>

namespace engine {
class Animator;
class ParticleSystem;
class Text;
} // namespace engine

namespace SoccerGame {

class Timer;

// The goal mouth: a ball entering it is a goal once, commented and shown; it counts only while
// the match runs.
class Goal : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    engine::Ref<Timer> time;
    engine::Ref<engine::ParticleSystem> goalFX;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Animator> anim;
    std::int32_t score = 0;

    std::int32_t TotalScore() const { return score; }
    void ResetScore();

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace SoccerGame
