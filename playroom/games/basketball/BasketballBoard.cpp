/*
 * Picks the board's next place at random within its limits and slides it there with a one-second
 * linear tween, unless the freeze skill holds it.
 */
#include "playroom/games/basketball/BasketballBoard.h"
#include "playroom/games/basketball/BasketballSkills.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace Basketball {

void BasketballBoard::RandomPosition(std::int32_t goalCount) {
    if (freezeBoard && freezeBoard->IsFreeze()) return;
    // Starting from the present position keeps each axis that is not redrawn: with 3 goals only x
    // changes, with 4 both x and z do, and the height stays.
    engine::Vector3 target = transform()->position();
    target.x = engine::Random::Range(minX, maxX);
    if (goalCount >= kDepthFrom) target.z = engine::Random::Range(minZ, maxZ);
    MovePosition(gameObject(), target);
}

void BasketballBoard::MovePosition(engine::GameObject* obj, engine::Vector3 target) {
    if (!obj) return;
    engine::Transform* at = obj->transform();
    QuorTweenEctensions::TweenTranfrom(at, Quor::Ttype::Position, EasingType::Linear, at->position(), target,
                                       kMoveSeconds, 0.0f, nullptr);
}

} // namespace Basketball
