#pragma once
#include "engine/graphics/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace SnapGame {

// The three reels of a round, top to bottom: each reel's thirds in their
// order, the position of the round's own third in it, and the shuffled
// positions 1 to n that position was taken from.
struct ReelPieces {
    static constexpr int kReels = 3;

    std::array<std::vector<std::shared_ptr<engine::Sprite>>, kReels> pieces;
    std::array<int32_t, kReels> correctIndex{};
    std::array<std::vector<int32_t>, kReels> random;
};

// A picture cut into its top, middle and bottom third (the full width each,
// pivot in the middle, 100 pixels a unit), named after the picture and the
// third's number.
std::vector<std::shared_ptr<engine::Sprite>> Thirds(const engine::Sprite& picture);

// The reels of a round: every other picture, in order, gives two of its
// thirds, the third it keeps back drawn from a pool of 0, 1 and 2 refilled
// every three pictures (so over each run of three every reel misses one);
// each reel's list is shuffled, and the round's own third goes in at the
// second entry of a shuffled 1..n, never at 0, where the spin stops. Takes
// at least three other pictures (std::out_of_range with fewer).
ReelPieces ComposeReels(const engine::Sprite& correct, const std::vector<std::shared_ptr<engine::Sprite>>& others);

} // namespace SnapGame
