#pragma once
#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>

namespace picturemaker {

// The sample content's picture: a solid shape (circle, square, triangle, star) on a plain
// ground with the word across it in white, in the engine's default font through FreeType.
// Empty when the font cannot be loaded.
std::optional<engine::Texture2D> WordPicture(const std::string& word, const std::string& shape, engine::Color color,
                                             int size);

} // namespace picturemaker
