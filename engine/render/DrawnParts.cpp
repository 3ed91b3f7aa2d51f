#include "engine/render/DrawnParts.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// More areas than this are drawn as the one rectangle around them.
constexpr std::size_t kMostAreas = 8;

// A part's key and area in one number.
uint64_t Identity(const DrawnPart& part) {
    return PartKey().Of(part.key).Of(part.area.x0).Of(part.area.y0).Of(part.area.x1).Of(part.area.y1).value();
}

ClipArea Around(const ClipArea& a, const ClipArea& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The identities of the parts that the other side holds as well (as many times as both
// hold one), in order; `left` gets the areas of the others.
std::vector<uint64_t> Kept(std::span<const DrawnPart> parts, std::span<const DrawnPart> other,
                           std::vector<ClipArea>& left) {
    std::unordered_map<uint64_t, int> there;
    for (const DrawnPart& part : other) ++there[Identity(part)];
    std::vector<uint64_t> kept;
    for (const DrawnPart& part : parts) {
        const uint64_t id = Identity(part);
        if (int& count = there[id]; count > 0) {
            --count;
            kept.push_back(id);
        } else {
            left.push_back(part.area);
        }
    }
    return kept;
}

} // namespace

std::size_t SameLeadingParts(std::span<const DrawnPart> before, std::span<const DrawnPart> now) {
    std::size_t same = 0;
    while (same < before.size() && same < now.size() && Identity(before[same]) == Identity(now[same])) ++same;
    return same;
}

std::vector<ClipArea> ChangedAreas(std::span<const DrawnPart> before, std::span<const DrawnPart> now,
                                   const ClipArea& whole) {
    // Where the changed parts were, then where they are.
    std::vector<ClipArea> changed;
    const std::vector<uint64_t> stayed = Kept(before, now, changed);
    if (stayed != Kept(now, before, changed)) return {whole};
    std::vector<ClipArea> areas;
    for (const ClipArea& area : changed) {
        const ClipArea inside = whole.Intersect(area.x0, area.y0, area.x1, area.y1);
        if (!inside.Empty()) areas.push_back({inside.x0, inside.y0, inside.x1, inside.y1});
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !joined; ++j)
                if (areas[i].Overlaps(areas[j])) {
                    areas[i] = Around(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    if (areas.size() > kMostAreas) {
        ClipArea around = areas.front();
        for (const ClipArea& area : areas) around = Around(around, area);
        return {around};
    }
    return areas;
}

} // namespace engine
