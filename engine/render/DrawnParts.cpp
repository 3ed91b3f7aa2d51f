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
std::vector<uint64_t> Kept(std::span<const uint64_t> ids, std::span<const DrawnPart> parts,
                           std::span<const uint64_t> other, std::vector<ClipArea>& left) {
    std::unordered_map<uint64_t, int> there;
    for (const uint64_t id : other) ++there[id];
    std::vector<uint64_t> kept;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (int& count = there[ids[i]]; count > 0) {
            --count;
            kept.push_back(ids[i]);
        } else {
            left.push_back(parts[i].area);
        }
    }
    return kept;
}

std::vector<uint64_t> Identities(std::span<const DrawnPart> parts) {
    std::vector<uint64_t> ids(parts.size());
    std::transform(parts.begin(), parts.end(), ids.begin(), Identity);
    return ids;
}

} // namespace

std::size_t SameLeadingParts(std::span<const DrawnPart> before, std::span<const DrawnPart> now) {
    std::size_t same = 0;
    while (same < before.size() && same < now.size() && Identity(before[same]) == Identity(now[same])) ++same;
    return same;
}

std::vector<ClipArea> ChangedAreas(std::span<const DrawnPart> before, std::span<const DrawnPart> now,
                                   const ClipArea& whole) {
    // The parts at the lists' starts and ends that stay one for one (a frame where one thing
    // changed leaves all others so) stay as they are; those between are matched by identity,
    // unless one of them has the identity of one at the ends, when all are.
    const std::vector<uint64_t> was = Identities(before), is = Identities(now);
    const std::size_t shorter = std::min(was.size(), is.size());
    std::size_t first = 0, last = 0;
    while (first < shorter && was[first] == is[first]) ++first;
    while (last < shorter - first && was[was.size() - 1 - last] == is[is.size() - 1 - last]) ++last;
    std::vector<uint64_t> between(was.begin() + static_cast<std::ptrdiff_t>(first),
                                  was.end() - static_cast<std::ptrdiff_t>(last));
    between.insert(between.end(), is.begin() + static_cast<std::ptrdiff_t>(first),
                   is.end() - static_cast<std::ptrdiff_t>(last));
    std::sort(between.begin(), between.end());
    auto inBetween = [&](uint64_t id) { return std::binary_search(between.begin(), between.end(), id); };
    if (std::any_of(was.begin(), was.begin() + static_cast<std::ptrdiff_t>(first), inBetween) ||
        std::any_of(was.end() - static_cast<std::ptrdiff_t>(last), was.end(), inBetween))
        first = last = 0;
    // Where the changed parts were, then where they are.
    std::vector<ClipArea> changed;
    auto middle = [&](const auto& list) { return std::span(list).subspan(first, list.size() - first - last); };
    const std::vector<uint64_t> stayed = Kept(middle(was), middle(before), middle(is), changed);
    if (stayed != Kept(middle(is), middle(now), middle(was), changed)) return {whole};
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
