/*
 * Each frame turns the object part of the way towards a target, if one is set.
 */
#include "activities/tracing/hideandseek/PointerArrow.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace HideAndSeek {

void PointerArrow::Update() {
    if (!target) return;
    engine::Quaternion from = transform()->rotation();
    from.x = 0.0f;
    const engine::Quaternion towards = engine::Quaternion::LookRotation(target->position() - transform()->position());
    // At speed 5 and a frame of 0.02 s the factor is 0.1, a tenth of the remaining turn.
    transform()->rotation(engine::Quaternion::Slerp(from, towards, rotationSpeed * engine::Time::deltaTime()));
}

} // namespace HideAndSeek
