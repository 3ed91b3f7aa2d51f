#include "engine/render/KeptLayer.h"

#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace engine {
namespace {

// At most this many areas of kept pixels are known; the oldest is forgotten past it.
constexpr std::size_t kMostValid = 16;

// Copies the rectangle's rows from one buffer of the frame's width to the other, but for the
// pixels that one of `over` holds.
void CopyArea(const Color32* from, Color32* to, int32_t width, const ClipArea& area,
              std::span<const ClipArea> over = {}) {
    for (int32_t y = area.y0; y < area.y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        EachVisibleRun(over, y, area.x0, area.x1,
                       [&](int32_t x0, int32_t x1) { std::copy(from + row + x0, from + row + x1, to + row + x0); });
    }
}

} // namespace

void KeptLayer::Draw(FrameBuffer& frame, const DrawList& list, std::size_t sameParts, std::span<const ClipArea> areas,
                     const Occlusion& occlusion) {
    fromKept_.clear();
    // A frame where nothing changed keeps what is kept: its first draws are all of them.
    if (areas.empty()) return;
    const std::size_t split = list.StepOfPart(sameParts);
    if (sameParts > 0) Keep(frame, list, sameParts);
    for (const ClipArea& area : areas) {
        frame.Limit(area);
        if (sameParts == 0 || list.UsesMaskOrDepth(split, area)) {
            list.Replay(frame);
            continue;
        }
        if (Holds(area)) {
            // The later draws paint over their opaque rectangles whatever lies below.
            over_.clear();
            for (const DrawnPart& part : std::span<const DrawnPart>(list.parts()).subspan(sameParts))
                if (part.cover.Overlaps(area)) over_.push_back(part.cover);
            CopyArea(pixels_.data(), frame.pixels().data(), frame.width(), area, over_);
            fromKept_.push_back(area);
        } else {
            // The first draws alone: none of the later ones hides a pixel of theirs.
            frame.Occlude(&under_);
            list.Replay(frame, 0, split);
            frame.Occlude(&occlusion);
            CopyArea(frame.pixels().data(), pixels_.data(), frame.width(), area);
            if (valid_.size() == kMostValid) valid_.erase(valid_.begin());
            valid_.push_back(area);
        }
        list.Replay(frame, split);
    }
    frame.Limit({});
}

void KeptLayer::Keep(const FrameBuffer& frame, const DrawList& list, std::size_t sameParts) {
    const std::span<const DrawnPart> first = std::span<const DrawnPart>(list.parts()).first(sameParts);
    PartKey key;
    key.Of(frame.width()).Of(frame.height()).Of(sameParts);
    for (const DrawnPart& part : first) key.Of(part.key).Of(part.area).Of(part.draw);
    if (key.value() == key_ && pixels_.size() == frame.pixels().size()) return;
    key_ = key.value();
    pixels_.resize(frame.pixels().size());
    valid_.clear();
    under_.Build(first);
}

bool KeptLayer::Holds(const ClipArea& area) const { return HiddenWhole(valid_, area); }

} // namespace engine
