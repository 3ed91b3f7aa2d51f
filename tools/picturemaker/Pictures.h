#pragma once
#include "engine/graphics/Texture2D.h"
#include "engine/math/Color.h"

#include <string>

// The pictures of the app's interface, drawn with smooth edges (4 × 4 samples a pixel) on a
// clear ground. Colours are the fill; outlines and shades are made darker from it.
namespace picturemaker {

// A rounded rectangle with a darker outline and a shade along its bottom: the panels, and
// with round ends the buttons (white ones are tinted by the image that shows them).
engine::Texture2D Panel(engine::Color color, int width, int height, bool roundEnds);
// A disc of the colour, outlined, with the glyph (Shapes.h) in white on it.
engine::Texture2D Icon(engine::Color color, const std::string& glyph, int size);
// A scene's ground: the colour lightening towards the top, two hills and a few clouds.
engine::Texture2D Background(engine::Color color, int width, int height);
// A friendly round face on a disc of the colour: eyes, cheeks and a smile.
engine::Texture2D Face(engine::Color color, int size);

} // namespace picturemaker
