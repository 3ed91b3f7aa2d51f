/*
 * Checks the network manager against a loopback HTTP server: how the base address is chosen, how
 * requests are built and sent, and how answers, failures and timeouts reach the caller. The
 * fixture points the local address at its own server and stores the server kind before a manager
 * exists, because the manager takes its kind from storage when it is created. Tests register
 * replies, send through one of the manager's paths and pump the engine with Await or Step until a
 * callback or log line shows up. They then compare what the caller received with what the server
 * recorded and what was logged.
 */
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>

namespace {

using engine::LogType;
using testing_support::Reply;
using Auth = VorlexNetworkManager::Auth;
using Kind = VorlexNetworkManager::ServerAddress;

class VorlexNetworkManagerTest : public backend_testing::BackendFixture {
protected:
    // The server member is already constructed when this body runs, so its port can go into the
    // settings. The kind is stored here, ahead of the first Manager() call; a kind stored after
    // that call would not be the one the manager started with.
    VorlexNetworkManagerTest() {
        Setting("local_api", server.BaseUrl() + "/api/");
        Setting("health_check_url", server.BaseUrl() + "/healthcheck");
        LocalDataPlayer::Server(static_cast<int>(Kind::Local));
    }

    // Creates the manager on first use rather than in the constructor, which leaves a test room to
    // change settings, preferences or the stored kind beforehand.
    VorlexNetworkManager& Manager() {
        if (!VorlexNetworkManager::Instance())
            engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
        return *VorlexNetworkManager::Instance();
    }

    // Sends through the fire-and-forget path and waits for one of the callbacks.
    struct Outcome {
        // Optionals keep "callback never ran" apart from "callback ran with an empty text", a
        // difference the 204 test depends on.
        std::optional<std::string> success;
        std::optional<std::string> error;
    };
    // Blocks until one of three things happens: success, error, or a report through
    // checkErrorHandler. With withErrorCallback false, a failure ends the wait only if the test
    // has installed a handler that fills reported; otherwise the wait runs out and the expectation
    // fails.
    Outcome Send(VorlexNetworkManager::Request request, bool withErrorCallback = true) {
        // Shared by the callbacks, so one that runs after the wait has given up still writes into
        // live memory instead of a finished stack frame.
        auto outcome = std::make_shared<Outcome>();
        Manager().SendWebRequest(
            request, [outcome](std::string body) { outcome->success = body; },
            withErrorCallback ? VorlexNetworkManager::TextCallback([outcome](std::string e) { outcome->error = e; })
                              : VorlexNetworkManager::TextCallback());
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Await([&] { return outcome->success || outcome->error || reported; }));
        return *outcome;
    }

    testing_support::LoopbackServer server;
    std::optional<std::string> reported; // what reached CheckError
};

TEST_F(VorlexNetworkManagerTest, TheStoredServerKindChoosesTheBaseAddress) {
    struct Case {
        Kind kind;
        const char* master; // the stored master configuration; empty for none
        std::string address;
    };
    // The rows cover overrides that are taken and ones that are ignored. A wexa_address entry does
    // not move Production, AWS keeps the development default even when the configuration names
    // both addresses, and the unknown kind 9 also ends up there. 127.0.0.1.evil.example shows that
    // the whole host has to match, not just its beginning.
    const Case cases[] = {
        {Kind::Production, "", "https://api.test.example/api/"},
        {Kind::Production, R"({"english_address": {"prod": "https://moved.example/v2/api/"}})",
         "https://moved.example/v2/api/"},
        {Kind::Production, R"({"wexa_address": {"prod": "https://wexa.example/api/"}})", "https://api.test.example/api/"},
        {Kind::Development, R"({"english_address": {"dev": "https://dev-moved.example/api/"}})",
         "https://dev-moved.example/api/"},
        {Kind::Development, "", "https://dev-api.test.example/api/"},
        {Kind::AWS, R"({"english_address": {"prod": "https://a.example/api/", "dev": "https://b.example/api/"}})",
         "https://dev-api.test.example/api/"},
        {Kind::Internal, "", "http://10.9.9.9:2019/api/"},
        {static_cast<Kind>(9), "", "https://dev-api.test.example/api/"},
        // Plain http is refused except to this machine.
        {Kind::Production, R"({"english_address": {"prod": "http://evil.example/api/"}})",
         "https://api.test.example/api/"},
        {Kind::Production, R"({"english_address": {"prod": "http://127.0.0.1.evil.example/api/"}})",
         "https://api.test.example/api/"},
        {Kind::Production, R"({"english_address": {"prod": "http://127.0.0.1:8080/api/"}})",
         "http://127.0.0.1:8080/api/"},
        {Kind::Production, R"({"english_address": {"prod": "http://localhost/api/"}})", "http://localhost/api/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        // The relaunch and the stored configuration both come before Manager(), so the row's
        // values are in place when the manager is first asked for.
        Relaunch();
        engine::PlayerPrefs::SetString("VorlexMaster", c.master);
        Manager().serverAddress = c.kind;
        testing_support::LogCapture log;
        EXPECT_EQ(Manager().Address(), c.address);
        EXPECT_EQ(log.Contains(LogType::Warning, "is not https"),
                  std::string_view(c.address).starts_with("https://api.test") && std::string_view(c.master).find("http://") != std::string_view::npos);
    }
}

TEST_F(VorlexNetworkManagerTest, ALocalLoginGoesToTheLoopbackBaseWithTheRawTokenAndLogsNoSecret) {
    Setting("local_api", "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/");
    server.On("POST", "/api/users/login", Reply(200, R"({"_id":"p1","token":"tok-from-server-987"})"));
    // Must be stored before the request is built with Auth::Parent, which puts it in the
    // Authorization header.
    LocalDataPlayer::ParentToken("stored-tok-123");
    testing_support::LogCapture log;

    const std::string url = Manager().Address() + Manager().route.LOGIN;
    EXPECT_EQ(url, "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/users/login");
    Outcome outcome =
        Send(VorlexNetworkManager::FormRequest(url, {{"username", "ann"}, {"password", "pw-secret-456"}}, Auth::Parent));

    EXPECT_EQ(outcome.success, R"({"_id":"p1","token":"tok-from-server-987"})");
    ASSERT_EQ(server.RequestCount(), 1u);
    const auto request = server.Requests().front();
    // The header is the bare token, with no scheme word such as Bearer in front.
    EXPECT_EQ(request.Header("Authorization"), "stored-tok-123");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.formFields, (testing_support::NameValues{{"username", "ann"}, {"password", "pw-secret-456"}}));
    EXPECT_TRUE(log.Contains("[Network] SendWebRequest 'POST' uri :" + url));
    EXPECT_TRUE(log.Contains("[Network] Data received: \n'POST' uri :" + url));
    // Each secret takes a different way through the manager: the answer's body, the request header
    // and a form field. The two checks above show that logging did happen, so their absence here
    // means something.
    for (const char* secret : {"tok-from-server-987", "stored-tok-123", "pw-secret-456"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// The object that asked is destroyed while its answer is on the way (a scene closed mid-request):
// neither of its callbacks runs, and what they captured is freed before the answer comes in.
TEST_F(VorlexNetworkManagerTest, AnAnswerForADestroyedOwnerRunsNoCallbackAndItsCapturesAreFreed) {
    std::promise<void> gate;
    // The handler holds its own copy, which a plain future would not allow. Should an assertion
    // leave the test early, destroying the promise makes the state ready and releases the waiting
    // handler.
    std::shared_future<void> opened = gate.get_future().share();
    server.On("GET", "/api/game", [opened](const testing_support::RecordedRequest&) {
        opened.wait();
        return Reply(200, R"({"game":1})");
    });
    engine::GameObject* owner = engine::GameObject::Create("Asking");
    auto held = std::make_shared<int>(0);
    // Taken before held is moved into the success callback. After the move the callback is the
    // sole owner, so the weak pointer expires exactly when the callback's captures are destroyed.
    const std::weak_ptr<int> watched = held;
    int ran = 0;
    testing_support::LogCapture log;
    Manager().SendWebRequest(VorlexNetworkManager::QueryRequest("GET", Manager().Address() + "game", Auth::Child),
                             engine::BindTo(owner, [&ran, held = std::move(held)](std::string) { ++ran; }),
                             engine::BindTo(owner, [&ran](std::string) { ++ran; }));
    // The owner may go only once the request has reached the server; otherwise the test would not
    // cover an answer that is still under way.
    ASSERT_TRUE(Await([&] { return server.RequestCount() == 1; }));
    engine::Object::Destroy(owner);
    Step();
    // Checked while the gate is still closed, so it cannot be the answer's arrival that freed the
    // captures.
    EXPECT_TRUE(watched.expired());
    gate.set_value();
    // The log line proves the answer was processed. The extra step afterwards gives a wrongly kept
    // callback the chance to run before the count is checked.
    ASSERT_TRUE(Await([&] { return log.Contains("[Network] Data received"); }));
    Step();
    EXPECT_EQ(ran, 0);
}

TEST_F(VorlexNetworkManagerTest, LoggedBodiesHideTokenAndPasswordValues) {
    // Covers a plain token, a sessionKey and a childToken nested inside an array; the username
    // must stay readable in the log.
    server.On("GET", "/api/users/children", Reply(200, R"({"username":"ann","token":"tok-1","sessionKey":"k-2",)"
                                                   R"("children":[{"childToken":"tok-3"}]})"));
    testing_support::LogCapture log;
    Outcome outcome = Send(VorlexNetworkManager::QueryRequest("GET", Manager().Address() + "users/children", Auth::Parent));
    EXPECT_NE(outcome.success->find("tok-3"), std::string::npos); // the caller gets the whole answer
    EXPECT_TRUE(log.Contains(R"("username":"ann")"));
    for (const char* secret : {"tok-1", "k-2", "tok-3"}) EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(VorlexNetworkManagerTest, A401ReachesOnErrorWithTheStatusLineThenTheBody) {
    server.On("GET", "/api/users/children", Reply(401, R"({"message":"token invalid"})"));
    testing_support::LogCapture log;
    const std::string url = Manager().Address() + Manager().route.CHILDREN;
    Outcome outcome = Send(VorlexNetworkManager::QueryRequest("GET", url, Auth::Parent));

    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, "HTTP/1.1 401 Unauthorized\n{\"message\":\"token invalid\"}");
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(reported); // an own error callback shows nothing by itself
    EXPECT_TRUE(log.Contains(LogType::Error, "Error: HTTP/1.1 401 Unauthorized"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Error Url :[" + url + "] [401][HTTP/1.1 401 Unauthorized]"));
}

TEST_F(VorlexNetworkManagerTest, WithoutAnErrorCallbackTheFailureGoesToCheckError) {
    // Installed before sending, because Send watches reported to know when this failure has
    // arrived.
    VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { reported = report; };
    server.On("GET", "/api/game", Reply(500, "down"));
    Send(VorlexNetworkManager::QueryRequest("GET", Manager().Address() + "game", Auth::Child), false);
    EXPECT_EQ(reported, "HTTP/1.1 500 Internal Server Error\ndown");
}

TEST_F(VorlexNetworkManagerTest, A204IsAnEmptySuccess) {
    server.On("PUT", "/api/currency/increase", Reply(204));
    Outcome outcome = Send(VorlexNetworkManager::JsonPutRequest(Manager().Address() + "currency/increase",
                                                                R"({"amount":5})", Auth::Child));
    // Compares unequal if the success callback never ran, so this proves it ran with an empty
    // body.
    EXPECT_EQ(outcome.success, "");
    const auto request = server.Requests().front();
    EXPECT_EQ(request.body, R"({"amount":5})");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
}

// On this path a failure does not replace the result. The task yields the plain body "no", while
// the status line, the body and the code 403 go to checkCodeErrorHandler.
TEST_F(VorlexNetworkManagerTest, TheTextPathReturnsTheBodyOfAFailedAnswerAfterCheckCodeError) {
    std::optional<std::pair<std::string, std::int64_t>> coded;
    VorlexNetworkManager::checkCodeErrorHandler = [&](const std::string& report, std::int64_t code) {
        coded.emplace(report, code);
    };
    server.On("POST", "/api/mixpanel", Reply(403, "no"));
    auto task = Manager().SendWebRequestAsync(
        VorlexNetworkManager::JsonPostRequest(Manager().Address() + "mixpanel", "{}", Auth::Parent));
    ASSERT_TRUE(Await([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), "no");
    ASSERT_TRUE(coded);
    EXPECT_EQ(coded->first, "HTTP/1.1 403 Forbidden\nno");
    EXPECT_EQ(coded->second, 403);
}

TEST_F(VorlexNetworkManagerTest, TheStepwisePathTimesOutAfterTimeOutWithTheStatus) {
    // Three seconds is well past the timeOut of 1. If the timeout did not work, this request would
    // succeed with "late" and the second error would never come.
    server.On("GET", "/api/slow", Reply(200, "late").WithDelay(std::chrono::milliseconds(3000)));
    server.On("GET", "/api/fast", Reply(404, "none"));
    Manager().timeOut = 1;
    std::vector<std::pair<std::string, std::int64_t>> errors;
    for (const char* route : {"slow", "fast"})
        Manager().SendWebRequest(VorlexNetworkManager::QueryRequest("GET", Manager().Address() + route, Auth::None),
                                 VorlexNetworkManager::TextCallback(),
                                 [&](std::string text, std::int64_t code) { errors.emplace_back(text, code); });
    ASSERT_TRUE(Await([&] { return errors.size() == 2; }));
    // The slow route was asked first but fails second, so a waiting request does not hold up the
    // next one.
    EXPECT_EQ(errors[0], std::make_pair(std::string("HTTP/1.1 404 Not Found\nnone"), std::int64_t{404}));
    // A timeout has no HTTP status, hence code 0; the text still has the line break that separates
    // status and body.
    EXPECT_EQ(errors[1].second, 0);
    EXPECT_NE(errors[1].first.find("\n"), std::string::npos);
    EXPECT_FALSE(server.Requests().front().Header("Authorization"));
}

TEST_F(VorlexNetworkManagerTest, TheHealthCheckReportsWhetherTheHostAnswers) {
    server.On("GET", "/healthcheck", Reply(200, "ok"));
    std::optional<bool> up;
    Manager().IsConnected([&](bool connected) { up = connected; });
    ASSERT_TRUE(Await([&] { return up.has_value(); }));
    EXPECT_TRUE(*up);

    // Nothing is registered for this path, so the host does answer but the check must still say
    // false. The manager is the same one, which shows that the setting is read again on each call.
    Setting("health_check_url", server.BaseUrl() + "/missing");
    // Without the reset the second wait would end at once on the first result.
    up.reset();
    Manager().IsConnected([&](bool connected) { up = connected; });
    ASSERT_TRUE(Await([&] { return up.has_value(); }));
    EXPECT_FALSE(*up);
}

TEST_F(VorlexNetworkManagerTest, TheFileSizeQueryAddsTheLengthsOfTheAnswersThatSucceeded) {
    server.On("GET", "/a.png", Reply(200, std::string(1500, 'a')));
    server.On("GET", "/b.png", Reply(500, "broken"));
    server.On("GET", "/c.png", Reply(200, std::string(70, 'c')));
    std::optional<std::int64_t> total;
    Manager().GetFilesSizeFromLink({{server.BaseUrl() + "/a.png", "", ""},
                                    {server.BaseUrl() + "/b.png", "", ""},
                                    {server.BaseUrl() + "/c.png", "", ""}},
                                   [&](std::int64_t size) { total = size; });
    ASSERT_TRUE(Await([&] { return total.has_value(); }));
    // 1500 + 70; the failed b.png adds nothing, not even the six bytes of its error body.
    EXPECT_EQ(*total, 1570);
    // The sizes come from HEAD requests, so the files themselves are not downloaded.
    for (const auto& request : server.Requests()) EXPECT_EQ(request.method, "HEAD");

    total.reset();
    Manager().GetFilesSizeFromLink({}, [&](std::int64_t size) { total = size; });
    // Checked without waiting: for an empty list the callback runs before the call returns.
    EXPECT_EQ(total, 0);
}

TEST_F(VorlexNetworkManagerTest, PlaceholdersAndQueryValuesArePercentEncoded) {
    const VorlexNetworkManager::Route& route = Manager().route;
    EXPECT_EQ(VorlexNetworkManager::FillRoute(route.HOMEPAGE_GROUPID, {{"id", "42"}}), "homepage/homegroupdata?id=42");
    EXPECT_EQ(VorlexNetworkManager::FillRoute(route.SPEECHLEB_WORD_DATA, {{"word", "cat"}, {"amount", "5"}}),
              "dicphonic/words?word=cat&amount=5");
    EXPECT_EQ(route.FIND_WORD_DICTIONARY + engine::WebRequest::EscapeURL("cat"), "library/word?word=cat");
    // The value carries a separator, an equals sign and the placeholder's own spelling. Encoding
    // turns them into plain data, so they neither add a parameter nor get filled in again.
    EXPECT_EQ(VorlexNetworkManager::FillRoute(route.SPEECHLAB_SEARCH_WORD, {{"word", "ice cream&x=[word]"}}),
              "dicphonic/words/search?word=ice%20cream%26x%3D%5Bword%5D");
    EXPECT_EQ(VorlexNetworkManager::Query({{"name", "a b"}, {"id", "1/2?"}}), "?name=a%20b&id=1%2F2%3F");
    EXPECT_EQ(VorlexNetworkManager::Query({}), "");
}

TEST_F(VorlexNetworkManagerTest, TheFirstInstanceIsSharedAndReadsTheStoredServerKind) {
    // Replaces the Local kind from the constructor, which works because no manager has been
    // created yet in this test.
    LocalDataPlayer::Server(static_cast<int>(Kind::AWS));
    VorlexNetworkManager& first = Manager();
    EXPECT_EQ(first.serverAddress, Kind::AWS);
    EXPECT_EQ(first.timeOut, 20);
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<VorlexNetworkManager>();
    Step(1);
    EXPECT_EQ(VorlexNetworkManager::Instance(), &first);
    // The later object is removed as a whole, not just its component.
    EXPECT_FALSE(engine::GameObject::Find("Second"));
}

} // namespace
