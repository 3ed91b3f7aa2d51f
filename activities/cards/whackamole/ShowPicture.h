#pragma once
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>

namespace WhackAMole {

// A loaded picture on the image; a picture that did not come shows none.
inline void ShowPicture(engine::Image* image, std::shared_ptr<engine::Sprite> picture) {
    if (!image) return;
    image->enabled(picture != nullptr);
    image->sprite(std::move(picture));
}

} // namespace WhackAMole
