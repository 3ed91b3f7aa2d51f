#pragma once
#include "activities/tracing/flying/FlyingGameData.h"
#include "activities/tracing/flying/IFlyingGameUnitFactory.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <memory>
#include <string>

namespace engine {
class BoxCollider2D;
class GameObject;
class Image;
class ParticleSystem;
} // namespace engine

namespace FlyingGame {

class FlyingGameManager;

// A flying picture: it flies left across its lane, bursts when the character
// touches it and goes back to the manager's pool once it is past moveLimit.
class Item : public engine::MonoBehaviour, public engine::ICollisionHandler2D, public IFlyingGameUnitFactory {
public:
    bool moveAble = false;
    float editedMoveSpeed = 300.0f;  // canvas units per second, set on the template
    float editedRotateSpeed = 90.0f; // degrees per second, set on the template
    // The manager whose pool made it.
    engine::Ref<FlyingGameManager> flyingGameManager;
    engine::Ref<engine::GameObject> idleFX;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::ParticleSystem> wowFx;
    engine::Ref<engine::ParticleSystem> noneWowFX;
    engine::Ref<engine::BoxCollider2D> m_collider;
    float moveLimit = 0.0f;
    ItemData itemData;
    engine::Ref<engine::Image> image;

    float moveSpeed() const override { return editedMoveSpeed; }
    void moveSpeed(float value) { editedMoveSpeed = value; }
    float rotateSpeed() const override { return editedRotateSpeed; }

    void ResetItem();
    void Initiate();
    void Bomb(bool isPlaySound);
    engine::Image* GetImage() const { return image.get(); }
    void setSprite(std::shared_ptr<engine::Sprite> sprite);
    void setTag(const std::string& label);

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

} // namespace FlyingGame
