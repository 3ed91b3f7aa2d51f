#include "engine/render/DrawList.h"

#include "engine/render/FrameBuffer.h"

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

void DrawList::Replay(FrameBuffer& frame) const {
    Rasterizer rasterizer(frame);
    const ClipArea limit = frame.Drawable({});
    for (const Step& step : steps_) {
        const ClipArea& r = step.reach;
        if (r.x1 <= limit.x0 || r.x0 >= limit.x1 || r.y1 <= limit.y0 || r.y0 >= limit.y1) continue;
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
