// The arrow path game's board as numbers: the draws of each difficulty, the
// shortest-way search with its tie rule, and what the content's texts turn into.
#include "games/maze/arrow_path/SequenceGameData.h"
#include "games/maze/arrow_path/SpDecorations.h"
#include "games/maze/arrow_path/TileBoard.h"
#include "games/maze/arrow_path/TileMap.h"

#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ArrowPath;

const std::vector<TileType> kTypes{{"ground", true, 1.0f}, {"obstacle", false, 1.0f}};

std::vector<engine::Vector2Int> Tiles(const std::vector<SPNode*>& path) {
    std::vector<engine::Vector2Int> tiles;
    for (const SPNode* node : path) tiles.emplace_back(node->x, node->y);
    return tiles;
}

// Among ways of one length the search keeps the first node it finished: the nodes are
// taken column after column, so on an open board the way goes up before it goes right.
TEST(TileBoardTest, TheSearchTakesTheFirstOfEqualWaysAndGoesRoundObstacles) {
    struct Case {
        const char* what;
        TileGrid tiles;
        engine::Vector2Int from, to;
        std::vector<engine::Vector2Int> way;
    };
    const std::vector<Case> cases{
        {"open 2 x 2", {{0, 0}, {0, 0}}, {0, 0}, {1, 1}, {{0, 0}, {0, 1}, {1, 1}}},
        {"open 3 x 2, from the right", {{0, 0}, {0, 0}, {0, 0}}, {2, 0}, {0, 1}, {{2, 0}, {1, 0}, {0, 0}, {0, 1}}},
        {"round a wall",
         {{0, 0, 0}, {1, 1, 0}, {0, 0, 0}},
         {0, 0},
         {2, 0},
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"cut off by a wall", {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}}, {0, 0}, {2, 0}, {}},
        {"onto an obstacle", {{0, 0}, {1, 0}}, {0, 0}, {1, 0}, {}},
    };
    for (const Case& c : cases) {
        PathGraph graph(static_cast<std::int32_t>(c.tiles.size()), static_cast<std::int32_t>(c.tiles[0].size()));
        EXPECT_EQ(Tiles(graph.PathTo(c.tiles, kTypes, c.from, c.to)), c.way) << c.what;
    }
}

TEST(TileBoardTest, TheGraphListsNeighboursLeftRightDownUp) {
    PathGraph graph(3, 3);
    EXPECT_EQ(Tiles(graph.Node(1, 1).neighbours), (std::vector<engine::Vector2Int>{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(Tiles(graph.Node(0, 0).neighbours), (std::vector<engine::Vector2Int>{{1, 0}, {0, 1}}));
    EXPECT_FLOAT_EQ(graph.Node(0, 0).DistanceTo(graph.Node(2, 2)), std::sqrt(8.0f));
}

// Over many draws of each difficulty's setting: maxObstacle - 1 to maxObstacle obstacles,
// never on the character's tile, and the item neither on an obstacle nor on or next to the character.
TEST(TileBoardTest, EveryDrawKeepsTheItemClearOfTheCharacter) {
    // The boards of the easy, normal and hard settings.
    const std::vector<ModeSetting> modes{
        {4, 3, 2, 10, 0.0f, 3.6f}, {5, 4, 4, 10, 0.5f, 3.6f}, {6, 5, 6, 15, 0.8f, 4.0f}};
    for (const ModeSetting& mode : modes) {
        SCOPED_TRACE(mode.MapSizeX);
        std::vector<int> counts(static_cast<std::size_t>(mode.maxObstacle + 1), 0);
        for (int seed = 1; seed <= 400; ++seed) {
            engine::RandomGenerator random(seed);
            const auto board = DrawBoard(mode.MapSizeX, mode.MapSizeY, mode.maxObstacle, random);
            ASSERT_TRUE(board) << seed;
            ++counts[board->obstacles.size()];
            for (const auto& obstacle : board->obstacles) {
                EXPECT_EQ(board->tiles[obstacle.x][obstacle.y], kObstacle);
                EXPECT_FALSE(obstacle == board->player) << seed;
                EXPECT_FALSE(obstacle == board->item) << seed;
            }
            EXPECT_TRUE(std::abs(board->item.x - board->player.x) > 1 || std::abs(board->item.y - board->player.y) > 1)
                << seed << ": the item next to the character";
        }
        for (int n = 0; n < mode.maxObstacle - 1; ++n) EXPECT_EQ(counts[static_cast<std::size_t>(n)], 0) << n;
        EXPECT_GT(counts[static_cast<std::size_t>(mode.maxObstacle - 1)], 0);
        EXPECT_GT(counts[static_cast<std::size_t>(mode.maxObstacle)], 0);
    }
}

// The grid path game's boards, over many seeds: exactly three obstacles on each difficulty's
// size, and the goal neither on an obstacle nor on or next to the character.
TEST(TileBoardTest, TheGridGamesDrawsHaveThreeObstaclesAndAGoalClearOfTheCharacter) {
    for (const auto& [width, height] : {std::pair{4, 3}, {5, 4}, {6, 5}})
        for (int seed = 1; seed <= 400; ++seed) {
            engine::RandomGenerator random(seed);
            const auto board = DrawBoardWithObstacles(width, height, 3, random);
            ASSERT_TRUE(board) << width << " " << seed;
            EXPECT_EQ(board->obstacles.size(), 3u);
            for (const auto& obstacle : board->obstacles) EXPECT_FALSE(obstacle == board->item) << seed;
            EXPECT_TRUE(std::abs(board->item.x - board->player.x) > 1 || std::abs(board->item.y - board->player.y) > 1)
                << width << " " << seed;
        }
}

// A board whose character's area covers it leaves no room for the item: no board, whatever the draw.
TEST(TileBoardTest, ABoardWithoutRoomIsNoDraw) {
    for (int seed = 1; seed <= 20; ++seed) {
        engine::RandomGenerator random(seed);
        EXPECT_FALSE(DrawBoard(2, 2, 1, random)) << seed;
        EXPECT_FALSE(DrawBoard(1, 1, 0, random)) << seed;
    }
}

TEST(TileBoardTest, TheItemScaleGrowsByItsPercent) {
    const std::vector<std::pair<std::string, float>> cases{{"50", 0.42f}, {"100", 0.56f}, {"-50", 0.14f}, {"0", 0.28f},
                                                           {"", 0.28f},   {"x", 0.28f},   {"50%", 0.28f}};
    for (const auto& [text, scale] : cases) EXPECT_FLOAT_EQ(ItemScale(text), scale) << '"' << text << '"';
}

// Lower objects draw in front: the order is minus a hundred times the height, cut towards zero.
TEST(TileBoardTest, TheSortingOrderFollowsTheHeight) {
    const std::vector<std::pair<float, std::int32_t>> cases{{1.234f, -123}, {-0.5f, 50},    {0.0f, 0},
                                                            {-0.009f, 0},   {2.999f, -299}, {-1.234f, 123}};
    for (const auto& [y, order] : cases) EXPECT_EQ(SpTransformExtensions::SortingOrderAt(y, 0.0f), order) << y;
    EXPECT_EQ(SpTransformExtensions::SortingOrderAt(1.0f, 0.25f), -125);
}

TEST(TileBoardTest, TheMediaListHasEachItemsLinksThenTheSoundAndTheMusic) {
    SequenceGameData set;
    set.items_info = {{"cat", "cat.png", "cat.wav", "", "", ""}, {"dog", "dog.png", "", "", "", ""}};
    set.sound_correct_uri = "ok.wav";
    set.bgm_uri = "";
    EXPECT_EQ(set.GetURI(), (std::vector<std::string>{"cat.png", "cat.wav", "dog.png", "ok.wav"}));
    for (const auto& [text, control] :
         std::vector<std::pair<std::string, std::optional<SPControl>>>{{"STACK", SPControl::STACK},
                                                                       {"DIRECTION", SPControl::DIRECTION},
                                                                       {"MAZE", SPControl::MAZE},
                                                                       {"stack", std::nullopt},
                                                                       {"", std::nullopt}}) {
        set.control = text;
        EXPECT_EQ(set.Control(), control) << text;
    }
}

} // namespace
