#pragma once
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class FrameBuffer;

// The pixels that a frame's first draws make, up to the first one that changed since the
// last frame, kept from frame to frame while those draws stay as they were: an area that
// only later draws changed (a card moved over a still background) is drawn by copying the
// kept pixels there (but where a later draw paints an opaque rectangle) and drawing the
// later steps over them, not the whole list.
//
// The kept pixels of an area are made the first time it is drawn so: the first draws alone
// (hidden by none of the later ones), then copied aside. An area where a later step reads
// or writes a mask or tests depths is drawn from the whole list, since that step depends
// on the steps before it and not on the pixels alone.
class KeptLayer {
public:
    // Draws the list into each area of the frame, given how many of the list's first parts
    // are as they were the frame before (SameLeadingParts) and the occlusion of all of its
    // parts, which the frame uses while the list's steps are drawn.
    void Draw(FrameBuffer& frame, const DrawList& list, std::size_t sameParts, std::span<const ClipArea> areas,
              const Occlusion& occlusion);
    // The areas drawn from the kept pixels in the last Draw.
    const std::vector<ClipArea>& fromKept() const { return fromKept_; }

private:
    // Lets go of the kept pixels unless they are of the same first draws on a frame of this size.
    void Keep(const FrameBuffer& frame, const DrawList& list, std::size_t sameParts);
    bool Holds(const ClipArea& area) const;

    std::vector<Color32> pixels_;
    // Where pixels_ holds what the first draws make.
    std::vector<ClipArea> valid_;
    uint64_t key_ = 0;
    Occlusion under_;
    std::vector<ClipArea> fromKept_;
    // The opaque rectangles of the later draws over an area.
    std::vector<ClipArea> over_;
};

} // namespace engine
