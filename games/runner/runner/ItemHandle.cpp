/*
 * Turns a course object into one word of the run, taking over its data, name, picture and size.
 */
#include "games/runner/runner/ItemHandle.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"

void ItemHandle::Setup(const ItemInfo& item, std::shared_ptr<engine::Sprite> picture) {
    info_ = item;
    objName = item.word;
    if (const auto grow = RunningGame::ReadNumber(item.scale)) {
        engine::Transform* own = transform();
        // Growth is added to the present scale, so a second Setup grows it again: from 1, a scale
        // of 20 gives 1.2, then 1.4.
        own->localScale(own->localScale() + engine::Vector3{*grow, *grow, *grow} / 100.0f);
    }
    if (itemSprite) itemSprite->sprite(std::move(picture));
}
