#include "engine/render/DrawList.h"

#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    parts_.clear();
    steps_.clear();
    vertices_.clear();
}

DrawList::Step& DrawList::Add(Kind kind, const ClipArea& reach) {
    Step& step = steps_.emplace_back();
    step.kind = kind;
    step.reach = reach;
    return step;
}

DrawList::Step& DrawList::Add(Kind kind, const ClipArea& reach, std::span<const RenderVertex> triangles) {
    Step& step = Add(kind, reach);
    step.first = static_cast<uint32_t>(vertices_.size());
    step.count = static_cast<uint32_t>(triangles.size());
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    return step;
}

std::size_t DrawList::StepOfPart(std::size_t part) const {
    std::size_t parts = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Kind kind = steps_[i].kind;
        if (kind == Kind::ClearDepth || kind == Kind::ClearMask) continue;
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
    for (std::size_t i = first; i < std::min(last, steps_.size()); ++i) {
        const Step& step = steps_[i];
        const ClipArea& r = step.reach;
        if (!r.Overlaps(limit)) continue;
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
