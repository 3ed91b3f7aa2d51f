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

// A counter's numeral (a digit, "/" or a countdown's two-letter "GO") filling the picture's height in the default font, in one
// colour on a clear ground, as one of the three layers a counter stacks: its face, its outline
// (the figure grown round) and its shadow (the outline, lower). Empty when the font cannot be loaded.
enum class NumeralLayer { Face, Outline, Shadow };
std::optional<engine::Texture2D> Numeral(const std::string& text, NumeralLayer layer, engine::Color color, int width,
                                         int height);

} // namespace picturemaker
