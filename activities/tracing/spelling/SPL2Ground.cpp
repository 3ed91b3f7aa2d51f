/*
 * Gives the sprite shape its fill texture at start, creating a shape object first if none is set.
 */
#include "activities/tracing/spelling/SPL2Ground.h"

#include "engine/graphics/SpriteShapeController.h"
#include "engine/graphics/Texture2D.h"

void SPL2Ground::Start() {
    if (!shape || !spriteFill) return;
    if (!shape->spriteShape()) shape->spriteShape(std::make_shared<engine::SpriteShape>());
    shape->spriteShape()->fillTexture(spriteFill->texture());
}
