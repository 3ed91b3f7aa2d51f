/*
 * Keeps a frame's colours and depths, and either changes them at once or, while a list is
 * recording, notes the work there as steps to be drawn later. Fills, depth clears and mask clears
 * are first cut to the frame and its limit and stop when nothing is left. A fill also takes a draw
 * number, by which it finds the areas that later draws hide.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/render/FillPixels.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

namespace engine {

// Negative sizes count as 0, which leaves both buffers empty. Each depth is written here, so the
// flag can start unset; the limit stays as it was.
void FrameBuffer::Resize(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    pixels_.assign(count, Color32(0, 0, 0, 255));
    depth_.assign(count, std::numeric_limits<float>::infinity());
    depthUsed_ = false;
}

void FrameBuffer::Clear(Color32 color) { FillPixels(pixels_.data(), pixels_.data() + pixels_.size(), color); }

void FrameBuffer::Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Color32 color) {
    // Taken before the early return, so that an empty fill counts too and the draws after it keep
    // their numbers.
    const uint32_t draw = NextDraw();
    const ClipArea area = Drawable({x0, y0, x1, y1});
    if (area.Empty()) return;
    if (recording_) {
        const ClipArea cover = color.a == 255 ? area : ClipArea{0, 0, 0, 0};
        recording_->parts().push_back({area, PartKey().Of('F').Of(color).value(), cover, draw});
        DrawList::Step& step = recording_->Add(DrawList::Kind::Fill, area);
        step.draw = draw;
        step.fill = color;
        return;
    }
    const std::span<const ClipArea> hidden = Hidden(draw);
    for (int32_t y = area.y0; y < area.y1; ++y)
        EachVisibleRun(hidden, y, area.x0, area.x1,
                       [&](int32_t from, int32_t to) { FillPixels(&At(from, y), &At(from, y) + (to - from), color); });
}

void FrameBuffer::ClearDepth() { ClearDepth(0, 0, width_, height_); }

void FrameBuffer::ClearDepth(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const ClipArea area = Drawable({x0, y0, x1, y1});
    if (area.Empty()) return;
    // Whether a depth was used is known only when the list is drawn.
    if (recording_) {
        recording_->Add(DrawList::Kind::ClearDepth, area);
        return;
    }
    if (!depthUsed_) return;
    x0 = area.x0, y0 = area.y0, x1 = area.x1, y1 = area.y1;
    for (int32_t y = y0; y < y1; ++y)
        std::fill(&DepthAt(x0, y), &DepthAt(x0, y) + (x1 - x0), std::numeric_limits<float>::infinity());
    // A clear of only a part, such as the left half, may leave used depths elsewhere, so the flag
    // stays set for the next clear.
    if (x0 <= 0 && y0 <= 0 && x1 >= width_ && y1 >= height_) depthUsed_ = false;
}

void FrameBuffer::ClearMask(std::vector<std::uint8_t>& mask, const ClipArea& area) {
    const ClipArea zone = Drawable(area);
    if (zone.Empty()) return;
    if (recording_) {
        DrawList::Step& step = recording_->Add(DrawList::Kind::ClearMask, {zone.x0, zone.y0, zone.x1, zone.y1});
        step.clip = area;
        // Only the mask's address is noted, so the mask must outlive the drawing of the list.
        step.mask = &mask;
        return;
    }
    // The mask's rows are as wide as the frame: at width 800, row 2 from x0 = 5 starts at 2 * 800
    // + 5 = 1605.
    const std::size_t width = static_cast<std::size_t>(width_);
    for (int32_t y = zone.y0; y < zone.y1; ++y)
        std::fill_n(mask.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width + zone.x0),
                    zone.x1 - zone.x0, 0);
}

PngBytes FrameBuffer::EncodeToPNG(PngCompression compression) const {
    return EncodePng(pixels_, width_, height_, compression);
}

bool FrameBuffer::SavePNG(const std::string& path, std::string& error, PngCompression compression) const {
    const PngBytes png = EncodeToPNG(compression);
    if (png.empty()) {
        error = "an empty frame has no picture";
        return false;
    }
    std::error_code ec;
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // One test covers opening, writing and closing, since a failed stream stays failed; closing
    // first flushes, so that a late write error counts too.
    if (!out) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

} // namespace engine
