#pragma once
#include "engine/render/DrawnParts.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ScreenProjection.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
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
    // Those of the object. They and the canvas groups below are looked up again only once
    // the object tree or a setting changed (ChangeStamp), since components switched on or
    // off, added or destroyed move the one and mask and group switches the other.
    const MasksOn& MasksOf(const Transform* t);
    // The enabled canvas groups whose alphas a graphic on the object takes, in the order they
    // multiply: its own, then its parent's, up to one that ignores the groups above it.
    const std::vector<const CanvasGroup*>& GroupsOf(const Transform* t);
    // The kinds of graphic the painter draws differently, found once a graphic while the
    // object tree stands (a graphic destroyed and another made at its address move it).
    enum class Kind : std::uint8_t { Picture, Raw, Line, Text, Other };
    Kind KindOf(const Graphic& graphic);
    // Lets go of the masks, groups and kinds found when the tree or a setting changed.
    void SyncTree();
    // DrawnColor, with the groups found once.
    Color ColorOf(const Graphic& graphic);
    // The enabled masks between the graphic and the sorting canvas, outermost first.
    void MasksAbove(const Graphic& graphic, const Transform* top, std::vector<const Component*>& out);
    // Makes the clipper stack that of `masks`, pushing (and drawing the shape of) the new ones.
    void SyncClippers(const std::vector<const Component*>& masks, const ScreenProjection& projection);
    ClipArea Current() const;
    // The graphic's triangles and picture in its own space; false for one that draws nothing.
    static bool Geometry(const Graphic& graphic, Color color, std::vector<RenderVertex>& triangles,
                         SampledImage& image);
    // A graphic's triangles on the screen and its picture as a paint made them, with a key
    // of everything they were made from: the local placements from it up to the root, its
    // rectangle, its drawn colour, what its kind of graphic draws (LooksKey) and the
    // projection.
    struct Made {
        // A key of the change stamps it was made at (see MadeOf), and of what it was made from.
        uint64_t stamps = 0;
        uint64_t inputs = 0;
        uint64_t paint = 0;
        bool drawn = false;
        std::vector<RenderVertex> triangles;
        SampledImage image;
        uint64_t trianglesKey = 0;
    };
    // Those of the graphic: kept from an earlier paint while their key stays, else made
    // again, so that a paint where few graphics changed makes and hashes only theirs.
    const Made& MadeOf(const Graphic& graphic, Kind kind, Color color, const ScreenProjection& projection,
                       uint64_t projectionKey);
    // A key of the local placements from the transform up to the root, each transform's
    // found once a paint.
    uint64_t PlacementKey(const Transform* t);
    // The latest change stamp (Transform::changedHere) of the transform and those above it,
    // each transform's found once a paint: a change to any of them moves it past all before.
    uint64_t ChangedAlong(const Transform* t);
    // A value of each transform from the root down to t, link(value above, transform), each
    // transform's kept in `known` (for a paint).
    template <typename Link>
    uint64_t AlongChain(const Transform* t, std::unordered_map<const Transform*, uint64_t>& known, Link&& link);
    // Adds to the key what the graphic's triangles and picture are made from besides its
    // placement, rectangle and colour; false for a kind that Geometry does not draw.
    static bool LooksKey(const Graphic& graphic, Kind kind, PartKey& key);
    void DrawText(const Text& text, Color color, const ScreenProjection& projection, const ClipArea& clip);
    // Calls draw(glyph, bitmap, left, top) for each glyph of the text that has pixels, at
    // the screen pixel of its bitmap's top-left corner.
    template <typename Draw>
    static void EachGlyph(const Text& text, const ScreenProjection& projection, Draw&& draw);

    FrameBuffer& target_;
    Rasterizer rasterizer_;
    std::vector<Clipper> clippers_;
    std::unordered_map<const Transform*, MasksOn> masksOn_;
    std::unordered_map<const Transform*, std::vector<const CanvasGroup*>> groups_;
    std::unordered_map<const Graphic*, Kind> kinds_;
    uint64_t treeStamp_ = 0;
    uint64_t settingsStamp_ = 0;
    // Stencil buffers by depth of the clipper stack, kept between canvases and frames.
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> stencils_;
    std::unordered_map<const Graphic*, Made> made_;
    const Made none_;
    std::unordered_map<const Transform*, uint64_t> placementKeys_;
    std::unordered_map<const Transform*, uint64_t> changedAlong_;
    std::vector<const Transform*> chain_;
    // Paints so far; what a graphic was made into is let go once it has not been drawn for
    // kForgetAfter of them.
    uint64_t paints_ = 0;
};

// The drawn colour of a graphic: its colour times its canvas renderer's, with the
// alpha of the canvas groups above it.
Color DrawnColor(const Graphic& graphic);

} // namespace engine
