#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/ICollisionHandler2D.h"

namespace engine {
class GameObject;
} // namespace engine

namespace ArrowPath {

class SPGameManager;
class SPItemManager;
class SPUIGameManager;
class ShowArrowPaths;
class Unit;

// On the vehicle: the item collects it, a wall strip or an obstacle makes the character cry out.
class SPPlayerDetect : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr float kVolume = 0.5f;

    // Set in the scene.
    engine::Ref<SPGameManager> manager;
    engine::Ref<SPUIGameManager> ui;
    engine::Ref<SPItemManager> items;
    engine::Ref<engine::GameObject> crashEffect;
    bool isSpeak = false;

    // The vehicle has touched a wall strip.
    bool IsGround() const { return isGround_; }
    void IsGround(bool value) { isGround_ = value; }

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool isGround_ = false;
};

// On the ghost that walks the queue ahead: a wall strip refuses the last
// arrow, the item lights the frame up while the ghost lies on it.
class SPTempDetect : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    static constexpr const char* kWrongSound = "Wrong";

    engine::Ref<Unit> unit; // set in the scene
    engine::Ref<ShowArrowPaths> showArrowPaths;
    bool isInItem = false;

    // The ghost has touched a wall strip.
    bool IsGround() const { return isGround_; }
    void IsGround(bool value) { isGround_ = value; }

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool isGround_ = false;
};

} // namespace ArrowPath
