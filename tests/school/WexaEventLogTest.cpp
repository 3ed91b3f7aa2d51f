#include "school/WexaEventLog.h"
#include "school/WexaNetworkManager.h"

#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using testing_support::Reply;
namespace AZ = TarnDevelopment::Plugins::AZSpeechRecognition;

class WexaEventLogTest : public backend_testing::BackendFixture {
protected:
    WexaEventLogTest() {
        Setting("wexa_api", server.BaseUrl() + "/wexa/");
        auto user = std::make_shared<WEXA::UserData>();
        user->token = "school-token";
        LocalDataPlayer::WexaUserData(user);
        server.On("POST", "/wexa/event", Reply(200, "{}"));
        server.On("POST", "/wexa/marker", Reply(200, "{}"));
        AZ::WordResult word;
        word.category = "cat";
        word.hypothesis_score = 80;
        said.results.push_back(word);
    }
    // Posts a marker after the event so that "nothing was sent" waits for a positive signal.
    std::vector<testing_support::RecordedRequest> EventsThenMarker() {
        auto request = engine::WebRequest::Post(server.BaseUrl() + "/wexa/marker", "{}", "application/json");
        request->SendWebRequest();
        EXPECT_TRUE(Await([this] { return backend_testing::RequestsOn(server, "/wexa/marker").size() == 1; }));
        return backend_testing::RequestsOn(server, "/wexa/event");
    }

    ~WexaEventLogTest() override { engine::Clock::Reset(); }

    // Moves the fixed wall clock on by `seconds`.
    void Advance(double seconds) {
        now = now.Add(engine::TimeSpan::FromSeconds(seconds));
        engine::Clock::Set(now, {});
    }
    // The events posted so far, once `count` have arrived and a marker posted after them has too,
    // read as JSON in the order they were sent (requests under way may arrive in any order).
    std::vector<engine::JsonValue> Events(std::size_t count) {
        EXPECT_TRUE(Await([&] { return backend_testing::RequestsOn(server, "/wexa/event").size() >= count; }));
        std::vector<engine::JsonValue> arrived;
        for (const auto& request : EventsThenMarker()) arrived.push_back(*engine::JsonUtility::Parse(request.body));
        std::vector<engine::JsonValue> sent;
        for (const engine::LogEntry& entry : log.Entries()) {
            const std::string prefix = "___Track :";
            if (!entry.message.starts_with(prefix)) continue;
            const auto json = engine::JsonUtility::Parse(entry.message.substr(entry.message.find(" data:") + 6));
            if (std::find(arrived.begin(), arrived.end(), *json) != arrived.end()) sent.push_back(*json);
        }
        EXPECT_EQ(sent.size(), arrived.size());
        return sent;
    }

    testing_support::LoopbackServer server;
    testing_support::LogCapture log;
    AZ::VerificationResponse said;
    engine::DateTime now = engine::DateTime(2026, 3, 2, 9, 0, 0, engine::DateTimeKind::Utc);
};

// The foreground period: a pause 0.9 s after a resume sends nothing and the next pause counts
// from that resume; a whole second sends its seconds, truncated, and starts the next period.
TEST_F(WexaEventLogTest, ThePeriodInTheAppIsSentInWholeSeconds) {
    LocalDataPlayer::ActiveWexa(true);
    engine::Clock::Set(now, {});
    auto* timing = WEXA::WexaEventLog::Instance();
    timing->TrackApplicationResume();
    Advance(0.9);
    timing->TrackApplicationPause();
    EXPECT_TRUE(Events(0).empty());
    Advance(1.2);
    timing->TrackApplicationPause();
    Advance(0.999);
    timing->TrackApplicationPause();
    Advance(0.001);
    timing->TrackApplicationPause();
    const auto events = Events(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event_type"], "session_time");
    EXPECT_EQ(events[0]["data"], 2);
    EXPECT_EQ(events[1]["data"], 1);
}

// Activities: a second start keeps the first start and cell; a second end finds no entry (and,
// with the clock standing still between its readings, sends nothing); quitting sends the period
// first, then one "play_activity" per game still timed; less than a second is sent as 0 s.
TEST_F(WexaEventLogTest, ActivitiesAreTimedFromTheirFirstStartAndQuitEndsThemAll) {
    LocalDataPlayer::ChangeMode(true);
    engine::Clock::Set(now, {});
    auto* timing = WEXA::WexaEventLog::Instance();
    timing->TrackApplicationResume();
    timing->TrackStartActivity("luckywheel", "Wheel of pets");
    Advance(2.5);
    timing->TrackStartActivity("luckywheel", "Another cell");
    timing->TrackStartActivity("snakeladder", "");
    Advance(3);
    timing->TrackEndActivity("luckywheel");
    timing->TrackEndActivity("luckywheel");
    timing->TrackStartActivity("trampoline", "Jump");
    Advance(1);
    timing->TrackApplicationQuit();
    const auto events = Events(4);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event_type"], "play_activity");
    EXPECT_EQ(events[0]["mode"], "wexa_play");
    EXPECT_EQ(events[0]["data"]["game"], "luckywheel");
    EXPECT_EQ(events[0]["data"]["sec"], 5);
    EXPECT_EQ(events[0]["data"]["cell"], "Wheel of pets");
    EXPECT_EQ(events[0]["data"]["is_learning_path"], false);
    EXPECT_EQ(events[1]["event_type"], "session_time");
    EXPECT_EQ(events[1]["data"], 6);
    std::vector<std::pair<std::string, int>> ended;
    for (std::size_t i = 2; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["event_type"], "play_activity");
        ended.emplace_back(events[i]["data"]["game"], events[i]["data"]["sec"]);
    }
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (std::vector<std::pair<std::string, int>>{{"snakeladder", 4}, {"trampoline", 1}}));

    timing->TrackStartActivity("soccer", "Goal");
    Advance(0.5);
    timing->TrackEndActivity("soccer");
    const auto short_ = Events(5);
    ASSERT_EQ(short_.size(), 5u);
    EXPECT_EQ(short_[4]["data"]["sec"], 0);
    EXPECT_EQ(short_[4]["data"]["cell"], "Goal");
}

// A spoken word goes to the event log as "speak_word" with its word results, in school mode and
// in play mode; the ordinary app sends nothing.
TEST_F(WexaEventLogTest, ASpokenWordIsLoggedOnlyInTheSchoolEdition) {
    struct Case {
        bool school, play;
        const char* mode;
    };
    for (const Case c : {Case{true, false, "wexa_school"}, Case{false, true, "wexa_play"}, Case{false, false, ""}}) {
        LocalDataPlayer::ActiveWexa(c.school);
        LocalDataPlayer::ChangeMode(c.play);
        const std::size_t before = backend_testing::RequestsOn(server, "/wexa/event").size();
        WEXA::WexaEventLog::TrackWord("speechlab", true, said, "st-1_cat_1");
        if (!c.school && !c.play) {
            EXPECT_EQ(EventsThenMarker().size(), before);
            continue;
        }
        ASSERT_TRUE(Await([&] { return backend_testing::RequestsOn(server, "/wexa/event").size() == before + 1; }));
        const auto request = backend_testing::RequestsOn(server, "/wexa/event").back();
        EXPECT_EQ(request.Header("Authorization"), "school-token");
        const auto event = engine::JsonUtility::Parse(request.body);
        ASSERT_TRUE(event);
        EXPECT_EQ((*event)["event_type"], "speak_word");
        EXPECT_EQ((*event)["mode"], c.mode);
        EXPECT_EQ((*event)["activity"], "speechlab");
        EXPECT_EQ((*event)["try_again"], true);
        EXPECT_EQ((*event)["sound_id"], "st-1_cat_1");
        ASSERT_EQ((*event)["data"].size(), 1u);
        EXPECT_EQ((*event)["data"][0]["category"], "cat");
    }
}

// While the school client is in the scene, the app's focus and pause start and end the period,
// and quitting sends the last one.
TEST_F(WexaEventLogTest, TheSchoolClientForwardsTheAppsLifeCycle) {
    LocalDataPlayer::ActiveWexa(true);
    engine::Clock::Set(now, {});
    ASSERT_TRUE(WexaNetworkManager::Instance());
    engine().ApplicationFocus(true);
    Advance(3);
    engine().ApplicationFocus(false);
    engine().ApplicationPause(true);
    Advance(60);
    engine().ApplicationPause(false);
    Advance(4);
    engine().ApplicationQuit();
    const auto events = Events(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event_type"], "session_time");
    EXPECT_EQ(events[0]["data"], 3);
    EXPECT_EQ(events[1]["data"], 4);
}

} // namespace
