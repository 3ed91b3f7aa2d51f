#pragma once
#include "engine/render/DrawnParts.h"
#include "engine/render/Rasterizer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class FrameBuffer;

// What one pass over the scenes draws, in order, as a recording pass notes it: the parts
// (DrawnPart) that tell frames apart, and each step with what it needs to draw again, so
// that a frame's changed areas are drawn from the list, each step only where it reaches
// one, without going over the scenes again.
//
// What one source (a canvas, a particle system) drew may be kept as a section, with a key
// of everything it was drawn from: the next pass takes the section whole from this list
// while the key stands (Take), instead of drawing the source again.
class DrawList {
public:
    enum class Kind : std::uint8_t { Fill, ClearDepth, ClearMask, Draw, Cover, Glyph, DepthTested };

    // One step: its kind, its draw number (FrameBuffer::NextDraw; none for the clears), the
    // pixels it may change and what it is given.
    struct Step {
        Kind kind = Kind::Fill;
        uint32_t draw = 0;
        ClipArea reach{0, 0, 0, 0};
        ClipArea clip;
        uint32_t first = 0;
        uint32_t count = 0;
        SampledImage image;
        const GlyphBitmap* glyph = nullptr;
        int32_t left = 0;
        int32_t top = 0;
        Color color;
        Color32 fill;
        std::vector<std::uint8_t>* mask = nullptr;
        bool perspective = false;
    };

    void Clear();
    // A step of the kind reaching those pixels; the caller fills in what it is given.
    Step& Add(Kind kind, const ClipArea& reach);
    // The same with the triangles it draws, kept in the list.
    Step& Add(Kind kind, const ClipArea& reach, std::span<const RenderVertex> triangles);

    std::vector<DrawnPart>& parts() { return parts_; }
    const std::vector<DrawnPart>& parts() const { return parts_; }
    const std::vector<Step>& steps() const { return steps_; }
    std::span<const RenderVertex> Triangles(const Step& step) const {
        return std::span<const RenderVertex>(vertices_).subspan(step.first, step.count);
    }

    // Opens the section of the source drawn from the key, at the frame's next draw; Close ends
    // it after the source's draws.
    void Open(const void* source, uint64_t key, const FrameBuffer& frame);
    void Close(const FrameBuffer& frame);
    // Adds the section that `earlier` holds of the source for the same key, its draws numbered
    // on from the frame's next one, and moves the frame past them; false when it holds none.
    bool Take(const DrawList& earlier, const void* source, uint64_t key, FrameBuffer& frame);

    // Draws the steps [first, last) that reach the frame's limit, each as it was given, in order.
    void Replay(FrameBuffer& frame, std::size_t first = 0, std::size_t last = SIZE_MAX) const;
    // The number of the step that noted the part numbered `part` (the number of steps for
    // one past the last part): every step notes one part but the clears of depths and masks.
    std::size_t StepOfPart(std::size_t part) const;
    // Whether a step from `first` on that reaches the area reads or writes a mask, or tests
    // depths: what it draws then depends on the steps before it, not on the pixels alone.
    bool UsesMaskOrDepth(std::size_t first, const ClipArea& area) const;

private:
    struct Section {
        const void* source = nullptr;
        uint64_t key = 0;
        uint32_t draw = 0, draws = 0;
        std::size_t part = 0, parts = 0;
        std::size_t step = 0, steps = 0;
        std::size_t vertex = 0, vertices = 0;
    };

    std::vector<Section> sections_;
    std::vector<DrawnPart> parts_;
    std::vector<Step> steps_;
    std::vector<RenderVertex> vertices_;
};

} // namespace engine
