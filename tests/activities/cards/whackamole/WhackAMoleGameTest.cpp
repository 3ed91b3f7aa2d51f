#include "tests/activities/cards/whackamole/WhackAMoleFixture.h"

#include "tests/support/LogCapture.h"

#include "activities/cards/whackamole/WhackAMoleBonusPanelController.h"

#include "engine/ui/Button.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::WhackAMoleFixture;

class WhackAMoleGameTest : public WhackAMoleFixture {
protected:
    // Five content levels that each pass at the first gem: five gem taps end the game.
    void PlayToTheLastGoal() {
        const std::string level = Level(0);
        OneGame(Set(level + "," + level + "," + level + "," + level + "," + level, "-",
                    MoleOf(true, "cat.png") + "," + MoleOf(false, "dog.png")));
        StartAndPlay();
        for (int gem = 0; gem < 5; ++gem) {
            Hole* hole = AwaitUpMole(true);
            ASSERT_NE(hole, nullptr);
            TapMole(*hole);
        }
    }
    static bool AnyBusy() {
        for (const auto& hole : Manager().mole_list)
            if (hole->isOut()) return true;
        return false;
    }
};

// Goals small enough to pass level 5 end the game at once with time left, once
// every opened hole is free; a second end does nothing.
TEST_F(WhackAMoleGameTest, PassingTheLastGoalEndsTheGameWithTimeLeftAndOnlyOnce) {
    testing_support::LogCapture log;
    PlayToTheLastGoal();
    ASSERT_TRUE(Await([] { return Manager().isEnd; }));
    EXPECT_TRUE(log.Contains("Game Ended"));
    EXPECT_EQ(Manager().current_level, 6);
    EXPECT_LT(Manager().timer, Manager().timer_limit - 30.0f);
    EXPECT_FALSE(AnyBusy()) << "the end waits until every opened hole is free";
    ASSERT_TRUE(Await([&] { return ended == 1; }));
    EXPECT_EQ(Manager().current_gem_collect, 1) << "five parts of three make one gem";
    EXPECT_EQ(RequestsTo("POST", "/api/reward/child"), 1u);
    Manager().EndGameReward(false);
    Settle();
    EXPECT_EQ(RequestsTo("POST", "/api/reward/child"), 1u);
    EXPECT_EQ(ended, 1);
}

// A jewel request the server refuses ends in the network's error dialog, whose OK leaves the game.
TEST_F(WhackAMoleGameTest, AFailingJewelRequestShowsTheErrorDialogAndLeaves) {
    rewardStatus = 500;
    PlayToTheLastGoal();
    ASSERT_TRUE(Await([this] { return RequestsTo("POST", "/api/reward/child") == 1; }));
    ASSERT_TRUE(Await([] { return DialogUp(); }));
    EXPECT_EQ(ended, 0);
    TapOk();
    EXPECT_TRUE(Await([] { return engine::SceneManager::GetActiveScene().name() != "WhackAMole"; }));
    EXPECT_EQ(ended, 0);
}

// At 100 % of a download the child gets 5.5 s more to play when 5 whole seconds
// or less remain (or the time is up); otherwise only the gauge moves.
TEST_F(WhackAMoleGameTest, ACompletedDownloadLeavesFiveAndAHalfSecondsToPlay) {
    OneGame(Set("-", "-", "-"));
    StartAndPlay();
    WhackAMole::WhackAMoleManager& manager = Manager();
    manager.isStart = false;
    struct Row {
        float timer, percent, limit;
    } const rows[] = {
        {57.0f, 100.0f, 62.5f}, // 3 s left
        {52.0f, 100.0f, 60.0f}, // 8 s left
        {54.1f, 100.0f, 59.6f}, // 5.9 s: 5 whole seconds
        {54.0f, 100.0f, 60.0f}, // 6 s
        {62.0f, 100.0f, 67.5f}, // after the end
        {57.0f, 99.9f, 60.0f},  // not yet done
    };
    for (const Row& row : rows) {
        manager.timer = row.timer;
        manager.timer_limit = 60.0f;
        manager.SetDownloadProcess(row.percent);
        EXPECT_FLOAT_EQ(manager.timer_limit, row.limit) << row.timer << " s at " << row.percent << " %";
        EXPECT_FLOAT_EQ(manager.loading_Animator->GetFloat("Process"), row.percent);
    }
}

// The instant game of a host screen opens its holes once "start_sfx" has played,
// or after 2 s without that sound (the scene without any named sound plays on);
// its built-in gem mole comes at every spawn of level 1, and a time scale of 0
// freezes its clock and its moles.
class WhackAMoleInstantTest : public WhackAMoleFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WhackAMoleInstantTest, OpensItsHolesAfterTheStartSoundAndStandsStillAtTimeScaleZero) {
    const bool startSound = GetParam();
    engine::SceneManager::LoadScene("WhackAMole");
    ASSERT_TRUE(Await([] { return Found() != nullptr; }));
    WhackAMole::WhackAMoleManager& manager = Manager();
    if (!startSound) manager.sfx = nullptr;
    const double started = engine::Time::timeAsDouble();
    manager.Init();
    ASSERT_TRUE(
        Await([&] { return !manager.mole_list.empty() && manager.mole_list[0]->m_Animator->GetBool("isShow"); }));
    EXPECT_NEAR(engine::Time::timeAsDouble() - started, startSound ? 1.0 : 2.0, 0.05);
    ASSERT_TRUE(Await([&] { return manager.isStart; }));
    EXPECT_EQ(manager.timer_limit, 15.0f);
    Hole* hole = AwaitUpMole(true);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->current_mole->transform()->GetSiblingIndex(), static_cast<int>(WhackAMole::Mole::GemQuibb));
    Step(3);
    engine::Time::timeScale(0.0f);
    const float timer = manager.timer;
    const float y = MoleY(*hole);
    Step(30);
    EXPECT_EQ(manager.timer, timer);
    EXPECT_EQ(MoleY(*hole), y);
    engine::Time::timeScale(1.0f);
    Step(3);
    EXPECT_GT(manager.timer, timer);
}

INSTANTIATE_TEST_SUITE_P(StartSound, WhackAMoleInstantTest, ::testing::Bool());

// A host screen's continue button ends the instant game without the end's 1.25 s
// delay: the panel shows at once and the host's action runs 2.5 s later (no gem,
// no jewel request); a second press does nothing.
TEST_F(WhackAMoleGameTest, TheContinueButtonEndsTheInstantGameAtOnceAndOnlyOnce) {
    engine::SceneManager::LoadScene("WhackAMole");
    ASSERT_TRUE(Await([] { return Found() != nullptr; }));
    WhackAMole::WhackAMoleManager& manager = Manager();
    int continued = 0;
    manager.InitContinueButton([&] { ++continued; });
    manager.Init();
    ASSERT_TRUE(Await([&] { return manager.isStart; }));
    EXPECT_FALSE(manager.continue_Button->gameObject()->activeSelf());
    manager.ShowContinueButton();
    Tap(*manager.continue_Button->gameObject());
    EXPECT_TRUE(manager.isEnd);
    EXPECT_TRUE(manager.bonus_WhackAMoleBonusPanelController->isShow);
    Wait(2.4f);
    EXPECT_EQ(continued, 0);
    Wait(0.2f);
    EXPECT_EQ(continued, 1);
    Tap(*manager.continue_Button->gameObject());
    Wait(3.0f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(RequestsTo("POST", "/api/reward/child"), 0u);
}

// The holes and moles of a content game whose clock has stopped, shown one by one.
class WhackAMoleHoleTest : public WhackAMoleFixture {
protected:
    void SetUp() override {
        OneGame(Set("-", "-", MoleOf(true, "cat.png") + "," + MoleOf(false, "dog.png") + "," + MoleOf(true, "")));
        StartAndPlay();
        Manager().isStart = false;
        ASSERT_TRUE(Await([] {
            for (const auto& hole : Manager().mole_list)
                if (hole->isOut()) return false;
            return true;
        }));
    }
    static Hole& HoleAt(std::size_t index) { return *Manager().mole_list.at(index); }
};

// A content gem mole without a picture keeps the built-in Pira look and is
// tapped as a normal mole: its hit animation's "hit" frees the hole, at once
// when the game is not running.
TEST_F(WhackAMoleHoleTest, AGemMoleWithoutAPictureShowsPiraAndIsHitAsANormalMole) {
    Hole& hole = HoleAt(0);
    hole.doShow(static_cast<int>(WhackAMole::Mole::Pira), 3.0f);
    Wait(0.8f);
    Mole& mole = *hole.mole_MoleController;
    EXPECT_EQ(mole.gameObject()->name(), "Pira");
    EXPECT_EQ(mole.mole_index, -1);
    EXPECT_FALSE(mole.isGem);
    EXPECT_EQ(mole.m_Image->sprite(), nullptr) << "the template's look";
    TapMole(hole);
    EXPECT_TRUE(mole.isClicked);
    EXPECT_FALSE(hole.gem_Transform->gameObject()->activeSelf());
    EXPECT_EQ(Manager().current_mole_collect, 0);
    Wait(0.5f);
    EXPECT_TRUE(hole.isOut()) << "the hit animation still plays";
    Wait(0.2f);
    EXPECT_FALSE(hole.isOut());
}

// A tap while the game's pause flag is set is ignored and leaves the mole up;
// the moves stand still meanwhile.
TEST_F(WhackAMoleHoleTest, ATapWhilePausedIsIgnoredAndKeepsTheMole) {
    Hole& hole = HoleAt(1);
    hole.doShow(static_cast<int>(WhackAMole::Mole::GemQuibb), 5.0f);
    Wait(0.3f);
    Manager().isPause = true;
    const float y = MoleY(hole);
    const int taps = Manager().countTapItem;
    TapMole(hole);
    Step(10);
    EXPECT_FALSE(hole.mole_MoleController->isClicked);
    EXPECT_EQ(Manager().countTapItem, taps);
    EXPECT_EQ(MoleY(hole), y);
    Manager().isPause = false;
    TapMole(hole);
    EXPECT_TRUE(hole.mole_MoleController->isClicked);
    EXPECT_TRUE(hole.gem_Transform->gameObject()->activeSelf());
}

// The stay of a mole whose hole has since shown a newer one does not sink the newer mole.
TEST_F(WhackAMoleHoleTest, AnOlderStayNeverSinksANewerMole) {
    Hole& hole = HoleAt(0);
    hole.doShow(static_cast<int>(WhackAMole::Mole::Quibb), 1.0f);
    Wait(1.0f); // up since 0.7 s, its stay ends at 1.7 s
    hole.doShow(static_cast<int>(WhackAMole::Mole::Quibb), 5.0f);
    Wait(1.2f);
    EXPECT_EQ(MoleY(hole), hole.mole_show_position.y);
    Wait(0.5f);
    EXPECT_EQ(MoleY(hole), hole.mole_show_position.y);
    EXPECT_EQ(hole.spawn_count, 2);
}

// A gem mole tapped once the clock has run out passes its level but does not
// start the clock again.
TEST_F(WhackAMoleHoleTest, AGemTappedAfterTheTimeIsUpStartsNoMorePlay) {
    Manager().timer = Manager().timer_limit + 0.5f;
    Hole& hole = HoleAt(0);
    hole.doShow(static_cast<int>(WhackAMole::Mole::GemQuibb), 3.0f);
    Wait(0.8f);
    Manager().current_level_mole_pass = 1;
    TapMole(hole);
    EXPECT_EQ(Manager().current_level, 2);
    EXPECT_FALSE(Manager().isStart);
    Wait(1.0f);
    EXPECT_FALSE(UpMole(true) || UpMole(false)) << "no mole comes";
}

} // namespace
