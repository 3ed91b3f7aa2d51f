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

// Runs of pictures drawn before, kept from frame to frame. An opaque picture drawn untinted
// and unmasked writes pixels that depend on nothing but the picture and the run's texel
// walk (DrawTexturedSpan stores them whatever was under them), so a run met again, in
// this frame or a later one, is copied instead of sampled again: an unchanged picture,
// enlarged or not, costs a copy of its pixels.
class PictureRuns {
public:
    // The pixels DrawTexturedSpan writes over a run of `pixels` from the walk, for an opaque
    // picture in white; drawn the first time, and again after the picture changes.
    std::span<const Color32> Of(const SampledImage& image, const TexelWalk& walk, int32_t pixels);
    // Ends a frame. Every eighth frame, the runs that no frame since the last such time has
    // met are let go.
    void EndFrame();
    // The pixels kept in all.
    std::size_t kept() const { return kept_; }

private:
    // All in whole words, so that the key hashes as its bytes.
    struct Key {
        uint64_t texels, version;
        int64_t x, y, dx, dy;
        uint64_t size; // width and height
        uint64_t run;  // pixels, and whether the picture repeats
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Run {
        std::vector<Color32> pixels;
        bool met = false;
    };

    std::unordered_map<Key, Run, KeyHash> runs_;
    std::vector<Color32> scratch_;
    std::size_t kept_ = 0;
    uint32_t frames_ = 0;
};

} // namespace engine
