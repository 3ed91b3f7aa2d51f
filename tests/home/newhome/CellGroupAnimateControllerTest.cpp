/*
 * Checks how a page of cells is shown or hidden one after another and when the change counts as
 * complete. The controller starts the animators in turn, counts those it started, and waits for
 * their reports before it runs the callback. Input is blocked meanwhile, and after a hide it stays
 * blocked until the next show is done. Further tests cover the controller's list of animators and
 * the smoke it places for hiding cells.
 */
#include "home/newhome/CellGroupAnimateController.h"

#include "learning/HomeDataCenter.h"

#include "engine/core/Object.h"
#include "engine/media/components/ParticleSystem.h"
#include "tests/home/newhome/NewHomeTestCells.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using newhome_testing::InState;

class CellGroupAnimateControllerTest : public newhome_testing::CanvasFixture<> {
protected:
    CellGroupAnimateControllerTest() { controller = NewHomeBuilders::BuildCellGroupAnimation(root->transform()); }

    // Cells go under the controller, which is how they come to be part of a sweep. With reports
    // set to false the cell plays but does not tell the controller that it has finished.
    engine::Animator* Cell(const std::string& name, bool reports = true) {
        return AddCell(controller->transform(), name, reports);
    }
    // A page button beside the cells, not under the controller.
    engine::Animator* Button(const std::string& name) { return AddCell(root->transform(), name); }

    // Runs one group change and records, per animator, the frame on which it left its hidden state.
    void Change(bool isShow, bool fromLeft, const std::vector<engine::Animator*>& watched) {
        done = false;
        controller->WaitChangeGroupAnimation(isShow, fromLeft, [this] { done = true; });
        // Bounded at 400 frames, or 8 seconds, so a change that never completes ends in a failed
        // check and not in an endless loop.
        for (int frame = 0; frame < 400 && !done; ++frame) {
            Step();
            for (engine::Animator* animator : watched)
                if (animator && !started.contains(animator) && !InState(animator, "Hidden")) started[animator] = frame;
        }
    }

    CellGroupAnimateController* controller = nullptr;
    bool done = false;
    // Holds the first frame only. Reading an animator that never started through operator[] yields
    // 0, which the caller sees as a wrong gap.
    std::map<engine::Animator*, int> started;
};

TEST_F(CellGroupAnimateControllerTest, AnOrderedSweepTriggersButtonsAndCellsInTurnAndWaitsForEveryReport) {
    engine::Animator* previous = Button("Previous");
    engine::Animator* first = Cell("Cell1");
    engine::Animator* second = Cell("Cell2");
    engine::Animator* next = Button("Next");
    controller->previousButtonAnimator = previous;
    controller->nextButtonAnimator = next;
    Wake();

    struct Case {
        bool fromLeft;
        std::vector<engine::Animator*> order;
    };
    for (const Case& c : {Case{true, {previous, first, second, next}}, Case{false, {next, second, first, previous}}}) {
        started.clear();
        Change(true, c.fromLeft, c.order);
        ASSERT_TRUE(done);
        for (std::size_t i = 1; i < c.order.size(); ++i)  // 0.1 s apart at 0.02 s a frame
            EXPECT_EQ(started[c.order[i]] - started[c.order[i - 1]], 5) << "fromLeft " << c.fromLeft << " step " << i;
        // Two cells and two page buttons were started, and all four reported.
        EXPECT_EQ(controller->currentPlaying, 4);
        EXPECT_EQ(controller->currentShow, 4);
        EXPECT_FALSE(Blocked());
        // Change notes when an animator leaves "Hidden", so each has to be put back there;
        // otherwise the next case would record frame 0 for all of them.
        for (engine::Animator* animator : c.order) animator->Play("Hidden", 0, 0.0f);
    }
}

TEST_F(CellGroupAnimateControllerTest, InputIsBlockedFromAHideUntilTheFollowingShowHasCompleted) {
    Cell("Cell1");
    Cell("Cell2");
    Wake();
    controller->WaitChangeGroupAnimation(false, false, [this] { done = true; });
    // Checked before any frame has run: the block begins within the call itself.
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(RunUntil([this] { return done; }));
    EXPECT_EQ(controller->currentHide, 2);
    // The hide has completed, yet the page is empty now, so input stays blocked until new cells
    // are in place.
    EXPECT_TRUE(Blocked());

    done = false;
    controller->WaitChangeGroupAnimation(true, true, [this] { done = true; });
    Step(10);
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(RunUntil([this] { return done; }));
    EXPECT_FALSE(Blocked());
}

TEST_F(CellGroupAnimateControllerTest, APageWithoutCellsOrButtonsCompletesAtTheEndOfTheFrame) {
    Wake();
    controller->WaitChangeGroupAnimation(true, true, [this] { done = true; });
    // With nothing to start there are no reports to wait for, and the callback still has to run.
    Step(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(controller->currentPlaying, 0);
    EXPECT_FALSE(Blocked());
}

TEST_F(CellGroupAnimateControllerTest, CellsGoneOrInactiveBeforeTheirTurnAreNotWaitedFor) {
    Cell("Cell1");
    Cell("Cell2")->gameObject()->SetActive(false);
    engine::Animator* late = Cell("Cell3");
    Wake();
    controller->WaitChangeGroupAnimation(true, true, [this] { done = true; });
    // Three frames are 0.06 s, less than the 0.1 s between two cells, so Cell3 is destroyed before
    // its turn comes.
    Step(3);
    engine::Object::Destroy(late->gameObject());
    ASSERT_TRUE(RunUntil([this] { return done; }, 60));  // well inside the time-out
    // Only Cell1 was started; the inactive and the destroyed cell are left out of the count, so
    // neither holds up the end.
    EXPECT_EQ(controller->currentPlaying, 1);
    EXPECT_FALSE(Blocked());
}

TEST_F(CellGroupAnimateControllerTest, ACellThatNeverReportsIsGivenUpAfterTheTimeOut) {
    Cell("Cell1");
    Cell("Silent", false);
    Wake();
    controller->WaitChangeGroupAnimation(true, true, [this] { done = true; });
    // Two cells take two delays to start, and the time-out runs after that. Stepping to 10 frames
    // short of the sum, 0.2 s early, shows that the controller is still waiting.
    const float sweep = 2 * controller->customAnimateDelay;
    Step(static_cast<int>((sweep + CellGroupAnimateController::kDoneTimeOut) / 0.02f) - 10);
    EXPECT_FALSE(done);
    EXPECT_TRUE(Blocked());
    ASSERT_TRUE(RunUntil([this] { return done; }, 60));
    // Only Cell1 reported; the silent cell is dropped without being counted as shown.
    EXPECT_EQ(controller->currentShow, 1);
    EXPECT_FALSE(Blocked());
}

TEST_F(CellGroupAnimateControllerTest, AShuffleSweepWithPageButtonsSetCompletesOnTheCellsReports) {
    controller->isShuffle = true;
    controller->nextButtonAnimator = Button("Next");
    for (const char* name : {"Cell1", "Cell2", "Cell3"}) Cell(name);
    Wake();
    controller->WaitChangeGroupAnimation(false, true, [this] { done = true; });
    ASSERT_TRUE(RunUntil([this] { return done; }, 60));
    // The page button is set but not counted in a shuffle: three cells play and three reports
    // complete the change.
    EXPECT_EQ(controller->currentPlaying, 3);
    EXPECT_EQ(controller->currentHide, 3);
}

TEST_F(CellGroupAnimateControllerTest, TheRegistryReusesSlotsOfDestroyedAnimatorsAndTheHomeDataResetsIt) {
    engine::Animator* a = Cell("A");
    engine::Animator* b = Cell("B");
    engine::Animator* c = Cell("C");
    Wake();
    controller->SetToList(a);
    controller->SetToList(b);
    // Removal closes the gap, leaving B at index 0, so C is appended at index 1.
    controller->RemoveFromList(a);
    controller->SetToList(c);
    ASSERT_EQ(controller->cellAnimatorList().size(), 2u);
    EXPECT_EQ(controller->cellAnimatorList()[1].get(), c);

    // An animator destroyed under its live cell leaves an empty slot.
    engine::Object::DestroyImmediate(b);
    controller->SetToList(a);
    // A takes over the slot that B left empty, so the list does not grow.
    ASSERT_EQ(controller->cellAnimatorList().size(), 2u);
    EXPECT_EQ(controller->cellAnimatorList()[0].get(), a);

    // Set to false first, so the reset can be seen to bring the flag back to true.
    controller->SetPlayInAnimate(false);
    ASSERT_TRUE(HomeDataCenter::resetCellGroupAnimation);
    HomeDataCenter::resetCellGroupAnimation();
    EXPECT_TRUE(controller->cellAnimatorList().empty());
    EXPECT_TRUE(controller->playInAnim());
}

TEST_F(CellGroupAnimateControllerTest, SmokePuffsAppearWhereAHidingCellAsks) {
    controller->smokeParticleSystem = engine::ObjectTemplate("Smoke", [] {
        engine::GameObject* smoke = engine::GameObject::Create("Smoke");
        smoke->AddComponent<engine::ParticleSystem>();
        return smoke;
    });
    engine::Animator* cell = Cell("Cell1");
    cell->transform()->position({40.0f, 25.0f, 0.0f});
    Wake();
    controller->WaitChangeGroupAnimation(false, true, [this] { done = true; });
    ASSERT_TRUE(RunUntil([this] { return done; }));
    // Smoke is created below the controller, so a search of its children finds it; one hiding cell
    // makes one puff.
    std::vector<engine::ParticleSystem*> puffs = controller->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0]->transform()->position(), cell->transform()->position());
    EXPECT_TRUE(puffs[0]->isPlaying());
}

} // namespace
