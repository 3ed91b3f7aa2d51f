// The basketball game opened from the playroom, against the loopback server with the clock and
// the physics stepped: the throw, the goal and the floor, the board's moves, the ball boy, the
// skills, the end's coins and the first game's tutorial.
#include "tests/playroom/games/BasketballFixture.h"

#include "engine/core/Time.h"
#include "engine/physics3d/Cloth.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using basketball_testing::BasketballFixture;
using BasketballTest = BasketballFixture;

// A quick flick straight up from the ball flies into the hoop: one point, shown on the score.
TEST_F(BasketballTest, AFlickUpScoresAGoal) {
    Play();
    Flick(0.0f, 200.0f);
    ASSERT_TRUE(Await([] { return Hoop().GetGoalStatus(); }, 200));
    EXPECT_EQ(Hoop().GoalCount(), 1);
    EXPECT_EQ(Game().score->text(), "1");
}

} // namespace
