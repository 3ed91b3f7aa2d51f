#include "engine/render/PictureRuns.h"

#include "engine/render/DrawnParts.h"

namespace engine {
namespace {

// Runs are looked through this often (in frames), and those met in none of them let go.
constexpr uint32_t kSweepFrames = 8;
// At most this many pixels are kept (four frames of 1920 × 1080); past it a run is drawn
// for the moment only.
constexpr std::size_t kMostKept = 4 * 1920 * 1080;

} // namespace

std::size_t PictureRuns::KeyHash::operator()(const Key& key) const {
    static_assert(sizeof(Key) == 8 * sizeof(uint64_t));
    return PartKey().Add(&key, sizeof key).value();
}

std::span<const Color32> PictureRuns::Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    const Key key{reinterpret_cast<uintptr_t>(image.texels),
                  image.version,
                  walk.x,
                  walk.y,
                  walk.dx,
                  walk.dy,
                  uint64_t{static_cast<uint32_t>(image.width)} << 32 | static_cast<uint32_t>(image.height),
                  uint64_t{static_cast<uint32_t>(pixels)} << 1 | (image.repeat ? 1u : 0u)};
    static const FixedTint white = *FixedTint::Of(Color::white());
    if (auto found = runs_.find(key); found != runs_.end()) {
        found->second.met = true;
        return found->second.pixels;
    }
    const std::size_t n = static_cast<std::size_t>(pixels);
    std::vector<Color32>* out = &scratch_;
    if (kept_ + n <= kMostKept) {
        Run& run = runs_[key];
        run.met = true;
        kept_ += n;
        out = &run.pixels;
    }
    out->resize(n);
    DrawTexturedSpan(out->data(), nullptr, 0, pixels, image, walk, white);
    return *out;
}

void PictureRuns::EndFrame() {
    if (++frames_ % kSweepFrames != 0) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (!it->second.met) {
            kept_ -= it->second.pixels.size();
            it = runs_.erase(it);
        } else {
            it->second.met = false;
            ++it;
        }
    }
}

} // namespace engine
