/*
 * Cuts pictures into thirds and deals them out to a round's three reels. ComposeReels first
 * spreads the other pictures' thirds, then shuffles each reel and inserts the round's own third,
 * whose position it records for the caller.
 */
#include "games/runner/snap/SnapReels.h"

#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include <numeric>
#include <string>

namespace SnapGame {

std::vector<std::shared_ptr<engine::Sprite>> Thirds(const engine::Sprite& picture) {
    std::vector<std::shared_ptr<engine::Sprite>> thirds = SpriteSlice::Slice(picture, 1, ReelPieces::kReels, 0, 0, 0);
    for (std::size_t third = 0; third < thirds.size(); ++third)
        thirds[third]->name(picture.name() + "_" + std::to_string(third));
    return thirds;
}

ReelPieces ComposeReels(const engine::Sprite& correct, const std::vector<std::shared_ptr<engine::Sprite>>& others) {
    ReelPieces reels;
    std::vector<int32_t> pool;
    for (const std::shared_ptr<engine::Sprite>& other : others) {
        if (pool.empty()) pool = {0, 1, 2};
        const int32_t kept = QuorShuffleListExtensions::RemoveRandom(pool);
        const std::vector<std::shared_ptr<engine::Sprite>> thirds = Thirds(*other);
        for (int32_t third = 0; third < ReelPieces::kReels; ++third)
            if (third != kept) reels.pieces[third].push_back(thirds[third]);
    }
    const std::vector<std::shared_ptr<engine::Sprite>> own = Thirds(correct);
    for (int reel = 0; reel < ReelPieces::kReels; ++reel) {
        std::vector<std::shared_ptr<engine::Sprite>>& pieces = reels.pieces[reel];
        QuorShuffleListExtensions::Shuffle(pieces);
        std::vector<int32_t>& positions = reels.random[reel];
        positions.resize(pieces.size());
        std::iota(positions.begin(), positions.end(), 1);
        QuorShuffleListExtensions::Shuffle(positions);
        // With three other pictures each reel holds two pieces, so positions is a shuffled {1, 2}.
        // If it is {2, 1}, the own third goes in at 1, between the two. With fewer pictures some
        // reel has less than two entries and at() throws. Nothing may reorder pieces after the
        // insertion, or correctIndex would no longer point at the own third.
        reels.correctIndex[reel] = positions.at(1);
        pieces.insert(pieces.begin() + reels.correctIndex[reel], own[reel]);
    }
    return reels;
}

} // namespace SnapGame
