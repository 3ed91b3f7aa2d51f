#include "school/WexaEventLog.h"

#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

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

    testing_support::LoopbackServer server;
    AZ::VerificationResponse said;
};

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

} // namespace
