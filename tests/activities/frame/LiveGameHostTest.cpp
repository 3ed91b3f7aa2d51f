/*
 * Runs the class's game host and its countdown frame by frame and checks what they show, report
 * and pay. The fixture wires the timer and the video page into the host by hand, then records two
 * outputs: the time text at the moment of each time-out, and the gems handed to the static result
 * hook. Tests start the countdown, step the clock between ticks and compare these records. The
 * hooks are shared by the whole process, so they are cleared again after use.
 */
#include "activities/frame/live/LiveGameEntry.h"
#include "activities/frame/live/TimeAtkManager.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LiveClass::LiveGameEntry;

// The class's game host with its countdown, its time text and its video page, on a stepped clock.
class LiveGameHostTest : public testing_support::EngineFixture {
protected:
    // The timer's fields and the host's links are set before the first step, so no frame runs on a
    // half-wired host.
    LiveGameHostTest() {
        auto* host = engine::GameObject::Create("GameEntry");
        entry = host->AddComponent<LiveGameEntry>();
        timer = engine::GameObject::Create("TimeAtk")->AddComponent<TimeAtkManager>();
        timer->timePanel = engine::GameObject::Create("TimePanel");
        timer->timeLeftTxt = engine::GameObject::Create("TimeText")->AddComponent<engine::Text>();
        // Stores the text, not just a count, so a test can tell that "00" was already on show when
        // the time-out was reported.
        timer->OnOverTimeAtk.Add([this] { overs.push_back(timer->timeLeftTxt->text()); });
        entry->timeAtkManager = timer;
        entry->videoPage = engine::GameObject::Create("VideoPage");
        LiveGameEntry::giveResult = [this](std::int32_t gems) { paid.push_back(gems); };
        Step();
    }
    // The hook is static and captures this fixture; left set, it would point to a destroyed object
    // in the next test.
    ~LiveGameHostTest() override { LiveGameEntry::giveResult = nullptr; }

    // Runs in frames of 0.05 s, so 9.5 s is 190 frames. Adding 0.5 before the cast rounds to the
    // nearest frame, since a quotient just below a whole number would otherwise lose one.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    LiveGameEntry* entry = nullptr;
    TimeAtkManager* timer = nullptr;
    std::vector<std::string> overs;
    std::vector<std::int32_t> paid;
};

TEST_F(LiveGameHostTest, ACountdownTicksAtOnceAndNeverStartsBelowElevenSeconds) {
    // The first case is raised to the minimum, the second sits exactly on it and the third is
    // taken as asked.
    for (const auto& [asked, from] : {std::pair{5.0f, 11.0f}, std::pair{11.0f, 11.0f}, std::pair{30.0f, 30.0f}}) {
        overs.clear();
        timer->StartTime(asked);
        EXPECT_EQ(timer->timeSetup, from);
        EXPECT_EQ(timer->timeLeft, from - 1); // the first tick runs at once
        EXPECT_TRUE(timer->timePanel->activeSelf());
        // Stops halfway between two ticks, so rounding cannot decide the outcome. From 11, 9.5 s
        // gives the tick at once and nine more: one second left. The next second holds the last
        // tick.
        Seconds(from - 1.5f);
        EXPECT_TRUE(overs.empty()) << asked;
        EXPECT_EQ(timer->timeLeftTxt->text(), "01");
        Seconds(1.0f);
        EXPECT_EQ(overs, std::vector<std::string>{"00"}) << asked;
        EXPECT_FALSE(timer->timePanel->activeSelf());
        EXPECT_FALSE(timer->IsCounting());
    }
}

TEST_F(LiveGameHostTest, AGameEndedWithOneSecondLeftPaysThreeAndOneAtTheTimeOutPaysOne) {
    timer->StartTime(11);
    Seconds(9.5f); // ticks at once and at 1 ... 9 s: one second left
    ASSERT_EQ(timer->TimeLeft(), 1);
    timer->StopTimeAtk();
    entry->ShowResult();
    Seconds(5.0f);
    // The pay depends on the time left: 1 second pays three, 0 pays one.
    EXPECT_EQ(timer->timeLeft, 1.0f); // kept after the stop
    timer->StartTime(11);
    Seconds(10.5f);
    ASSERT_EQ(overs.size(), 1u);
    entry->ShowResult();
    // No step runs after the second result, so the payment for a time-out has to arrive within the
    // call itself.
    EXPECT_EQ(paid, (std::vector<std::int32_t>{3, 1}));
    EXPECT_TRUE(entry->videoPage->activeSelf());
}

// The sounds play through the sound manager; a panel without its tick sounds still times out.
TEST_F(LiveGameHostTest, ACountdownWithoutItsTickSoundsStillRunsOut) {
    // With a sound manager present, the ticks run with sounds the fixture never assigned.
    engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    Step();
    timer->StartTime(11);
    Seconds(10.5f);
    EXPECT_EQ(overs, std::vector<std::string>{"00"});
    EXPECT_FALSE(timer->IsCounting());
}

TEST_F(LiveGameHostTest, AGameTypeWithoutATemplateStartsNothingAndClearingShowsTheVideoPage) {
    std::vector<std::string> asked;
    // An empty name means the type has no template. Each request is noted, to show that both types
    // were looked up.
    LiveGameBehavior::templateOfGame = [&asked](const std::string& type) {
        asked.push_back(type);
        return type == "TTS" ? std::string("Tests/LiveGame") : std::string();
    };
    engine::ObjectTemplate::FindOrRegister("Tests/LiveGame", [] { return engine::GameObject::Create("LiveGame"); });
    entry->data = LiveGameData("LB", "{}", 30);
    entry->Init();
    EXPECT_FALSE(entry->_activePrefab);
    EXPECT_FALSE(entry->videoPage->activeSelf()); // hidden until the class clears the host
    entry->data = LiveGameData("TTS", "{}", 30);
    entry->Init();
    ASSERT_TRUE(entry->_activePrefab);
    EXPECT_EQ(entry->_activePrefab->transform()->parent(), entry->transform());
    timer->StartTime(30);
    // Clearing removes the game, stops the running countdown and pays nothing, unlike a result.
    entry->ClearEntry();
    Step();
    EXPECT_FALSE(entry->_activePrefab);
    EXPECT_TRUE(entry->videoPage->activeSelf());
    EXPECT_FALSE(timer->IsCounting());
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"LB", "TTS"}));
    LiveGameBehavior::templateOfGame = nullptr;
}

// After the first host is destroyed, the lookup has to give the new one and not a stale pointer.
TEST_F(LiveGameHostTest, TheHostIsFoundAgainAfterItsSceneWasReplaced) {
    EXPECT_EQ(LiveGameEntry::Instance(), entry);
    engine::Object::Destroy(entry->gameObject());
    Step();
    auto* next = engine::GameObject::Create("NextEntry")->AddComponent<LiveGameEntry>();
    EXPECT_EQ(LiveGameEntry::Instance(), next);
}

} // namespace
