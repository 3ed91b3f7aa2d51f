#include "foundation/ui/SpriteSlice.h"

#include "engine/graphics/Texture2D.h"

#include <algorithm>

std::vector<std::shared_ptr<engine::Sprite>> SpriteSlice::Slice(const engine::Sprite& sprite, int32_t column,
                                                                 int32_t row, int32_t space, int32_t offsetX,
                                                                 int32_t offsetY) {
    column = std::max(column, 1);
    row = std::max(row, 1);
    const std::shared_ptr<engine::Texture2D>& texture = sprite.texture();
    const int32_t width = texture->width();
    const int32_t fw = width / column;
    const int32_t fh = texture->height() / row;
    int32_t x = offsetX;
    int32_t y = texture->height() - offsetY - fh;
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    for (int32_t i = 0; i < column * row; ++i) {
        frames.push_back(engine::Sprite::Create(
            texture, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(fw), static_cast<float>(fh)},
            {0.5f, 0.5f}, 100.0f));
        x += fw + space;
        // A row ends when the next frame would not fit; with a space above 0
        // that can be one frame early, and the frames go on in the next row.
        const int32_t rowEnd = width - offsetX;
        if (!(x < rowEnd && rowEnd >= x + fw + space)) {
            x = offsetX;
            y -= fh + space;
        }
    }
    return frames;
}
