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
// A scenery strip: a row of outlined round hills of the colour rising from its bottom into a
// clear sky; its two ends meet when strips are laid side by side.
engine::Texture2D Hills(engine::Color color, int width, int height);
// A running track filling the picture: the colour under a lighter edge along its top, with
// darker dashes along its middle; its two ends meet when tracks are laid side by side.
engine::Texture2D Track(engine::Color color, int width, int height);

} // namespace picturemaker
