#include "engine/render/PictureRuns.h"

#include "engine/render/DrawnParts.h"
#include "engine/render/TintedBlend.h"

#include <algorithm>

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
    Run* run = last_ && last_->next && last_->nextSweep == sweeps_ && *last_->next->key == key ? last_->next : nullptr;
    if (!run) {
        if (auto it = runs_.find(key); it != runs_.end()) run = &it->second;
    }
    found = run != nullptr;
    if (!run && kept_ + size <= kMostKept) {
        auto [it, added] = runs_.try_emplace(key);
        run = &it->second;
        run->key = &it->first;
        run->slot = slots_.size();
        slots_.push_back(run);
        met_.push_back(0);
        kept_ += size;
    }
    if (last_) {
        last_->next = run;
        last_->nextSweep = sweeps_;
    }
    last_ = run;
    if (run) Met(*run);
    return run;
}

void PaintedRun::Draw(Color32* row, int32_t first, int32_t last) const {
    static const FixedTint white = *FixedTint::Of(Color::white());
    for (const Piece& piece : pieces) {
        const int32_t from = std::max(piece.from, first), to = std::min(piece.to, last);
        if (from >= to || piece.effect == Effect::Keep) continue;
        if (piece.effect == Effect::Replace) std::copy(pixels.begin() + from, pixels.begin() + to, row + from);
        else BlendTintedRun(row + from, nullptr, samples.data() + piece.sample + (from - piece.from), to - from, white);
    }
}

PaintedRun PictureRuns::Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    const Run* run = Painted(image, walk, pixels);
    return Painting(run ? *run : scratch_);
}

PaintedRun PictureRuns::Of(const SampledImage& image, DrawnRow& row) {
    if (row.run && row.sweep == sweeps_) {
        Met(*row.run);
        return Painting(*row.run);
    }
    row.run = Painted(image, row.walk, row.to - row.from);
    row.sweep = sweeps_;
    return Painting(row.run ? *row.run : scratch_);
}

void PictureRuns::Prefetch(const DrawnRow& row) const {
    if (!row.run || row.sweep != sweeps_) return;
    const Run& run = *row.run;
    __builtin_prefetch(&run);
    __builtin_prefetch(run.pieces.data());
    __builtin_prefetch(run.pixels.data());
    __builtin_prefetch(&met_[run.slot], 1);
}

PictureRuns::Run* PictureRuns::Painted(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    const std::size_t n = static_cast<std::size_t>(pixels);
    bool found = false;
    Run* run = Find(KeyOf(image, walk, pixels, false), n, found);
    Run& out = run ? *run : scratch_;
    if (!found) {
        scratchSamples_.resize(n);
        SampleTexturedSpan(scratchSamples_.data(), pixels, image, walk);
        out.pixels.resize(n);
        out.pieces.clear();
        out.samples.clear();
        // A clear colour leaves its pixel alone and an opaque one replaces it, rounded to its
        // bytes, as BlendTinted does in white; the others are blended when drawn.
        constexpr uint32_t kFull = 255u << 16;
        for (int32_t k = 0; k < pixels; ++k) {
            const WideColour c = scratchSamples_[static_cast<std::size_t>(k)];
            const PaintedRun::Effect effect = c[3] == 0       ? PaintedRun::Effect::Keep
                                              : c[3] >= kFull ? PaintedRun::Effect::Replace
                                                              : PaintedRun::Effect::Blend;
            if (out.pieces.empty() || out.pieces.back().effect != effect)
                out.pieces.push_back({k, k, effect, static_cast<int32_t>(out.samples.size())});
            ++out.pieces.back().to;
            if (effect == PaintedRun::Effect::Blend) out.samples.push_back(c);
            const WideColour rounded = (c + 32768) >> 16;
            out.pixels[static_cast<std::size_t>(k)] =
                Color32(static_cast<std::uint8_t>(rounded[0]), static_cast<std::uint8_t>(rounded[1]),
                        static_cast<std::uint8_t>(rounded[2]), static_cast<std::uint8_t>(rounded[3]));
        }
        if (run) kept_ += out.samples.size() * (sizeof(WideColour) / sizeof(Color32));
    }
    return run;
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

std::vector<PictureRuns::DrawnRow>* PictureRuns::RowsOf(uint64_t draw) {
    const auto found = rows_.find(draw);
    if (found == rows_.end()) return nullptr;
    found->second.met = true;
    return &found->second.rows;
}

void PictureRuns::KeepRows(uint64_t draw, std::vector<DrawnRow> rows) { rows_[draw] = {std::move(rows), true}; }

void PictureRuns::EndFrame() {
    if (++frames_ % kSweepFrames != 0) return;
    std::erase_if(rows_, [](const auto& entry) { return !entry.second.met; });
    for (auto& entry : rows_) entry.second.met = false;
    last_ = nullptr;
    bool letGo = false;
    for (std::size_t i = 0; i < slots_.size();) {
        if (met_[i]) {
            met_[i] = 0;
            ++i;
            continue;
        }
        // The last run takes the slot of the one let go, and is looked at next.
        const Run* gone = slots_[i];
        kept_ -= gone->pixels.size() + gone->samples.size() * (sizeof(WideColour) / sizeof(Color32));
        const Key key = *gone->key;
        slots_[i] = slots_.back();
        met_[i] = met_.back();
        slots_[i]->slot = i;
        slots_.pop_back();
        met_.pop_back();
        runs_.erase(key);
        // The runs and rows that noted the one let go as theirs look theirs up again.
        letGo = true;
    }
    if (letGo) ++sweeps_;
}

} // namespace engine
