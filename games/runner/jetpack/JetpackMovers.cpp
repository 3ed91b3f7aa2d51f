/*
 * Small behaviours that move, bob, blink and remove the scene's objects. While PlayerManager's
 * IsTouching is set, Move holds its object still and Flashing blinks the character; both read the
 * flag anew each frame, so they start and stop with it.
 */
#include "games/runner/jetpack/JetpackMovers.h"
#include "games/runner/jetpack/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"

#include <cmath>

namespace JetPack {

void Move::Start() {
    if (!player) player = engine::Object::FindObjectOfType<PlayerManager>();
}

void Move::Update() {
    if (player && player->IsTouching) return;
    transform()->position(transform()->position() + engine::Vector3{-speed * engine::Time::deltaTime(), 0.0f, 0.0f});
}

void MoveUpDown::Start() {
    if (engine::Transform* parent = transform()->parent()) transform()->position(parent->position());
}

// Sets the place from the clock instead of adding steps, so it does not drift: with amp 0.3 it
// stays within 0.3 of the parent.
void MoveUpDown::Update() { transform()->localPosition({0.0f, amp * std::sin(engine::Time::time() * freq), 0.0f}); }

void Flashing::Update() {
    Touching = playerManager && playerManager->IsTouching;
    if (!ren) return;
    // At speed 5 the colour fades out in 0.2 s and returns in 0.2 s.
    ren->color(Touching ? engine::Color::Lerp(startColor, endColor,
                                              engine::Mathf::PingPong(engine::Time::time() * speed, 1.0f))
                        : startColor);
}

void CheckObstacle::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other->gameObject()->tag() == "Obstacle") other->enabled(false);
}

void Detecter::OnTriggerEnter2D(engine::Collider2D* other) {
    const std::string& tag = other->gameObject()->tag();
    if (tag == "Obstacle" || tag == "Item" || tag == "Weapon") engine::Object::Destroy(other->gameObject());
}

} // namespace JetPack
