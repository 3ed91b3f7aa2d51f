// The arrow path game's board in its scene: each difficulty's size, camera,
// wall strips and arrow budget, a board redrawn until its item can be
// reached, and the item's size from its content.
#include "tests/games/maze/arrow_path/SequenceFixture.h"

#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/CheckGroundManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics2d/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace {

using maze_testing::SequenceFixture;

struct Difficulty {
    int difficulty;
    int sizeX, sizeY, budget;
    engine::Vector3 camera;
    float cameraSize;
    float middleX, middleY; // the underlay's middle and the strips' line
};

void ExpectPlaced(const engine::Ref<engine::GameObject>& strip, engine::Vector3 at, engine::Vector2 size) {
    ASSERT_TRUE(strip);
    EXPECT_NEAR(strip->transform()->position().x, at.x, 1e-4f) << strip->name();
    EXPECT_NEAR(strip->transform()->position().y, at.y, 1e-4f) << strip->name();
    const auto* box = strip->GetComponent<engine::BoxCollider2D>();
    EXPECT_NEAR(box->size().x, size.x, 1e-4f) << strip->name();
    EXPECT_NEAR(box->size().y, size.y, 1e-4f) << strip->name();
}

class SequenceDifficultyTest : public SequenceFixture, public testing::WithParamInterface<Difficulty> {};

// The board, the camera one unit below the board's middle, the strips just outside its edges
// (centred on 1.5 for an even width of 4, on 2 for an odd width of 5) and the budget.
TEST_P(SequenceDifficultyTest, TheDifficultySizesTheBoardCameraAndStrips) {
    const Difficulty& d = GetParam();
    PlaySet(Item("cat", "", "50") + "," + Item("dog", "", "50") + "," + Item("bird", "", "50"), "STACK", 1,
            d.difficulty);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Map().MapSizeX(), d.sizeX);
    EXPECT_EQ(Map().MapSizeY(), d.sizeY);
    EXPECT_EQ(Counter(), std::to_string(d.budget));
    const auto* camera = Map().cameraObj.get();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), d.cameraSize);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, d.camera.x);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, d.camera.y);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, d.camera.z);
    const auto& ground = *engine::Object::FindObjectOfType<ArrowPath::CheckGroundManager>();
    const auto x = static_cast<float>(d.sizeX);
    const auto y = static_cast<float>(d.sizeY);
    ExpectPlaced(ground.tempGround, {d.middleX, d.middleY, 0.0f}, {x + 0.02f, y + 0.02f});
    ExpectPlaced(ground.checkBot, {d.middleX, -1.02f, 0.0f}, {x, 1.0f});
    ExpectPlaced(ground.checkTop, {d.middleX, y, 0.0f}, {x, 1.0f});
    ExpectPlaced(ground.checkLeft, {-1.02f, d.middleY, 0.0f}, {1.0f, y});
    ExpectPlaced(ground.checkRight, {x + 0.02f, d.middleY, 0.0f}, {1.0f, y});
    // The content's scale of "50" makes the item half as large again.
    const auto& items = *engine::Object::FindObjectOfType<ArrowPath::SPItemManager>();
    ASSERT_EQ(items.itemCloneList.size(), 1u);
    EXPECT_FLOAT_EQ(items.itemCloneList.front()->transform()->localScale().x, 0.42f);
    EXPECT_EQ(Map().groundCloneList.size(), static_cast<std::size_t>(d.sizeX * d.sizeY)) << "the ground laid once";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, SequenceDifficultyTest,
                         testing::Values(Difficulty{0, 4, 3, 10, {1.5f, 0.0f, -10.0f}, 3.6f, 1.5f, 1.0f},
                                         Difficulty{1, 5, 4, 10, {2.0f, 0.5f, -10.0f}, 3.6f, 2.0f, 1.5f},
                                         Difficulty{2, 6, 5, 15, {2.5f, 1.0f, -10.0f}, 4.0f, 2.5f, 2.0f}),
                         [](const testing::TestParamInfo<Difficulty>& info) {
                             return std::to_string(info.param.difficulty);
                         });

using SequenceBoardTest = SequenceFixture;

// A seed whose first normal board leaves its item cut off: the round shows the next reachable draw.
TEST_F(SequenceBoardTest, AnUnreachableBoardIsDrawnAgain) {
    const std::vector<ArrowPath::TileType> types{{"ground", true, 1.0f}, {"obstacle", false, 1.0f}};
    int seed = 0;
    int draws = 0;
    std::optional<ArrowPath::BoardLayout> used;
    for (int candidate = 1; candidate < 5000 && !seed; ++candidate) {
        engine::RandomGenerator random(candidate);
        for (int draw = 1;; ++draw) {
            auto board = ArrowPath::DrawBoard(5, 4, 4, random);
            ArrowPath::PathGraph graph(5, 4);
            if (!graph.PathTo(board->tiles, types, board->player, board->item).empty()) {
                if (draw > 1) {
                    seed = candidate;
                    draws = draw;
                    used = board;
                }
                break;
            }
        }
    }
    ASSERT_NE(seed, 0) << "no seed draws a board whose item is cut off";
    PlaySet(FourItems(), "STACK", 0, 1);
    AwaitStartPopup();
    ASSERT_FALSE(HasFatalFailure());
    const int before = Map().drawnBoards;
    Map().boardRandom.InitState(seed);
    Map().GameStart();
    EXPECT_EQ(Map().drawnBoards - before, draws);
    EXPECT_EQ(VehicleTile().x, used->player.x);
    EXPECT_EQ(VehicleTile().y, used->player.y);
    EXPECT_EQ(ItemTile().x, used->item.x);
    EXPECT_EQ(ItemTile().y, used->item.y);
    EXPECT_EQ(Map().groundCloneList.size(), 20u) << "the ground of the board used only";
    ASSERT_FALSE(Map().currentPath.empty());
    EXPECT_EQ(Map().currentPath.front()->x, used->player.x);
    EXPECT_EQ(Map().currentPath.back()->x, used->item.x);
    EXPECT_EQ(Map().currentPath.back()->y, used->item.y);
}

} // namespace
