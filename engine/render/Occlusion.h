#pragma once
#include "engine/render/DrawnParts.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Which pixels of each draw of a frame a later draw paints over whole: from a recording
// pass's parts, for each draw the opaque rectangles of the draws after it that overlap
// what it paints. A draw may leave those pixels alone, since the later draw replaces them
// whatever they hold.
class Occlusion {
public:
    void Build(std::span<const DrawnPart> parts);
    void Clear();
    // The rectangles painted over after the draw numbered `draw` (FrameBuffer::NextDraw).
    std::span<const ClipArea> Above(uint32_t draw) const;

private:
    struct Range {
        uint32_t first = 0;
        uint32_t count = 0;
    };
    std::vector<Range> byDraw_;
    std::vector<ClipArea> rectangles_;
};

// Whether one of the rectangles holds the whole area.
bool HiddenWhole(std::span<const ClipArea> over, const ClipArea& area);

// Calls run(from, to) for each part of the row's run [from, to) at height y that none of
// the rectangles holds, from left to right.
template <typename Run>
void EachVisibleRun(std::span<const ClipArea> over, int32_t y, int32_t from, int32_t to, Run&& run) {
    while (!over.empty() && from < to) {
        const ClipArea& r = over.front();
        over = over.subspan(1);
        if (y < r.y0 || y >= r.y1 || r.x1 <= from || r.x0 >= to) continue;
        if (r.x0 > from) EachVisibleRun(over, y, from, r.x0, run);
        from = r.x1;
    }
    if (from < to) run(from, to);
}

} // namespace engine
