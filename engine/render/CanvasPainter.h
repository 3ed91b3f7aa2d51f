#pragma once
#include "engine/render/Rasterizer.h"
#include "engine/render/ScreenProjection.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class Component;
class FrameBuffer;
class Graphic;
class Mask;
class Text;
class Transform;

// Draws a sorting canvas's graphics in its drawing order: images, raw images, texts
// and UI lines, in their colour times their canvas renderer's and the alpha of the
// canvas groups above them, clipped by the rectangle masks (RectMask2D) and the
// stencil masks (Mask: the shape of its graphic where it has alpha) above them.
class CanvasPainter {
public:
    explicit CanvasPainter(FrameBuffer& target) : target_(target), rasterizer_(target) {}

    // Through the projection of the canvas's render mode (see ProjectionOf).
    void Paint(const Canvas& sortingCanvas, const ScreenProjection& projection);
    // How a sorting canvas reaches the screen: overlay canvases (and camera canvases
    // without a camera) in pixels, camera canvases through their camera, world-space
    // ones through theirs or the main camera; false when there is none.
    static bool ProjectionOf(const Canvas& sortingCanvas, ScreenProjection& projection);
    // The screen pixels a text's glyphs cover as Paint draws them (x1 and y1 excluded), not
    // clipped by masks or the screen; empty when it draws no glyph or reaches no screen.
    static ClipArea TextInk(const Text& text);

private:
    // A mask in force while graphics below it draw: the component and where it lets
    // pixels through.
    struct Clipper {
        const Component* source;
        ClipArea area;
    };

    // The enabled masks on one object.
    struct MasksOn {
        const Component* rect = nullptr;
        const Mask* stencil = nullptr;
    };
    // Those of the object, looked up once a canvas.
    const MasksOn& MasksOf(const Transform* t);
    // The enabled masks between the graphic and the sorting canvas, outermost first.
    void MasksAbove(const Graphic& graphic, const Transform* top, std::vector<const Component*>& out);
    // Makes the clipper stack that of `masks`, pushing (and drawing the shape of) the new ones.
    void SyncClippers(const std::vector<const Component*>& masks, const ScreenProjection& projection);
    ClipArea Current() const;
    // The graphic's triangles and picture in its own space; false for one that draws nothing.
    static bool Geometry(const Graphic& graphic, Color color, std::vector<RenderVertex>& triangles,
                         SampledImage& image);
    void DrawText(const Text& text, Color color, const ScreenProjection& projection, const ClipArea& clip);
    // Calls draw(glyph, bitmap, left, top) for each glyph of the text that has pixels, at
    // the screen pixel of its bitmap's top-left corner.
    template <typename Draw>
    static void EachGlyph(const Text& text, const ScreenProjection& projection, Draw&& draw);

    FrameBuffer& target_;
    Rasterizer rasterizer_;
    std::vector<Clipper> clippers_;
    std::unordered_map<const Transform*, MasksOn> masksOn_;
    // Stencil buffers by depth of the clipper stack, kept between canvases and frames.
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> stencils_;
};

// The drawn colour of a graphic: its colour times its canvas renderer's, with the
// alpha of the canvas groups above it.
Color DrawnColor(const Graphic& graphic);

} // namespace engine
