#include "engine/render/Occlusion.h"

#include <algorithm>

namespace engine {
namespace {

// Smaller rectangles save less than splitting runs around them costs.
constexpr int64_t kLeastPixels = 256;
// At most this many rectangles are kept for one draw, and at most kMostLater (the largest)
// are looked through for each draw, so that a frame of many draws costs no more than a few.
constexpr uint32_t kMostAbove = 16;
constexpr std::size_t kMostLater = 32;

int64_t Pixels(const ClipArea& a) { return int64_t{a.x1 - a.x0} * (a.y1 - a.y0); }

} // namespace

void Occlusion::Build(std::span<const DrawnPart> parts) {
    Clear();
    uint32_t draws = 0;
    for (const DrawnPart& part : parts) draws = std::max(draws, part.draw + 1);
    byDraw_.assign(draws, {});
    // The opaque rectangles of the parts after the one looked at, none inside another.
    std::vector<ClipArea> later;
    for (std::size_t i = parts.size(); i-- > 0;) {
        const DrawnPart& part = parts[i];
        Range range{static_cast<uint32_t>(rectangles_.size()), 0};
        for (const ClipArea& cover : later) {
            if (range.count == kMostAbove) break;
            if (!cover.Overlaps(part.area)) continue;
            rectangles_.push_back(cover);
            ++range.count;
        }
        byDraw_[part.draw] = range;
        const ClipArea& cover = part.cover;
        if (cover.Empty() || Pixels(cover) < kLeastPixels ||
            std::any_of(later.begin(), later.end(), [&](const ClipArea& c) { return c.Holds(cover); }))
            continue;
        std::erase_if(later, [&](const ClipArea& c) { return cover.Holds(c); });
        later.push_back({cover.x0, cover.y0, cover.x1, cover.y1});
        if (later.size() > kMostLater)
            later.erase(std::min_element(later.begin(), later.end(),
                                         [](const ClipArea& a, const ClipArea& b) { return Pixels(a) < Pixels(b); }));
    }
}

void Occlusion::Clear() {
    byDraw_.clear();
    rectangles_.clear();
}

std::span<const ClipArea> Occlusion::Above(uint32_t draw) const {
    if (draw >= byDraw_.size()) return {};
    const Range range = byDraw_[draw];
    return std::span<const ClipArea>(rectangles_).subspan(range.first, range.count);
}

bool HiddenWhole(std::span<const ClipArea> over, const ClipArea& area) {
    return std::any_of(over.begin(), over.end(), [&](const ClipArea& c) { return c.Holds(area); });
}

} // namespace engine
