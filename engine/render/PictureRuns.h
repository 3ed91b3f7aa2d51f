#pragma once
#include "engine/math/Color.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TexturedSpan.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

// What a run of a picture drawn unmasked does to a row, piece by piece from left to right:
// pixels it leaves alone (clear), pixels it replaces (opaque: they take their colours from
// `pixels`, whatever was under them), pixels it fills with one opaque colour (a stretch of
// kFillPixels or more alike, held once in `pixels`) and pixels it blends over (the rest: their
// colours from `samples`, in white), each as DrawTexturedSpan would. A picture of flat colours
// enlarged is mostly filled: drawn again, its pixels are written, not read as well.
struct PaintedRun {
    enum class Effect : std::uint8_t { Keep, Replace, Fill, Blend };
    static constexpr int32_t kFillPixels = 16;
    struct Piece {
        int32_t from = 0;
        int32_t to = 0;
        Effect effect = Effect::Keep;
        // Where the piece's colours start: in `pixels` (Replace, and Fill's one colour) or
        // `samples` (Blend).
        int32_t at = 0;
    };
    std::span<const Color32> pixels;
    std::span<const Piece> pieces;
    std::span<const WideColour> samples;

    // Draws the run's pixels [first, last) (counted from its start) into the row's pixels from
    // the run's first one on.
    void Draw(Color32* row, int32_t first, int32_t last) const;
};

// The rows of one draw of a picture, each row's run as it paints it (PaintedRun), all laid
// out one after another, so that drawing them again reads them in the order they lie.
struct PaintedRows {
    struct Line {
        int32_t y = 0;
        int32_t from = 0;
        int32_t to = 0;
        uint32_t piece = 0, pieces = 0;
        uint32_t pixel = 0;
        uint32_t sample = 0;
    };
    std::vector<Line> lines;
    std::vector<PaintedRun::Piece> pieces;
    std::vector<Color32> pixels;
    std::vector<WideColour> samples;

    PaintedRun Of(const Line& line) const;
    // Asks for the line's pixels and sampled colours to be fetched into the cache, to be drawn soon.
    void Prefetch(const Line& line) const;
    // Adds a row's run, given as it paints the pixels [from, to) of row y.
    void Add(int32_t y, int32_t from, int32_t to, const PaintedRun& run);
    // The pixels it holds, a sampled colour counting as the four pixels of its size.
    std::size_t size() const;
};

// Runs of pictures drawn before, kept from frame to frame. A picture drawn untinted and
// unmasked does to each pixel what depends on nothing but the picture and the run's texel
// walk (PaintedRun), so a run met again, in this frame or a later one, is drawn from what
// it was found to do instead of sampled again: an unchanged opaque picture, enlarged or
// not, costs a copy of its pixels, and one with clear parts and soft edges a copy of its
// opaque part and a blend of its edges; the rows of runs of such a draw are kept as well, so
// that the same triangles drawn again into the same pixels are not gone over row by row.
// Any other picture's run keeps its sampled colours, which depend on the same alone, so
// that drawing it again costs its blend only; the rows of a draw of such a picture in one
// tint are kept too, as what each of its runs does in that tint.
class PictureRuns {
    struct Run;

public:
    PictureRuns() = default;
    // The runs know which follows which by address: moved whole, never copied.
    PictureRuns(const PictureRuns&) = delete;
    PictureRuns& operator=(const PictureRuns&) = delete;
    PictureRuns(PictureRuns&&) = default;
    PictureRuns& operator=(PictureRuns&&) = default;

    // What DrawTexturedSpan does over a run of `pixels` from the walk, for a picture in white;
    // sampled the first time, and again after the picture changes.
    PaintedRun Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels);
    // The same in the tint: from the kept run in white, or its sampled colours times the tint.
    PaintedRun Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels, const FixedTint& tint);
    // The colours SampleTexturedSpan gives for the run; sampled the first time, and again
    // after the picture changes.
    std::span<const WideColour> SamplesOf(const SampledImage& image, const TexelWalk& walk, int32_t pixels);
    // One row's run of a draw of a picture in one tint without a mask, as Rasterizer::Draw finds
    // it: the pixels [from, to) of row y and where they sample the picture.
    struct DrawnRow {
        int32_t y = 0;
        int32_t from = 0;
        int32_t to = 0;
        TexelWalk walk;
        // Its run, once found, while no run has been let go since (the sweep then).
        Run* run = nullptr;
        uint32_t sweep = 0;
    };
    // What the row's run does, as Of gives it, in the picture the row was found drawing; the
    // run found is noted in the row, so that drawing it again needs no looking up.
    PaintedRun Of(const SampledImage& image, DrawnRow& row);
    // The rows kept of the draw of the key (of its triangles, its picture, its tint and the
    // pixels it may change, which are all that its rows depend on), met now; null when none are.
    const PaintedRows* RowsOf(uint64_t draw);
    // The rows found the one time the draw of the key was met before, met now; null when none are.
    std::vector<DrawnRow>* SeenRowsOf(uint64_t draw);
    // Notes the rows found drawing the draw of the key, in the order they were drawn: a draw
    // met once may be met no more (a moving one), so only once it is met again are they kept
    // as what each does (KeepRows).
    void SeeRows(uint64_t draw, std::vector<DrawnRow> rows);
    // Keeps the rows seen of the draw of the key in the tint as what each does, unless there is
    // no room for them.
    void KeepRows(uint64_t draw, const SampledImage& image, const FixedTint& tint);
    // Ends a frame. Every eighth frame, the runs and rows that no frame since the last such
    // time has met are let go.
    void EndFrame();
    // The pixels kept in all, a sampled colour counting as the four pixels of its size.
    std::size_t kept() const { return kept_; }

private:
    // All in whole words, so that the key hashes as its bytes.
    struct Key {
        uint64_t texels, version;
        int64_t x, y, dx, dy;
        uint64_t size; // width and height
        uint64_t run;  // pixels, whether they are sampled colours and whether the picture repeats
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Run {
        std::vector<Color32> pixels;
        std::vector<PaintedRun::Piece> pieces;
        std::vector<WideColour> samples;
        const Key* key = nullptr;
        // The run met right after this one the last time, while no run has been let go since
        // (the sweep then).
        Run* next = nullptr;
        uint32_t nextSweep = 0;
        // Where the run is in slots_ and met_.
        std::size_t slot = 0;
    };
    // The run of the key, met now; null when it is not kept (found false) and there is no
    // room for `size` more pixels.
    Run* Find(const Key& key, std::size_t size, bool& found);
    static Key KeyOf(const SampledImage& image, const TexelWalk& walk, int32_t pixels, bool samples);
    // The run of Of, kept or else in the scratch run; null for the scratch one.
    Run* Painted(const SampledImage& image, const TexelWalk& walk, int32_t pixels);
    static PaintedRun Painting(const Run& run) { return {run.pixels, run.pieces, run.samples}; }
    // Makes the run what the colours of its pixels do, blended in white.
    static void Paint(Run& out, std::span<const WideColour> colours);
    static std::size_t RunSize(const Run& run) {
        return run.pixels.size() + run.samples.size() * (sizeof(WideColour) / sizeof(Color32));
    }

    struct Rows {
        std::vector<DrawnRow> seen;
        PaintedRows painted;
        bool kept = false;
        bool met = false;
    };

    // Notes that the run was met this frame.
    void Met(const Run& run) { met_[run.slot] = 1; }

    std::unordered_map<Key, Run, KeyHash> runs_;
    // The kept runs and whether each was met since the last sweep, side by side: a sweep reads
    // the flags, not the runs, and visits only the runs it lets go.
    std::vector<Run*> slots_;
    std::vector<std::uint8_t> met_;
    std::unordered_map<uint64_t, Rows> rows_;
    Run scratch_;
    std::vector<WideColour> scratchSamples_;
    // A run in a tint, made for the moment.
    Run tinted_;
    std::size_t kept_ = 0;
    Run* last_ = nullptr;
    uint32_t frames_ = 0;
    // Counts the frames where runs were let go.
    uint32_t sweeps_ = 0;
};

} // namespace engine
