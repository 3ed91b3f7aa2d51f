/*
 * Moves the object towards the selected character frame by frame and leaves it where it is when
 * none is selected.
 */
#include "activities/tracing/hideandseek/FollowScripts.h"

#include "playroom/world/GameControllerSeam.h"

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

namespace HideAndSeek {

void FollowScripts::Update() {
    const auto& character = Zerezore3V::GameControllerSeam::selectedCharacter;
    if (!character) return;
    // A 0.02 second frame allows a step of 2 units; MoveTowards stops at the character.
    transform()->position(engine::Vector3::MoveTowards(transform()->position(), character->transform()->position(),
                                                       kSpeed * engine::Time::deltaTime()));
}

} // namespace HideAndSeek
