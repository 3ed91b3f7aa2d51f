#pragma once
#include "engine/graphics/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

// Cuts a sprite sheet into its frames.
struct SpriteSlice {
    // column x row frames of the sheet's texture, row by row from the top-left
    // one; counts below 2 count as 1. Frames are texture width / column by
    // texture height / row whole pixels, `space` apart, starting `offsetX` in
    // from the left and `offsetY` down from the top.
    static std::vector<std::shared_ptr<engine::Sprite>> Slice(const engine::Sprite& sprite, int32_t column,
                                                              int32_t row, int32_t space, int32_t offsetX,
                                                              int32_t offsetY);
};
