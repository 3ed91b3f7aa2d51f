#pragma once
#include "playroom/room/Environment3D.h"
#include "playroom/world/ObjectPlayroom25D.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <cstdint>

namespace Zerezore3V {

// A toy car: on, it drives along its direction and turns back at an obstacle at least one
// unit high, its drawing turned to face the new way; lower obstacles are driven over.
class CarItem25D : public ObjectPlayroom25D, public engine::ICollisionHandler {
public:
    static constexpr float kDriveSpeed = 6.0f;
    static constexpr float kObstacleTop = 1.0f;

    float Speed = 0.0f; // not read: the car drives at kDriveSpeed
    engine::Vector3 LeftRotation{20.0f, 0.0f, 0.0f};
    engine::Vector3 RightRotation{-20.0f, 180.0f, 0.0f};
    engine::Ref<engine::Transform> rootSprite;
    engine::Vector3 moveDirection{-1.0f, 0.0f, 0.0f};

    void DoStart() override;
    void DoStop() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool Driving() const { return static_cast<bool>(driving); }

private:
    engine::IEnumerator Drive();
    engine::Coroutine driving;
};

// A toy whose playing is room music: the drum, and the radio with its two note effects.
class DrumItem25D : public ObjectPlayroom25D {
public:
    void DoStart() override;
    void DoStop() override;
};

class RadioItem25D : public ObjectPlayroom25D {
public:
    engine::Ref<engine::ParticleSystem> m_MusicalNotesLeft;
    engine::Ref<engine::ParticleSystem> m_MusicalNotesRight;

    void DoStart() override;
    void DoStop() override;
};

// A flower that dances while any music toy of the room plays.
class FlowerItem25D : public ObjectPlayroom25D {
public:
    static constexpr float kDanceDelay = 0.5f;

    std::int32_t countMusic = 0;

    void SetAction(EnvironmentEventType type, bool isPlay);
    void CloseItem() override;

protected:
    void Start() override;

private:
    engine::IEnumerator Dance();
    bool listening = false;
};

} // namespace Zerezore3V
