/*
 * Drives the push messaging centre through simulated platform events and checks the requests, logs
 * and stored values that follow. Startup waits for the dependency check; once it passes, delivered
 * tokens are saved, merged into the account and sent to the server, and received messages are
 * queued and announced. The fixture answers the account update itself so that a test can make it
 * fail. Tests therefore bring the centre up first, set an account, and then deliver a token or
 * message.
 */
#include "backend/notifications/FirebaseSolutionCenter.h"
#include "backend/storage/UserData.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/platform/PushMessaging.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using engine::PushMessaging;
using Strings = std::vector<std::string>;

class FirebaseSolutionCenterTest : public backend_testing::RequestFixture {
protected:
    FirebaseSolutionCenterTest() {
        // failUpdates is read per request, so a test can flip it after the handler is registered.
        // It is atomic because the handler and the test may touch it from different threads.
        server.On("PUT", "/api/users", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(failUpdates ? 500 : 200, failUpdates ? "down" : "{}");
        });
        AnswerTheRest();
        Net();
    }

    // The centre once the client's dependency check has answered.
    FirebaseSolutionCenter& Started() {
        // Asking for the instance is what starts the centre. The wait's result is not checked
        // here, so the centre is returned even if it never became ready.
        auto* center = FirebaseSolutionCenter::Instance();
        Await([&] { return center->isFirebaseInitialized; }, 200);
        return *center;
    }

    // Replaces the current account with a new one holding exactly these tokens; its id "pid" is
    // the one expected in the update bodies.
    std::shared_ptr<UserData> Account(Strings tokens) {
        auto user = std::make_shared<UserData>();
        user->_id = "pid";
        user->firebaseMessageTokens = std::move(tokens);
        LocalDataPlayer::UserData(user);
        return user;
    }

    Strings Paths() const {
        Strings paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }

    testing_support::LogCapture logs;
    std::atomic<bool> failUpdates{false};
};

TEST_F(FirebaseSolutionCenterTest, StartingSubscribesTheTopicAndAsksPermissionOnceTheDependenciesAreThere) {
    auto& center = Started();
    EXPECT_TRUE(center.isFirebaseInitialized);
    EXPECT_EQ(PushMessaging::Topics(), Strings{"topic"});
    EXPECT_TRUE(PushMessaging::permissionRequested());
}

TEST_F(FirebaseSolutionCenterTest, MissingDependenciesLeaveMessagingOffAndNameTheStatus) {
    // Has to be set before Instance(), which begins the check.
    PushMessaging::DependencyResult(PushMessaging::DependencyStatus::UnavailableUpdaterequired);
    auto* center = FirebaseSolutionCenter::Instance();
    // Waits for the error line, since on this path the initialized flag never changes.
    Await([&] { return logs.Contains(engine::LogType::Error, "UnavailableUpdaterequired"); }, 200);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "UnavailableUpdaterequired"));
    EXPECT_FALSE(center->isFirebaseInitialized);
    EXPECT_TRUE(PushMessaging::Topics().empty());
    PushMessaging::DeliverToken("t1"); // nobody listens
    EXPECT_EQ(engine::PlayerPrefs::GetString(FirebaseSolutionCenter::SAVED_FIREBASE_TOKEN), "");
}

TEST_F(FirebaseSolutionCenterTest, TheAccountKeepsTheLastThreeTokensAndItsFirstOneAsksForTheWelcomeMessage) {
    // One delivery and its effects. At most three tokens are kept, oldest dropped first: t1, t2,
    // t3 plus t4 becomes t2, t3, t4. A token the account already has sends nothing, and the
    // welcome message is asked for only when the list was empty.
    struct Case {
        Strings before;
        std::string token;
        std::string sent; // the account update, empty when nothing is sent
        bool welcome;
    };
    const Case cases[] = {
        {{}, "t1", R"({"id":"pid","firebaseMessageTokens":["t1"]})", true},
        {{"t1", "t2", "t3"}, "t4", R"({"id":"pid","firebaseMessageTokens":["t2","t3","t4"]})", false},
        {{"t1"}, "t2", R"({"id":"pid","firebaseMessageTokens":["t1","t2"]})", false},
        {{"t1", "t2"}, "t2", "", false},
    };
    Started();
    for (const Case& c : cases) {
        // The rows share one server and its growing record, so each row looks only at requests
        // from this index on.
        const std::size_t before = server.RequestCount();
        Account(c.before);
        Strings expected;
        if (!c.sent.empty()) expected.push_back("/api/users");
        if (c.welcome) expected.push_back("/api/notification/subject");
        PushMessaging::DeliverToken(c.token);
        AwaitRequests(before + expected.size());
        // Gives unexpected extra requests time to arrive. The last row expects none, so there this
        // wait is what makes the check meaningful.
        Settle();
        const auto requests = server.Requests();
        Strings paths;
        for (std::size_t i = before; i < requests.size(); ++i) paths.push_back(requests[i].path);
        EXPECT_EQ(paths, expected) << c.token;
        if (!c.sent.empty()) {
            EXPECT_EQ(requests[before].body, c.sent) << c.token;
        }
        if (c.welcome) {
            EXPECT_EQ(requests.back().body, R"({"subject":"welcome_message"})");
        }
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(FirebaseSolutionCenter::SAVED_FIREBASE_TOKEN), "t2");
    // "topic" comes from startup and one "all" from each of the four deliveries, including the one
    // whose token was already known.
    EXPECT_EQ(PushMessaging::Topics(), (Strings{"topic", "all", "all", "all", "all"}));
}

TEST_F(FirebaseSolutionCenterTest, TokensNeverReachTheLogAndAnEmptyTokenIsIgnored) {
    Strings handedOver;
    FirebaseSolutionCenter::uninstallTokenHandler = [&](const std::string& token) { handedOver.push_back(token); };
    Started();
    Account({"old-device-secret"});
    // Leaves no trace: the handler below receives just the second token, and that one is counted
    // as number 2 after the account's existing token.
    PushMessaging::DeliverToken("");
    PushMessaging::DeliverToken("new-device-secret");
    ASSERT_TRUE(AwaitRequests(1));
    Settle();
    EXPECT_EQ(handedOver, Strings{"new-device-secret"});
    EXPECT_TRUE(logs.Contains("Received Registration Token"));
    EXPECT_TRUE(logs.Contains("add firebaseMessage token in order: 2"));
    for (const auto& entry : logs.Entries()) {
        // Both tokens end in this text, so a single search covers the old and the new one.
        EXPECT_EQ(entry.message.find("device-secret"), std::string::npos) << entry.message;
    }
}

TEST_F(FirebaseSolutionCenterTest, AFailedAccountUpdateAsksForNoWelcomeMessage) {
    failUpdates = true;
    std::string failure;
    VorlexNetworkManager::checkCodeErrorHandler = [&](const std::string& report, std::int64_t) { failure = report; };
    Started();
    Account({});
    PushMessaging::DeliverToken("t1");
    // The point is a request that must not come, so there is nothing to await; the list was empty
    // and a successful update would have led to the welcome request.
    Settle();
    EXPECT_EQ(Paths(), Strings{"/api/users"});
    EXPECT_FALSE(failure.empty());
}

TEST_F(FirebaseSolutionCenterTest, ReceivedMessagesAreQueuedInOrderAndAnnounced) {
    auto& center = Started();
    int announced = 0;
    center.OnEventMessageReceived.Add([&] { ++announced; });
    PushMessaging::DeliverMessage({engine::OrderedMap<std::string, std::string>{{"inbox_text", "hi"}}});
    // A message without data is still queued and announced, so code that takes messages from the
    // queue has to check Data first.
    PushMessaging::DeliverMessage({});
    EXPECT_EQ(announced, 2);
    ASSERT_EQ(center.firebaseMessages.size(), 2u);
    EXPECT_EQ(center.firebaseMessages[0].Data->at("inbox_text"), "hi");
    EXPECT_FALSE(center.firebaseMessages[1].Data);
    EXPECT_TRUE(logs.Contains("Receive Message data key:inbox_text value:hi"));
}

} // namespace
