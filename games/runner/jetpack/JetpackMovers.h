#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics2d/ICollisionHandler2D.h"

namespace engine {
class SpriteRenderer;
}

namespace JetPack {

class PlayerManager;

// Moves its object left, unless the player is stunned.
class Move : public engine::MonoBehaviour {
public:
    float speed = 3.0f;
    engine::Ref<PlayerManager> player; // the scene's, found at the start

protected:
    void Start() override;
    void Update() override;
};

// Bobs its object up and down about its parent.
class MoveUpDown : public engine::MonoBehaviour {
public:
    float amp = 0.3f;
    float freq = 3.0f;

protected:
    void Start() override;
    void Update() override;
};

// Blinks the character between opaque and transparent while it is stunned.
class Flashing : public engine::MonoBehaviour {
public:
    engine::Ref<PlayerManager> playerManager;
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool Touching = false;
    float speed = 5.0f;
    engine::Ref<engine::SpriteRenderer> ren;

protected:
    void Update() override;
};

// A wall's collider that touches it is switched off: that wall can no longer stun.
class CheckObstacle : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// Any wall, word or pickup that touches it is destroyed.
class Detecter : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

} // namespace JetPack
