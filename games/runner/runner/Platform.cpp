/*
 * Puts one theme sprite on each renderer listed in targets, passing over references that are
 * empty.
 */
#include "games/runner/runner/Platform.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"

namespace RunningGameV1 {

void Platform::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    for (engine::Ref<engine::SpriteRenderer>& target : targets)
        if (target) target->sprite(sprite);
}

} // namespace RunningGameV1
