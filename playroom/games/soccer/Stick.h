#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <string>

namespace SoccerGame {

// The catch on a ball: the keeper touching the ball, while it is not a goal, holds it.
class Stick : public engine::MonoBehaviour, public engine::ICollisionHandler {
public:
    // The newest ball's, while it lives.
    static Stick* Instance() { return instance_.get(); }

    std::string objTag = "Monster";
    bool isStick = false;

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Awake() override { instance_ = this; }
    void Start() override { isStick = false; }

private:
    static inline engine::Ref<Stick> instance_;
};

} // namespace SoccerGame
