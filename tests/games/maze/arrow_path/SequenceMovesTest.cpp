// The arrows of the arrow path game pressed by taps: the queue's budget and
// Reset, an arrow off the board refused, runs that fall short, crash into an
// obstacle or pass over the item, and a direct move off the board.
#include "tests/games/maze/arrow_path/SequenceFixture.h"

#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/SpDetectors.h"
#include "games/maze/arrow_path/SpPanels.h"
#include "games/maze/arrow_path/SpPlayers.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>

namespace {

using maze_testing::SequenceFixture;
using SequenceMovesTest = SequenceFixture;

constexpr engine::Vector2Int kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

engine::Vector3 VehicleAt() { return SequenceFixture::Map().player->transform()->position(); }

bool Near(engine::Vector3 at, engine::Vector2 tile, float within = 0.02f) {
    return std::abs(at.x - tile.x) <= within && std::abs(at.y - tile.y) <= within;
}

engine::Vector2Int Plus(engine::Vector2Int a, engine::Vector2Int b) { return {a.x + b.x, a.y + b.y}; }

bool Same(engine::Vector2Int a, engine::Vector2Int b) { return a.x == b.x && a.y == b.y; }

// The tiles of the shortest way over free tiles (the item's left out) from the vehicle to the
// first tile that `wanted` accepts; none when there is none.
std::optional<std::vector<engine::Vector2Int>> WayTo(const std::function<bool(engine::Vector2Int)>& wanted) {
    const engine::Vector2Int start = SequenceFixture::VehicleTile();
    std::map<std::pair<int, int>, engine::Vector2Int> previous{{{start.x, start.y}, start}};
    std::deque<engine::Vector2Int> open{start};
    while (!open.empty()) {
        const engine::Vector2Int at = open.front();
        open.pop_front();
        if (!Same(at, start) && wanted(at)) {
            std::vector<engine::Vector2Int> way;
            for (engine::Vector2Int t = at; !Same(t, start); t = previous[{t.x, t.y}]) way.insert(way.begin(), t);
            return way;
        }
        for (const auto step : kSteps) {
            const engine::Vector2Int next = Plus(at, step);
            if (!SequenceFixture::FreeTile(next) || Same(next, SequenceFixture::ItemTile()) ||
                previous.contains({next.x, next.y}))
                continue;
            previous[{next.x, next.y}] = at;
            open.push_back(next);
        }
    }
    return std::nullopt;
}

// Three arrows cost three of the budget of 10; Reset gives it back and takes the markers
// and pictures away. The ghost may cross obstacles: they count only when the queue runs.
TEST_F(SequenceMovesTest, ThreeArrowsCostThreeOfTheBudgetAndResetGivesItBack) {
    PlaySet(FourItems(), "STACK", 0, 1);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Counter(), "10");
    const std::string there = VehicleTile().x > 0 ? "Left" : "Right";
    const std::string back = there == "Left" ? "Right" : "Left";
    for (const std::string& arrow : {there, back, there}) Press(arrow);
    EXPECT_EQ(Counter(), "7");
    EXPECT_EQ(Screen().CurrentArrowsNum(), 7);
    EXPECT_EQ(Unit().pos1.size(), 3u);
    EXPECT_EQ(DirectionPictures(), 3u);
    EXPECT_EQ(Markers(), 3u);
    EXPECT_TRUE(Unit().startStackBtn->blocksRaycasts()) << "Start takes taps once the ghost has arrived";
    PressReset();
    Step(2);
    EXPECT_EQ(Counter(), "10");
    EXPECT_TRUE(Unit().pos1.empty());
    EXPECT_EQ(DirectionPictures(), 0u);
    EXPECT_EQ(Markers(), 0u);
    EXPECT_FALSE(Unit().startStackBtn->blocksRaycasts()) << "nothing to start";
    EXPECT_TRUE(Near(Unit().tempMove->transform()->position(), VehicleTile())) << "the ghost back on the vehicle";
}

// An arrow off the board: the ghost touches the wall strip, the arrow, its marker, picture and
// queued tile are taken back and the ghost returns to the last queued tile.
TEST_F(SequenceMovesTest, AnArrowOffTheBoardIsRefusedAndCostsNothing) {
    PlaySet(FourItems(), "STACK", 0, 0);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    const engine::Vector2Int from = VehicleTile();
    // Along the row to the left edge, then one more.
    for (int x = from.x; x > 0; --x) Press("Left");
    const std::string counted = Counter();
    const std::size_t queued = Unit().pos1.size();
    Press("Left");
    EXPECT_EQ(Counter(), counted);
    EXPECT_EQ(Unit().pos1.size(), queued);
    EXPECT_EQ(Markers(), queued);
    EXPECT_EQ(DirectionPictures(), queued);
    EXPECT_EQ(Unit().moveRotate.size(), queued);
    EXPECT_TRUE(Near(Unit().tempMove->transform()->position(), engine::Vector2Int{0, from.y}));
    EXPECT_EQ(Unit().tileX, 0);
    EXPECT_FALSE(Unit().tmpdetect->IsGround());
    if (queued == 0) EXPECT_FALSE(Unit().startStackBtn->blocksRaycasts());
    else EXPECT_TRUE(Unit().startStackBtn->blocksRaycasts());
}

// A queue that ends one tile short of the item: a second after its last step the vehicle
// stands on the start tile again with the full budget.
TEST_F(SequenceMovesTest, AQueueShortOfTheItemGoesBackASecondLater) {
    PlaySet(FourItems(), "STACK", 0, 1);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    const engine::Vector2Int start = VehicleTile();
    std::vector<std::string> arrows = ArrowsToItem();
    arrows.pop_back();
    const auto last = Map().currentPath[Map().currentPath.size() - 2];
    Drive(arrows);
    ASSERT_TRUE(Await([last] { return Near(VehicleAt(), engine::Vector2Int{last->x, last->y}, 0.0f); }));
    ASSERT_TRUE(Await([] { return !Unit().moveStack; }));
    Wait(0.9f);
    EXPECT_TRUE(Near(VehicleAt(), engine::Vector2Int{last->x, last->y})) << "it waits";
    Wait(0.2f);
    EXPECT_TRUE(Near(VehicleAt(), start));
    EXPECT_EQ(Counter(), "10");
    EXPECT_EQ(Markers(), 0u);
    EXPECT_EQ(Screen().Round(), 0);
}

// A queue into an obstacle: the vehicle drives to the tile before it, pushes halfway in within
// 0.4 s and crashes, slides back 0.7 s later in 0.1 s, and 1 s after the push stands on the start.
TEST_F(SequenceMovesTest, AQueueIntoAnObstacleCrashesAndSlidesBack) {
    PlaySet(FourItems(), "STACK", 0, 2);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    const engine::Vector2Int start = VehicleTile();
    auto besideObstacle = [](engine::Vector2Int tile) -> std::optional<engine::Vector2Int> {
        for (const auto step : kSteps)
            if (const auto next = Plus(tile, step); Map().IsObstacle(next.x, next.y)) return next;
        return std::nullopt;
    };
    // The start tile itself may lie beside an obstacle; else the nearest free tile that does.
    std::vector<engine::Vector2Int> tiles;
    engine::Vector2Int before = start;
    std::optional<engine::Vector2Int> obstacle = besideObstacle(start);
    if (!obstacle) {
        const auto way = WayTo([&](engine::Vector2Int tile) { return besideObstacle(tile).has_value(); });
        ASSERT_TRUE(way) << "no obstacle to drive into";
        tiles = *way;
        before = tiles.back();
        obstacle = besideObstacle(before);
    }
    ASSERT_TRUE(obstacle);
    tiles.push_back(*obstacle);
    Drive(Arrows(start, tiles));
    ASSERT_TRUE(Await([before] { return Unit().stackPos.size() == 1 && Near(VehicleAt(), before, 0.0f); }));
    const engine::Vector2 halfway{(before.x + obstacle->x) / 2.0f, (before.y + obstacle->y) / 2.0f};
    ASSERT_TRUE(Await([before] { return !Near(VehicleAt(), before, 0.0f); })) << "the push begins";
    Wait(0.4f);
    EXPECT_TRUE(Near(VehicleAt(), halfway, 0.05f)) << "halfway in";
    auto* character = Map().player->GetComponent<ArrowPath::SpPlayerVehicle>();
    EXPECT_TRUE(character->isPlayAnimation) << "the crash plays";
    EXPECT_TRUE(character->anim->GetCurrentAnimatorStateInfo(0).IsName("DovoCrash"));
    Wait(0.6f);
    EXPECT_TRUE(Near(VehicleAt(), halfway, 0.05f)) << "it waits 0.7 s";
    Wait(0.25f);
    EXPECT_TRUE(Near(VehicleAt(), before, 0.02f)) << "slid back";
    const int budget = Screen().previousArrowsNum;
    EXPECT_EQ(Counter(), std::to_string(budget - static_cast<int>(tiles.size())));
    Wait(0.2f);
    EXPECT_TRUE(Near(VehicleAt(), start)) << "on the start tile";
    EXPECT_EQ(Counter(), std::to_string(budget));
    EXPECT_EQ(Screen().Round(), 0);
}

// A queue that passes over the item stops on the item's tile: its later steps are not driven.
TEST_F(SequenceMovesTest, AQueueOverTheItemStopsOnIt) {
    PlaySet(FourItems(), "STACK", 0, 1);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    // The queue holds the way to the item and a step beyond it only while that way is shorter
    // than the arrow budget; a board whose way takes the whole budget is drawn again.
    while (Map().currentPath.size() > static_cast<std::size_t>(Map().NumberOfArrows())) Map().GameStart();
    Step(3);
    std::vector<std::string> arrows = ArrowsToItem();
    const engine::Vector2Int item = ItemTile();
    std::optional<std::string> beyond;
    for (const auto step : kSteps)
        if (FreeTile(Plus(item, step))) beyond = ArrowBetween(item, Plus(item, step));
    ASSERT_TRUE(beyond);
    arrows.push_back(*beyond);
    Drive(arrows);
    ASSERT_TRUE(Await([] { return Screen().Round() == 1 && !Unit().moveStack; }));
    EXPECT_TRUE(Near(VehicleAt(), item));
    EXPECT_EQ(Unit().stackPos.size(), 1u) << "the last step is left";
    EXPECT_FALSE(Unit().moveStack);
    EXPECT_TRUE(Screen().showItem->gameObject()->activeSelf());
    Wait(0.5f);
    EXPECT_TRUE(Near(VehicleAt(), item));
}

// A direct move off the board: the vehicle touches the wall strip, crashes and, 1.7 s after
// the check, stands on the round's start tile with the arrows back.
TEST_F(SequenceMovesTest, ADirectMoveOffTheBoardCrashesBackToTheStart) {
    PlaySet(FourItems(), "DIRECTION", 2, 0);
    StartSequence();
    ASSERT_FALSE(HasFatalFailure());
    const engine::Vector2Int start = VehicleTile();
    // A straight free run to an edge, then one step over it.
    std::optional<std::pair<engine::Vector2Int, int>> run;
    for (const auto step : kSteps) {
        int tiles = 0;
        engine::Vector2Int at = start;
        bool free = true;
        while (FreeTile(Plus(at, step))) {
            at = Plus(at, step);
            free = free && !Same(at, ItemTile());
            ++tiles;
        }
        if (free && (at.x == 0 || at.y == 0 || at.x == Map().MapSizeX() - 1 || at.y == Map().MapSizeY() - 1) &&
            !FreeTile(Plus(at, step)) && !Map().IsObstacle(Plus(at, step).x, Plus(at, step).y) &&
            (!run || tiles < run->second))
            run = std::pair{step, tiles};
    }
    ASSERT_TRUE(run) << "no free way to an edge";
    const std::string arrow = ArrowBetween({0, 0}, run->first);
    for (int i = 0; i < run->second; ++i) Press(arrow);
    const engine::Vector2Int edge = VehicleTile();
    Press(arrow, false);
    ASSERT_TRUE(Await([] { return Unit().pldetect->IsGround(); })) << "the strip is touched";
    EXPECT_FALSE(Screen().uiButtonCanvas->blocksRaycasts());
    ASSERT_TRUE(Await([] { return !Unit().move; }));
    Wait(2.0f);
    EXPECT_TRUE(Near(VehicleAt(), start));
    EXPECT_EQ(Unit().tileX, start.x);
    EXPECT_EQ(Unit().tileY, start.y);
    EXPECT_TRUE(Screen().uiButtonCanvas->blocksRaycasts()) << "the arrows take taps again";
    EXPECT_FALSE(Same(edge, Plus(edge, run->first)));
}

} // namespace
