#include "learning/WaitExtention.h"

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class Host : public engine::MonoBehaviour {};

class WaitExtentionTest : public testing_support::EngineFixture {
protected:
    Host* host = testing_support::MakeObject("host")->AddComponent<Host>();
    int runs = 0;
    std::function<void()> Count() {
        return [this] { ++runs; };
    }
};

TEST_F(WaitExtentionTest, CountsRealTimeWhileTheGameIsPausedAndRunsOnce) {
    engine::Time::timeScale(0.0f);
    WaitExtention::Wait(host, 2.0f, Count());
    Step(99, 0.02f);  // 1.98 s
    EXPECT_EQ(runs, 0);
    Step(2, 0.02f);
    EXPECT_EQ(runs, 1);
    Step(100, 0.02f);
    EXPECT_EQ(runs, 1);
}

TEST_F(WaitExtentionTest, ADelayOfZeroOrLessLetsNoTimePass) {
    for (float delay : {0.0f, -1.0f}) WaitExtention::Wait(host, delay, Count());
    EXPECT_EQ(runs, 2);
}

struct HostChange {
    std::string name;
    std::function<void(Host*)> change;
    bool actionRuns;
};

class LostHostTest : public WaitExtentionTest, public ::testing::WithParamInterface<HostChange> {};

TEST_P(LostHostTest, OneSecondIntoATwoSecondWait) {
    WaitExtention::Wait(host, 2.0f, Count());
    Step(50, 0.02f);
    GetParam().change(host);
    Step(100, 0.02f);
    EXPECT_EQ(runs, GetParam().actionRuns ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    HostChanges, LostHostTest,
    ::testing::Values(HostChange{"HostDestroyed", [](Host* h) { engine::Object::Destroy(h); }, false},
                      HostChange{"ObjectDestroyed", [](Host* h) { engine::Object::Destroy(h->gameObject()); }, false},
                      HostChange{"ObjectDeactivated", [](Host* h) { h->gameObject()->SetActive(false); }, false},
                      HostChange{"RoutinesStopped", [](Host* h) { h->StopAllCoroutines(); }, false},
                      HostChange{"ComponentDisabledOnly", [](Host* h) { h->enabled(false); }, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(WaitExtentionTest, AHostWhoseObjectIsInactiveAtTheCallNeverRunsTheAction) {
    testing_support::LogCapture log;
    host->gameObject()->SetActive(false);
    WaitExtention::Wait(host, 0.5f, Count());
    host->gameObject()->SetActive(true);
    Step(100, 0.02f);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

} // namespace
