#pragma once
#include "engine/graphics/RenderTexture.h"

#include <memory>

namespace engine {

class Graphics {
public:
    // Copies the source's pixels onto the whole target, scaled bilinearly to its
    // size, and makes the target the active one. A null target is the screen,
    // which keeps no pixels.
    static void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& target);
};

} // namespace engine
