/*
 * Turns runs of a picture's pixels into short lists of pieces to copy, fill or blend, and keeps
 * them under a key of picture and texel walk. A request goes through Find. On a miss the run is
 * sampled and Paint sorts its colours into pieces, and on a hit the kept pieces are viewed as they
 * are. Whole draws go from SeeRows, through SeenRowsOf and KeepRows, to RowsOf. Runs and rows
 * share one budget, kept_, and EndFrame must close each frame, since its sweeps alone give room
 * back.
 */
#include "engine/render/PictureRuns.h"

#include "engine/render/DrawnParts.h"
#include "engine/render/FillPixels.h"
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
    // Padding would put stray bytes into the hash, so that equal keys could hash apart; eight
    // whole words leave none.
    static_assert(sizeof(Key) == 8 * sizeof(uint64_t));
    return PartKey().Add(&key, sizeof key).value();
}

// The address alone would not tell a picture changed in place, so the version is in the key too.
// The flags take the two low bits of the last word: 100 pixels kept as samples of a repeating
// picture give 100 * 4 + 2 + 1 = 403.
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
    // The guess fails when no run followed the last one, when a sweep has let runs go since (the
    // pointer may dangle) or when the key differs.
    if (!run) {
        if (auto it = runs_.find(key); it != runs_.end()) run = &it->second;
    }
    found = run != nullptr;
    if (!run && kept_ + size <= kMostKept) {
        // Map nodes stay put when the table grows, so the addresses held in slots_, next and the
        // drawn rows last until the run is erased.
        auto [it, added] = runs_.try_emplace(key);
        run = &it->second;
        run->key = &it->first;
        run->slot = slots_.size();
        slots_.push_back(run);
        met_.push_back(0);
        // The size asked for is counted before the run is filled; a caller that stores another
        // amount must correct kept_ itself, as Painted does.
        kept_ += size;
    }
    // A null run is linked as well, which sends the next lookup to the table.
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
        // A piece cut on its left skips as many stored colours: for from 10, at 5 and first 14,
        // drawing starts at pixel 14 with colour 9. Fill ignores this, as it holds a single
        // colour.
        const int32_t at = piece.at + (from - piece.from);
        if (piece.effect == Effect::Replace)
            std::copy(pixels.begin() + at, pixels.begin() + at + (to - from), row + from);
        else if (piece.effect == Effect::Fill)
            FillPixels(row + from, row + to, pixels[static_cast<std::size_t>(piece.at)]);
        else BlendTintedRun(row + from, nullptr, samples.data() + at, to - from, white);
    }
}

// The pixel and sample spans run on to the end of the vectors, past the line's own; only its
// pieces bound what is read. Their offsets count from the line's start. The views last until the
// next Add.
PaintedRun PaintedRows::Of(const Line& line) const {
    return {std::span<const Color32>(pixels).subspan(line.pixel),
            std::span<const PaintedRun::Piece>(pieces).subspan(line.piece, line.pieces),
            std::span<const WideColour>(samples).subspan(line.sample)};
}

// The line must be an element of `lines`, as its end is read from the element after it.
void PaintedRows::Prefetch(const Line& line) const {
    constexpr std::size_t kLine = 64;
    const Line* next = &line + 1;
    const bool last = next == lines.data() + lines.size();
    auto fetch = [](const void* from, const void* to) {
        for (const char* p = static_cast<const char*>(from); p < static_cast<const char*>(to); p += kLine)
            __builtin_prefetch(p);
    };
    fetch(pixels.data() + line.pixel, pixels.data() + (last ? pixels.size() : next->pixel));
    fetch(samples.data() + line.sample, samples.data() + (last ? samples.size() : next->sample));
}

void PaintedRows::Add(int32_t y, int32_t from, int32_t to, const PaintedRun& run) {
    // The offsets are the vectors' sizes before the run is appended, so this must come before the
    // inserts.
    lines.push_back({y, from, to, static_cast<uint32_t>(pieces.size()), static_cast<uint32_t>(run.pieces.size()),
                     static_cast<uint32_t>(pixels.size()), static_cast<uint32_t>(samples.size())});
    pieces.insert(pieces.end(), run.pieces.begin(), run.pieces.end());
    pixels.insert(pixels.end(), run.pixels.begin(), run.pixels.end());
    samples.insert(samples.end(), run.samples.begin(), run.samples.end());
}

std::size_t PaintedRows::size() const {
    // Pieces and lines are counted by their bytes too: 100 pixels, 10 samples, 3 pieces of 16
    // bytes and one line of 28 come to 100 + 40 + 76 / 4 = 159.
    return pixels.size() + samples.size() * (sizeof(WideColour) / sizeof(Color32)) +
           (pieces.size() * sizeof(PaintedRun::Piece) + lines.size() * sizeof(Line)) / sizeof(Color32);
}

PaintedRun PictureRuns::Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    const Run* run = Painted(image, walk, pixels);
    // Without room the result views scratch_, which the next run painted there overwrites, so it
    // must be drawn or copied before then.
    return Painting(run ? *run : scratch_);
}

PaintedRun PictureRuns::Of(const SampledImage& image, DrawnRow& row) {
    // An unchanged sweep count means no run was erased since the note, so the pointer still holds.
    // Find is skipped here, hence the run is marked as met by hand, or the next sweep could let it
    // go.
    if (row.run && row.sweep == sweeps_) {
        Met(*row.run);
        return Painting(*row.run);
    }
    row.run = Painted(image, row.walk, row.to - row.from);
    row.sweep = sweeps_;
    return Painting(row.run ? *row.run : scratch_);
}

void PictureRuns::Paint(Run& out, std::span<const WideColour> colours) {
    // A clear colour leaves its pixel alone and an opaque one replaces it, rounded to its
    // bytes, as BlendTinted does in white; the others are blended when drawn.
    constexpr uint32_t kFull = 255u << 16;
    auto effectOf = [](const WideColour& c) {
        return c[3] == 0       ? PaintedRun::Effect::Keep
               : c[3] >= kFull ? PaintedRun::Effect::Replace
                               : PaintedRun::Effect::Blend;
    };
    auto rounded = [](const WideColour& c) {
        // Channels carry 16 fraction bits, and adding half before the shift rounds to nearest:
        // 200.5 becomes 201.
        const WideColour bytes = (c + 32768) >> 16;
        return Color32(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                       static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
    };
    out.pixels.clear();
    out.samples.clear();
    out.pieces.clear();
    const int32_t n = static_cast<int32_t>(colours.size());
    auto add = [&](int32_t k, PaintedRun::Effect effect, int32_t pixels) {
        // Neighbours of one effect join into one piece, but a Fill starts its own, since it has
        // room for one colour only. The offset is taken from the current sizes, so callers append
        // colours after this call.
        if (out.pieces.empty() || out.pieces.back().effect != effect || effect == PaintedRun::Effect::Fill) {
            const std::size_t at = effect == PaintedRun::Effect::Blend ? out.samples.size() : out.pixels.size();
            out.pieces.push_back({k, k, effect, static_cast<int32_t>(at)});
        }
        out.pieces.back().to += pixels;
    };
    for (int32_t k = 0; k < n;) {
        const WideColour c = colours[static_cast<std::size_t>(k)];
        const PaintedRun::Effect effect = effectOf(c);
        if (effect != PaintedRun::Effect::Replace) {
            add(k, effect, 1);
            if (effect == PaintedRun::Effect::Blend) out.samples.push_back(c);
            ++k;
            continue;
        }
        // A stretch of opaque pixels alike is filled when long enough, and copied when not.
        const Color32 pixel = rounded(c);
        int32_t end = k + 1;
        // Stretches are compared after rounding, as bytes. 20 red pixels and then 3 blue ones give
        // a Fill [0, 20) at 0 and a Replace [20, 23) at 1, with 4 pixels stored.
        while (end < n && colours[static_cast<std::size_t>(end)][3] >= kFull &&
               rounded(colours[static_cast<std::size_t>(end)]) == pixel)
            ++end;
        const bool fill = end - k >= PaintedRun::kFillPixels;
        add(k, fill ? PaintedRun::Effect::Fill : PaintedRun::Effect::Replace, end - k);
        out.pixels.insert(out.pixels.end(), fill ? 1 : static_cast<std::size_t>(end - k), pixel);
        k = end;
    }
}

PictureRuns::Run* PictureRuns::Painted(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    const std::size_t n = static_cast<std::size_t>(pixels);
    bool found = false;
    Run* run = Find(KeyOf(image, walk, pixels, false), n, found);
    Run& out = run ? *run : scratch_;
    // The n pixels counted by Find are swapped for the real size once painted. Of 100 pixels, 20
    // clear, 60 copied and 20 blended count 60 + 20 * 4 = 140, so kept_ can end above the limit.
    // The sweep subtracts RunSize again, so a kept run must not change afterwards.
    if (!found) {
        scratchSamples_.resize(n);
        SampleTexturedSpan(scratchSamples_.data(), pixels, image, walk);
        Paint(out, scratchSamples_);
        // Room was made for all its pixels; it holds its opaque ones and its sampled colours.
        if (run) kept_ = kept_ - n + RunSize(out);
    }
    return run;
}

PaintedRun PictureRuns::Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels, const FixedTint& tint) {
    if (tint.white) return Of(image, walk, pixels);
    const std::span<const WideColour> colours = SamplesOf(image, walk, pixels);
    // When there was no room, `colours` views scratchSamples_ itself. The resize is then to the
    // same size, which leaves the view valid, and the transform works in place.
    scratchSamples_.resize(colours.size());
    std::transform(colours.begin(), colours.end(), scratchSamples_.begin(),
                   [&](const WideColour& c) { return TintedColour(c, tint); });
    Paint(tinted_, scratchSamples_);
    return Painting(tinted_);
}

std::span<const WideColour> PictureRuns::SamplesOf(const SampledImage& image, const TexelWalk& walk, int32_t pixels) {
    const std::size_t n = static_cast<std::size_t>(pixels);
    bool found = false;
    // The samples flag keeps these runs apart from painted ones of the same walk. The size passed
    // is what RunSize will give, so kept_ needs no correction.
    Run* run = Find(KeyOf(image, walk, pixels, true), n * (sizeof(WideColour) / sizeof(Color32)), found);
    if (found) return run->samples;
    std::vector<WideColour>& out = run ? run->samples : scratchSamples_;
    out.resize(n);
    SampleTexturedSpan(out.data(), pixels, image, walk);
    return out;
}

const PaintedRows* PictureRuns::RowsOf(uint64_t draw) {
    const auto found = rows_.find(draw);
    // An entry that is only seen gives null here, and a kept one gives null from SeenRowsOf, so a
    // draw is in one state or the other.
    if (found == rows_.end() || !found->second.kept) return nullptr;
    found->second.met = true;
    return &found->second.painted;
}

std::vector<PictureRuns::DrawnRow>* PictureRuns::SeenRowsOf(uint64_t draw) {
    const auto found = rows_.find(draw);
    if (found == rows_.end() || found->second.kept) return nullptr;
    found->second.met = true;
    return &found->second.seen;
}

void PictureRuns::SeeRows(uint64_t draw, std::vector<DrawnRow> rows) {
    Rows& entry = rows_[draw];
    entry.seen = std::move(rows);
    entry.met = true;
}

void PictureRuns::KeepRows(uint64_t draw, const SampledImage& image, const FixedTint& tint) {
    const auto found = rows_.find(draw);
    if (found == rows_.end() || found->second.kept) return;
    Rows& entry = found->second;
    std::size_t pixels = 0;
    for (const DrawnRow& row : entry.seen) pixels += static_cast<std::size_t>(row.to - row.from);
    // The check counts plain pixels, before the sizes with samples and pieces are known. When it
    // fails the rows stay as seen, and a later call can try again.
    if (kept_ + pixels > kMostKept) return;
    // Each run is copied by Add before the next is asked for, because it may view scratch_ or
    // tinted_, which the next one reuses.
    for (DrawnRow& row : entry.seen)
        entry.painted.Add(row.y, row.from, row.to,
                          tint.white ? Of(image, row) : Of(image, row.walk, row.to - row.from, tint));
    entry.seen = {};
    entry.kept = true;
    kept_ += entry.painted.size();
}

void PictureRuns::EndFrame() {
    // Flags gather over eight frames: a run last met in frame 1 is cleared at the end of frame 8
    // and let go at the end of frame 16.
    if (++frames_ % kSweepFrames != 0) return;
    std::erase_if(rows_, [&](const auto& entry) {
        // Rows that were only seen have an empty `painted` and give back nothing, matching
        // KeepRows, which alone counts them.
        if (!entry.second.met) kept_ -= entry.second.painted.size();
        return !entry.second.met;
    });
    for (auto& entry : rows_) entry.second.met = false;
    // The last run may be among those let go below, and Find would read through it.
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
        kept_ -= RunSize(*gone);
        // The key pointed to lives in the map node that erase destroys, so a copy is used.
        const Key key = *gone->key;
        slots_[i] = slots_.back();
        met_[i] = met_.back();
        // Met writes its flag through this index, so a stale one would mark another run. If the
        // run let go is itself the last, this writes to it, which is why the erase comes after.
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
