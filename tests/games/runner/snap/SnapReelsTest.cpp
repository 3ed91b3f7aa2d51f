#include "games/runner/snap/SnapReels.h"

#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using SnapGame::ComposeReels;
using SnapGame::ReelPieces;

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(30, 30);
    auto sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, 30.0f, 30.0f}, {0.5f, 0.5f}, 100.0f);
    sprite->name(name);
    return sprite;
}

std::vector<std::shared_ptr<engine::Sprite>> Others(int count) {
    std::vector<std::shared_ptr<engine::Sprite>> others;
    for (int i = 0; i < count; ++i) others.push_back(Picture("other" + std::to_string(i)));
    return others;
}

// The thirds run top to bottom, each the picture's full width and a third of its height.
TEST(SnapReelsTest, APictureIsCutIntoItsTopMiddleAndBottomThirds) {
    const auto thirds = SnapGame::Thirds(*Picture("cat"));
    ASSERT_EQ(thirds.size(), 3u);
    const float rows[] = {20.0f, 10.0f, 0.0f};
    for (std::size_t third = 0; third < 3; ++third) {
        EXPECT_EQ(thirds[third]->name(), "cat_" + std::to_string(third));
        EXPECT_EQ(thirds[third]->rect().y, rows[third]);
        EXPECT_EQ(thirds[third]->rect().width, 30.0f);
        EXPECT_EQ(thirds[third]->rect().height, 10.0f);
        EXPECT_EQ(thirds[third]->pixelsPerUnit(), 100.0f);
    }
}

struct Composition {
    int others;
    std::multiset<std::size_t> sizes; // the reels' piece counts, whichever reel holds which
};

class SnapCompositionTest : public testing::TestWithParam<Composition> {};

// Over many draws: each reel holds its own third at a position from 1 to n (both ends come),
// every other picture gives exactly two of its thirds, each to the reel of that third, and
// each run of three pictures leaves one third out of every reel.
TEST_P(SnapCompositionTest, EveryReelHidesItsThirdAwayFromPieceZero) {
    const Composition& c = GetParam();
    std::set<int32_t> positions;
    for (int draw = 0; draw < 200; ++draw) {
        engine::Random::SeedAll(draw);
        const ReelPieces reels = ComposeReels(*Picture("cat"), Others(c.others));
        std::multiset<std::size_t> sizes;
        std::map<std::string, int> given;
        for (int reel = 0; reel < 3; ++reel) {
            const auto& pieces = reels.pieces[reel];
            sizes.insert(pieces.size());
            const int32_t right = reels.correctIndex[reel];
            ASSERT_GE(right, 1);
            ASSERT_LT(right, static_cast<int32_t>(pieces.size()));
            positions.insert(right);
            EXPECT_EQ(pieces[right]->name(), "cat_" + std::to_string(reel));
            EXPECT_EQ(reels.random[reel].size(), pieces.size() - 1);
            EXPECT_EQ(reels.random[reel].at(1), right);
            for (std::size_t at = 0; at < pieces.size(); ++at) {
                if (static_cast<int32_t>(at) == right) continue;
                const std::string& name = pieces[at]->name();
                EXPECT_EQ(name.back(), static_cast<char>('0' + reel)) << name;
                ++given[name.substr(0, name.size() - 2)];
            }
        }
        ASSERT_EQ(sizes, c.sizes);
        ASSERT_EQ(given.size(), static_cast<std::size_t>(c.others));
        for (const auto& [picture, count] : given) EXPECT_EQ(count, 2) << picture;
    }
    EXPECT_EQ(positions.count(1), 1u);
    EXPECT_EQ(positions.count(static_cast<int32_t>(*c.sizes.rbegin()) - 1), 1u);
}

INSTANTIATE_TEST_SUITE_P(Others, SnapCompositionTest,
                         testing::Values(Composition{3, {3, 3, 3}}, Composition{4, {3, 4, 4}},
                                         Composition{6, {5, 5, 5}}),
                         [](const auto& info) { return std::to_string(info.param.others); });

} // namespace
