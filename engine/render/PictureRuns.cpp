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

PictureRuns::Key PictureRuns::KeyOf(const SampledImage& image, const TexelWalk& walk, int32_t pixels, bool samples) {
    return {reinterpret_cast<uintptr_t>(image.texels),
            image.version,
            walk.x,
            walk.y,
            walk.dx,
            walk.dy,
            uint64_t{static_cast<uint32_t>(image.width)} << 32 | static_cast<uint32_t>(image.height),
            uint64_t{static_cast<uint32_t>(pixels)} << 2 | (samples ? 2u : 0u) | (image.repeat ? 1u : 0u)};
}

PictureRuns::Run* PictureRuns::Find(const Key& key, std::size_t size, bool& found) {
    // Frames draw their runs in the same order as the frame before, mostly: the run met after
    // the last one then is tried before the table.
    Run* run = last_ && last_->next && *last_->next->key == key ? last_->next : nullptr;
    if (!run) {
        if (auto it = runs_.find(key); it != runs_.end()) run = &it->second;
    }
    found = run != nullptr;
    if (!run && kept_ + size <= kMostKept) {
        auto [it, added] = runs_.try_emplace(key);
        run = &it->second;
        run->key = &it->first;
        kept_ += size;
    }
    if (last_) last_->next = run;
    last_ = run;
    if (run) run->met = true;
    return run;
}

std::span<const Color32> PictureRuns::Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    static const FixedTint white = *FixedTint::Of(Color::white());
    const std::size_t n = static_cast<std::size_t>(pixels);
    bool found = false;
    Run* run = Find(KeyOf(image, walk, pixels, false), n, found);
    if (found) return run->pixels;
    std::vector<Color32>& out = run ? run->pixels : scratch_;
    out.resize(n);
    DrawTexturedSpan(out.data(), nullptr, 0, pixels, image, walk, white);
    return out;
}

std::span<const WideColour> PictureRuns::SamplesOf(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    const std::size_t n = static_cast<std::size_t>(pixels);
    bool found = false;
    Run* run = Find(KeyOf(image, walk, pixels, true), n * (sizeof(WideColour) / sizeof(Color32)), found);
    if (found) return run->samples;
    std::vector<WideColour>& out = run ? run->samples : scratchSamples_;
    out.resize(n);
    SampleTexturedSpan(out.data(), pixels, image, walk);
    return out;
}

void PictureRuns::EndFrame() {
    if (++frames_ % kSweepFrames != 0) return;
    // The runs let go of may follow others: no run is known to follow any now.
    last_ = nullptr;
    for (auto it = runs_.begin(); it != runs_.end();) {
        it->second.next = nullptr;
        if (!it->second.met) {
            kept_ -= it->second.pixels.size() + it->second.samples.size() * (sizeof(WideColour) / sizeof(Color32));
            it = runs_.erase(it);
        } else {
            it->second.met = false;
            ++it;
        }
    }
}

} // namespace engine
