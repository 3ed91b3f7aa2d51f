/*
 * Records drawing steps in order and draws them again on demand. Each step refers to its triangles
 * by position in one shared vertex array, and sections mark the runs of parts, steps and vertices
 * that one source added between Open and Close. Take copies such a run out of another list and
 * shifts its positions and draw numbers to fit this one, while Replay runs the steps against a
 * frame buffer.
 */
#include "engine/render/DrawList.h"

#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace engine {

// All four arrays go together, since sections and steps hold positions in the others.
void DrawList::Clear() {
    sections_.clear();
    parts_.clear();
    steps_.clear();
    vertices_.clear();
}

// The reference points into a growing vector, so it is good only until the next step is added.
DrawList::Step& DrawList::Add(Kind kind, const ClipArea& reach) {
    Step& step = steps_.emplace_back();
    step.kind = kind;
    step.reach = reach;
    return step;
}

DrawList::Step& DrawList::Add(Kind kind, const ClipArea& reach, std::span<const RenderVertex> triangles) {
    Step& step = Add(kind, reach);
    // A position rather than a pointer, so it still holds when the array grows and moves.
    step.first = static_cast<uint32_t>(vertices_.size());
    step.count = static_cast<uint32_t>(triangles.size());
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    return step;
}

void DrawList::Open(const void* source, uint64_t key, const FrameBuffer& frame) {
    Section& section = sections_.emplace_back();
    section.source = source;
    section.key = key;
    section.draw = frame.DrawsSoFar();
    // These are the start positions; Close subtracts them from the sizes it finds to get the
    // counts.
    section.part = parts_.size();
    section.step = steps_.size();
    section.vertex = vertices_.size();
}

void DrawList::Close(const FrameBuffer& frame) {
    // Closes the section added last, so an Open must come first and sections cannot nest.
    Section& section = sections_.back();
    section.draws = frame.DrawsSoFar() - section.draw;
    section.parts = parts_.size() - section.part;
    section.steps = steps_.size() - section.step;
    section.vertices = vertices_.size() - section.vertex;
}

// `earlier` must be a different list, because its vertices are inserted into this one's array
// while being read.
bool DrawList::Take(const DrawList& earlier, const void* source, uint64_t key, FrameBuffer& frame) {
    // Sources mostly come in the same order frame after frame: the look starts where this
    // list stands.
    const std::size_t count = earlier.sections_.size();
    const Section* found = nullptr;
    for (std::size_t i = 0; i < count && !found; ++i) {
        // Wraps round, so each section is looked at once at most; with an empty list the loop
        // never runs and the modulo never sees zero.
        const Section& section = earlier.sections_[(sections_.size() + i) % count];
        if (section.source == source && section.key == key) found = &section;
    }
    if (!found) return false;
    Section taken = *found;
    taken.draw = frame.DrawsSoFar();
    taken.part = parts_.size();
    taken.step = steps_.size();
    taken.vertex = vertices_.size();
    // The draws keep their order, numbered on from here; the clears of depths and masks have none.
    const auto renumber = [&](uint32_t draw) { return draw - found->draw + taken.draw; };
    for (std::size_t i = 0; i < found->parts; ++i) {
        DrawnPart& part = parts_.emplace_back(earlier.parts_[found->part + i]);
        part.draw = renumber(part.draw);
    }
    for (std::size_t i = 0; i < found->steps; ++i) {
        Step& step = steps_.emplace_back(earlier.steps_[found->step + i]);
        if (step.kind != Kind::ClearDepth && step.kind != Kind::ClearMask) step.draw = renumber(step.draw);
        // With a section that began at vertex 100 and now begins at 40, a step's first vertex 130
        // becomes 70.
        if (step.count > 0) step.first = static_cast<uint32_t>(step.first - found->vertex + taken.vertex);
    }
    const auto vertices = earlier.vertices_.begin() + static_cast<std::ptrdiff_t>(found->vertex);
    vertices_.insert(vertices_.end(), vertices, vertices + static_cast<std::ptrdiff_t>(found->vertices));
    sections_.push_back(taken);
    frame.SeekDraw(taken.draw + taken.draws);
    return true;
}

std::size_t DrawList::StepOfPart(std::size_t part) const {
    std::size_t parts = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Kind kind = steps_[i].kind;
        if (kind == Kind::ClearDepth || kind == Kind::ClearMask) continue;
        // For the steps ClearDepth, Fill, Draw, part 0 gives step 1 and part 1 gives step 2.
        if (parts++ == part) return i;
    }
    return steps_.size();
}

bool DrawList::UsesMaskOrDepth(std::size_t first, const ClipArea& area) const {
    for (std::size_t i = first; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        if (!step.reach.Overlaps(area)) continue;
        if (step.kind == Kind::ClearMask || step.kind == Kind::Cover || step.kind == Kind::DepthTested ||
            step.clip.mask)
            return true;
    }
    return false;
}

void DrawList::Replay(FrameBuffer& frame, std::size_t first, std::size_t last) const {
    Rasterizer rasterizer(frame);
    const ClipArea limit = frame.Drawable({});
    // The bound is cut to the list's size, so the default `last` means through the end.
    for (std::size_t i = first; i < std::min(last, steps_.size()); ++i) {
        const Step& step = steps_[i];
        const ClipArea& r = step.reach;
        if (!r.Overlaps(limit)) continue;
        // Skipped steps take no draw numbers here, so each step sets its recorded one before
        // drawing.
        frame.SeekDraw(step.draw);
        const SampledImage* image = step.image.Valid() ? &step.image : nullptr;
        switch (step.kind) {
        case Kind::Fill: frame.Fill(r.x0, r.y0, r.x1, r.y1, step.fill); break;
        case Kind::ClearDepth: frame.ClearDepth(r.x0, r.y0, r.x1, r.y1); break;
        case Kind::ClearMask: frame.ClearMask(*step.mask, step.clip); break;
        case Kind::Draw: rasterizer.Draw(Triangles(step), image, step.clip); break;
        case Kind::Cover: rasterizer.Cover(Triangles(step), image, step.clip, *step.mask); break;
        case Kind::Glyph: rasterizer.DrawGlyph(*step.glyph, step.left, step.top, step.color, step.clip); break;
        case Kind::DepthTested: rasterizer.DrawDepthTested(Triangles(step), step.clip, step.perspective); break;
        }
    }
}

} // namespace engine
