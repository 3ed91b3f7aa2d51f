#include "tests/games/runner/RunnerFixture.h"

#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/ProgressBar.h"

#include "learning/PaperShootCelebrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using runner_testing::RunnerFixture;

class RunnerEndTest : public RunnerFixture {
protected:
    // Steps until the runner touches the finish line of the last normal parade.
    void RunToTheFinish() {
        ASSERT_TRUE(RunUntil(
            [] {
                engine::GameObject* finish = engine::GameObject::FindWithTag("Finish");
                return finish && finish->transform()->position().x <= kRunnerFront;
            },
            6000));
    }

    static std::size_t Celebrations() { return engine::Object::FindObjectsOfType<PaperShootCelebrate>(true).size(); }

    // The runner's front edge and half the finish line's width.
    static constexpr float kRunnerFront = -4.0f;
};

// From the Play button to the finish: the run ends one second after the finish is touched,
// with one celebration and one step to the next activity.
TEST_F(RunnerEndTest, TheFinishEndsTheRunOnce) {
    FiveWords();
    StartRun();
    EXPECT_EQ(Moveleft::GlobalSpeed, 1.0f);
    RunToTheFinish();
    EXPECT_TRUE(Manager().gameStart);
    Step(45);
    EXPECT_TRUE(Manager().gameStart) << "ended before its second";
    ASSERT_TRUE(RunUntil([] { return !Manager().gameStart; }, 20));
    EXPECT_TRUE(Manager().jumpblock->activeSelf());
    EXPECT_EQ(Moveleft::GlobalSpeed, 0.0f);
    EXPECT_FALSE(Manager().collect_item_panel->gameObject()->activeSelf());
    ASSERT_TRUE(Await([this] { return ended > 0; }));
    Step(30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Celebrations(), 1u);
}

// The stamina bar runs dry while the finish's second runs: still one end.
TEST_F(RunnerEndTest, AnEmptyBarInTheFinishSecondEndsOnce) {
    FiveWords();
    StartRun();
    RunToTheFinish();
    Manager().progressBar->progressBar->value(0.2f);
    ASSERT_TRUE(RunUntil([] { return Manager().progressBar->currentValue == 0.0f; }, 40));
    ASSERT_TRUE(Await([this] { return ended > 0; }));
    Step(80);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Celebrations(), 1u);
}

} // namespace
