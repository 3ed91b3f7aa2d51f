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

// What a run of a picture drawn untinted and unmasked does to a row, piece by piece from left
// to right: pixels it leaves alone (clear), pixels it replaces (opaque: they take `pixels`,
// whatever was under them) and pixels it blends over (the rest: `samples`, one after another
// piece by piece), each as DrawTexturedSpan would.
struct PaintedRun {
    enum class Effect : std::uint8_t { Keep, Replace, Blend };
    struct Piece {
        int32_t from = 0;
        int32_t to = 0;
        Effect effect = Effect::Keep;
        // Where the piece's colours start in `samples` (Blend).
        int32_t sample = 0;
    };
    std::span<const Color32> pixels;
    std::span<const Piece> pieces;
    std::span<const WideColour> samples;

    // Draws the run's pixels [first, last) (counted from its start) into the row's pixels from
    // the run's first one on.
    void Draw(Color32* row, int32_t first, int32_t last) const;
};

// Runs of pictures drawn before, kept from frame to frame. A picture drawn untinted and
// unmasked does to each pixel what depends on nothing but the picture and the run's texel
// walk (PaintedRun), so a run met again, in this frame or a later one, is drawn from what
// it was found to do instead of sampled again: an unchanged opaque picture, enlarged or
// not, costs a copy of its pixels, and one with clear parts and soft edges a copy of its
// opaque part and a blend of its edges. Any other picture's run keeps its sampled colours,
// which depend on the same alone, so that drawing it again costs its blend only.
class PictureRuns {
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
    // The colours SampleTexturedSpan gives for the run; sampled the first time, and again
    // after the picture changes.
    std::span<const WideColour> SamplesOf(const SampledImage& image, const TexelWalk& walk, int32_t pixels);
    // Ends a frame. Every eighth frame, the runs that no frame since the last such time has
    // met are let go.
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
        // The run met right after this one the last time.
        Run* next = nullptr;
        bool met = false;
    };
    // The run of the key, met now; null when it is not kept (found false) and there is no
    // room for `size` more pixels.
    Run* Find(const Key& key, std::size_t size, bool& found);
    static Key KeyOf(const SampledImage& image, const TexelWalk& walk, int32_t pixels, bool samples);

    std::unordered_map<Key, Run, KeyHash> runs_;
    Run scratch_;
    std::vector<WideColour> scratchSamples_;
    std::size_t kept_ = 0;
    Run* last_ = nullptr;
    uint32_t frames_ = 0;
};

} // namespace engine
