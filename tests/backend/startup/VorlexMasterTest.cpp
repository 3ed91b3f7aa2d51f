/*
 * Checks where the master record comes from: a fetch during Init, or the text that an earlier good
 * fetch left in the preferences. A good answer replaces both the stored text and the record in
 * memory, while a bad one changes neither. Init's result tells whether there is a master at the
 * end, not whether the fetch worked. Failures must stay away from the general error handler, so
 * the fixture records what reaches it.
 */
#include "backend/startup/VorlexMaster.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using testing_support::Reply;

// Holds both a prod and a dev address, so a test can check either one to see that the complete
// record survived.
constexpr const char* kGood = R"({"english_address":{"prod":"https://prod.example/api/","dev":"https://dev.example/api/"}})";

class VorlexMasterTest : public backend_testing::BackendFixture {
protected:
    VorlexMasterTest() {
        Setting("master_bucket", server.BaseUrl() + "/bucket/");
        VorlexNetworkManager::checkCodeErrorHandler = [this](const std::string&, std::int64_t code) {
            failures.push_back(code);
        };
    }

    // Starts the fetch and runs frames until the task has completed; only then is there a result
    // to read.
    bool Init() {
        auto task = VorlexMaster::Init();
        EXPECT_TRUE(Await([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    testing_support::LoopbackServer server;
    std::vector<std::int64_t> failures; // statuses that reached CheckCodeError; none should
};

TEST_F(VorlexMasterTest, AGoodFetchIsStoredAsReceivedAndBecomesTheMaster) {
    server.On("GET", "/bucket/vorlex_master.json", Reply(200, kGood));
    EXPECT_TRUE(Init());
    // Compared as text: the body is stored as it came, not written out again from the parsed
    // record.
    EXPECT_EQ(PlayerPrefs::GetString("VorlexMaster"), kGood);
    ASSERT_TRUE(VorlexMaster::Master());
    EXPECT_EQ(VorlexMaster::Master()->english_address->prod, "https://prod.example/api/");
    EXPECT_EQ(server.Requests().front().Header("Content-Type"), "application/json");
    EXPECT_TRUE(failures.empty());
}

TEST_F(VorlexMasterTest, AFirstRunWithoutAnAnswerHasNoMasterAndWarns) {
    server.On("GET", "/bucket/vorlex_master.json", Reply().Dropped());
    testing_support::LogCapture log;
    EXPECT_FALSE(Init());
    // Neither a fetched nor a stored copy exists, so there is no master, and Init gives false.
    EXPECT_FALSE(VorlexMaster::Master());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "true means this service is available, false means this service is not available"));
    EXPECT_TRUE(failures.empty()); // the start-up goes on without a failure dialog
}

// A fetch that fails leaves the copy of the last good fetch in place, in the store and in memory.
TEST_F(VorlexMasterTest, AFailedFetchKeepsTheLastGoodCopy) {
    struct Case {
        const char* what;
        Reply reply;
    };
    // The middle rows have status 200, so the status alone is not enough: the body must parse and
    // be a JSON object before it may replace the stored copy.
    const Case cases[] = {
        {"an error status", Reply(500, R"({"error":"down"})")},
        {"a body that does not parse", Reply(200, "<html>captive portal</html>")},
        {"a JSON body that is no object", Reply(200, "[1,2]")},
        {"no answer", Reply().Dropped()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Relaunch();
        // Seeded after Relaunch and before Init, this plays the part of the copy left by the last
        // good run.
        PlayerPrefs::SetString("VorlexMaster", kGood);
        failures.clear();
        testing_support::LoopbackServer failing;
        failing.On("GET", "/bucket/vorlex_master.json", c.reply);
        Setting("master_bucket", failing.BaseUrl() + "/bucket/");

        // True although the fetch failed, because the stored copy still provides a master.
        EXPECT_TRUE(Init());
        EXPECT_EQ(PlayerPrefs::GetString("VorlexMaster"), kGood);
        ASSERT_TRUE(VorlexMaster::Master());
        EXPECT_EQ(VorlexMaster::Master()->english_address->dev, "https://dev.example/api/");
        EXPECT_TRUE(failures.empty());
    }
}

TEST_F(VorlexMasterTest, BeforeTheFetchTheCopyOfThePreviousRunIsUsedThenTheFetchedOne) {
    PlayerPrefs::SetString("VorlexMaster", kGood);
    // Read before Init, so the record can only come from the preferences. The last check shows
    // that having read it early does not stop the fetched one from taking over.
    EXPECT_EQ(VorlexMaster::Master()->english_address->prod, "https://prod.example/api/");
    server.On("GET", "/bucket/vorlex_master.json", Reply(200, R"({"english_address":{"prod":"https://new.example/api/"}})"));
    EXPECT_TRUE(Init());
    EXPECT_EQ(VorlexMaster::Master()->english_address->prod, "https://new.example/api/");
}

} // namespace
