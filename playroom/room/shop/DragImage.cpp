/*
 * Moves and toggles the dragged food's picture by changing its transform, sprite, touch handling
 * and alpha while its game object stays active; a missing picture makes both calls do nothing.
 */
#include "playroom/room/shop/DragImage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace DragImage {

void Follow(engine::Image* image, const engine::Canvas* canvas, engine::Vector2 screenPoint) {
    if (!image || !canvas) return;
    auto* area = static_cast<engine::RectTransform*>(canvas->transform());
    engine::Vector2 local;
    // When the point cannot be mapped, the picture stays where it was.
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, canvas->worldCamera(),
                                                                         local))
        static_cast<engine::RectTransform*>(image->transform())->localPosition({local.x, local.y, 0.0f});
}

void Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, bool shown) {
    if (!image) return;
    // Without a new sprite the previous one stays, and hiding leaves it set.
    if (shown && sprite) image->sprite(sprite);
    image->raycastTarget(shown);
    engine::Color colour = image->color();
    colour.a = shown ? 1.0f : 0.0f;
    image->color(colour);
}

} // namespace DragImage
