#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/MouseOnColliders.h"
#include "engine/physics3d/PhysicsMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BoardGameManager;
namespace engine {
class GameObject;
class Rigidbody;
class SpriteRenderer;
} // namespace engine

// The board game's dice: tapped on the child's turn (rolled by itself on the bot's), it jumps,
// spins for half a second, takes one of its resting orientations and falls; the side that comes
// to rest in the zone under it is the roll. A dice that never comes to rest is rolled again.
class DiceScript : public engine::MonoBehaviour, public engine::ICollisionHandler, public engine::IMouseHandler {
public:
    static constexpr float kJumpSeconds = 0.25f;
    static constexpr float kSpinSeconds = 0.5f;
    static constexpr float kIntroSeconds = 2.0f;
    // A result needs the body asleep, or slower than this (m/s) for kCalmSteps physics steps.
    static constexpr float kRestSpeed = 0.05f;
    static constexpr int kCalmSteps = 5;
    // Seconds of falling without a result before the dice is rolled again.
    static constexpr float kRerollSeconds = 5.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> startPosition;
    engine::Ref<engine::SpriteRenderer> diceShadow;
    engine::Color colorPlayer{0.3f, 0.6f, 1.0f, 0.6f};
    engine::Color colorBot{1.0f, 0.4f, 0.3f, 0.6f};
    engine::Ref<engine::GameObject> itemUnlockPanel;
    engine::Ref<engine::GameObject> hand;
    std::vector<engine::Vector3> diceList;
    engine::Ref<BoardGameManager> manager; // the game the rolls go to

    // State.
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 diceVelocity{};
    bool isClicked = true;
    bool isRoll = false;
    float diceY = 4.0f;
    std::int32_t rotationSpeed = 100;
    bool isRotate = false;
    engine::Vector3 rotateDirection{};
    bool startSound = false;

    bool IsClick() const { return isClicked; }
    engine::GameObject* Hand() const { return hand.get(); }

    // A tap on the dice: a roll when taps are taken.
    void OnMouseDown() override;
    void RollTheDice();
    // Hands the dice to the side whose turn begins: the bot rolls at once, the child is shown
    // the hint and may tap.
    void SetColor(bool isPlayer);
    void ResetPosition();
    // Whether the dice is at rest enough for its side to be read.
    bool Settled() const;
    // The side of a collider's name ("Side1" is 5 … "Side6" is 0: the bottom face's side).
    static std::optional<std::int32_t> SideOf(const std::string& name);
    // The roll's result: the game told, the roll over, the dice back on its stand.
    void OnRoll(std::int32_t side);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::IEnumerator Intro();
    engine::IEnumerator TimeRotate();

    bool falling_ = false;
    int calmSteps_ = 0;
    float fallingFor_ = 0.0f;
};

// The trigger zone under the dice: reads the side whose collider rests in it.
class DiceCheckZoneScript : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    engine::Vector3 diceVelocity{};

    void OnTriggerStay(engine::Collider& other) override;
};
