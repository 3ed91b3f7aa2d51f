/*
 * Marks the ball as held when an object with the configured tag hits it, unless the current ball
 * already counts as a goal.
 */
#include "playroom/games/soccer/Stick.h"
#include "playroom/games/soccer/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collision.h"

namespace SoccerGame {

void Stick::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag(objTag)) return;
    const Ball* current = Ball::Current();
    if (current && current->Goal()) return;
    isStick = true;
}

} // namespace SoccerGame
