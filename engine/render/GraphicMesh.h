#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Rasterizer.h"

#include <vector>

namespace engine {

class Image;
class RawImage;
class Sprite;
class UILineRenderer;

// The triangles of a canvas graphic in its rectangle's own space (z 0), three
// vertices a triangle, with texture coordinates into the texture it draws and the
// colour given. The canvas painter places them on the screen.
namespace GraphicMesh {

// Two triangles over `position`, sampling `uv`.
void AddQuad(std::vector<RenderVertex>& out, Rect position, Rect uv, Color color);
// The part of a unit square that a radial sweep from `centre` (in the square) covers:
// `sweep` degrees counter-clockwise from the direction `start` (degrees, 0 along +x),
// as a fan of triangles, mapped onto `position` and `uv`.
void AddRadial(std::vector<RenderVertex>& out, Vector2 centre, float start, float sweep, Rect position, Rect uv,
               Color color);

// Nine-sliced: the sprite's borders (in its pixels) at `unitsPerPixel`, shrunk in
// proportion where they do not fit; the centre only when fillCenter.
void AddSliced(std::vector<RenderVertex>& out, const Sprite& sprite, Rect rect, Rect uv, float unitsPerPixel,
               bool fillCenter, Color color);
// Repeats of `uv` at the tile size from the lower-left corner, the last ones cut.
void AddTiled(std::vector<RenderVertex>& out, Rect rect, Rect uv, Vector2 tile, Color color);
// The sprite's rectangle in its texture's coordinates (the whole texture without one).
Rect SpriteUV(const Sprite* sprite);

// The image's sprite (white without one) as its type draws it: simple, sliced by the
// sprite's borders (corners at their own size), tiled at the sprite's size, or filled
// by its fill method, amount and origin; preserveAspect fits simple and filled ones.
std::vector<RenderVertex> OfImage(const Image& image, Rect rect, Color color);
// The texture's uvRect part over the rectangle.
std::vector<RenderVertex> OfRawImage(const RawImage& image, Rect rect, Color color);
// A quad of the line's thickness along each segment of its points.
std::vector<RenderVertex> OfLine(const UILineRenderer& line, Color color);

} // namespace GraphicMesh
} // namespace engine
