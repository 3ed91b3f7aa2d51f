/*
 * Drives the VorlexNetworkManager client and the ValidateData link check against local HTTP
 * servers, and reads the results from callbacks, the dialog, recorded scene switches, error
 * reports and the servers' request lists. DialogRequestTest sets up the dialog and replaces the
 * static hooks with recorders. ValidateDataTest builds on it with version records and media
 * replies, which a test must register before it calls RunLink. ChunkedHost runs on its own thread
 * and supplies the one kind of answer that lacks a length. Checks that nothing more happens come
 * after Settle, so that a late callback or request would still be noticed.
 */
#include "backend/net/ValidateData.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/DialogTexts.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Application.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::Reply;
using Client = VorlexNetworkManager;
using Callback = VorlexNetworkManager::TextCallback;
using MaybeCallback = VorlexNetworkManager::OptionalTextCallback;

// A host on 127.0.0.1 that answers every request with a chunked answer,
// which announces no Content-Length.
class ChunkedHost {
public:
    ChunkedHost() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Value-initialised, so sin_port is 0 and the kernel picks a free port at bind.
        // getsockname then writes the chosen port back into the same struct, which is why port_ is
        // read from it last.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(listener_, 8);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop in Serve, join waits for the thread to leave it,
    // and only then is the listener closed, so the thread never polls a closed descriptor. With an
    // idle host the wait is about one poll timeout.
    ~ChunkedHost() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Served() const { return served_; }

private:
    // Handles one connection at a time on thread_: wait, accept, read the request head, answer,
    // close.
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 10 ms timeout brings the loop back to check stop_. A bare accept would block
            // with no client, and the join in the destructor would hang.
            if (::poll(&waiting, 1, 10) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            std::string head;
            char buffer[512];
            // The head may arrive in several pieces, so it is collected until the blank line that
            // ends it. The loop also ends when the peer closes or recv fails, as n is then 0 or
            // negative.
            for (ssize_t n; head.find("\r\n\r\n") == std::string::npos &&
                            (n = ::recv(connection, buffer, sizeof(buffer), 0)) > 0;)
                head.append(buffer, static_cast<std::size_t>(n));
            // An answer to HEAD must not carry a body, so it stops after the headers. Other
            // methods get one chunk, where 5 is the length of "media", and the zero-length chunk
            // that ends the body.
            const std::string answer = head.starts_with("HEAD")
                                           ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                                           : "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                                             "5\r\nmedia\r\n0\r\n\r\n";
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(connection);
            ++served_;
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    // Raised on the server thread and read from the test thread through Served(), hence atomic.
    std::atomic<int> served_{0};
    std::thread thread_;
};

// The REST client with the dialog in the scene; scene switches are recorded
// instead of loaded.
class DialogRequestTest : public backend_testing::RequestFixture {
protected:
    DialogRequestTest() {
        engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
            VorlexService::RegisterDialogTemplate();
        // The angle brackets mark text that went through the translator: the key "OK" comes out as
        // "<OK>", while a message set directly stays bare.
        VorlexService::DialogTexts::translator = [](const std::string& key) { return "<" + key + ">"; };
        // Records the scene name and the mode in one string, for example "newLearningPath single",
        // so a test can compare both at once.
        ValidateData::loadScene = [this](SceneName scene, engine::LoadSceneMode mode) {
            loaded.push_back(engine::EnumName(scene) + (mode == engine::LoadSceneMode::Single ? " single" : " additive"));
        };
        VorlexNetworkManager::checkErrorHandler = [this](const std::string& report) { reports.push_back(report); };
        Step();
    }

    static VorlexService::DialogHandleUI* View() { return VorlexDialog::Dialog(); }
    // Visibility is judged by whether the dialog's canvas group blocks raycasts, not by whether
    // the object exists.
    static bool DialogUp() { return View()->GetComponent<engine::CanvasGroup>()->blocksRaycasts(); }
    static std::string Message() { return View()->contentText->text(); }
    static std::string OkLabel() { return View()->positiveBtn->GetComponentInChildren<engine::Text>(true)->text(); }
    // Taps OK and steps past the dialog's pop-out.
    void TapOk() {
        View()->positiveBtn->onClick().Invoke();
        Step(20);
    }

    std::vector<std::string> loaded;
    std::vector<std::string> reports;
    ChunkedHost chunked;
};

TEST_F(DialogRequestTest, ABlankTypeOrIdStopsTheRequestWithADialogWhoseOkOpensHome) {
    struct Case {
        const char* name;
        std::function<void(Client&, Callback)> call;
        const char* message;
    };
    const char* kEmptyType = "Empty game_type \n> Fix on Web Tools";
    const char* kEmptyTypeOrId = "Empty game_type or game_id  \n> Fix on Web Tools";
    // Blank covers more than the empty string: spaces, a tab with a newline, and the no-break
    // space U+00A0 count too. The data cases go through both the three-argument and the
    // four-argument GetGameDataById.
    const Case cases[] = {
        {"category, blank type", [](Client& n, Callback cb) { n.GetGameCategory("   ", cb); }, kEmptyType},
        {"category, empty type", [](Client& n, Callback cb) { n.GetGameCategory("", cb); }, kEmptyType},
        {"category, no-break space", [](Client& n, Callback cb) { n.GetGameCategory("\u00a0", cb); }, kEmptyType},
        {"data, blank type", [](Client& n, Callback cb) { n.GetGameDataById("   ", "g1", cb); }, kEmptyTypeOrId},
        {"data, tab and newline id", [](Client& n, Callback cb) { n.GetGameDataById("match", "\t\n", cb); },
         kEmptyTypeOrId},
        {"data with sub id, empty id", [](Client& n, Callback cb) { n.GetGameDataById("match", "", "s1", cb); },
         kEmptyTypeOrId},
    };
    AnswerTheRest();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the comparison below sees only the scene switch of this case.
        loaded.clear();
        bool called = false;
        c.call(Net(), [&](std::string) { called = true; });
        // There is no waiting here: the dialog must be up by the time the call returns.
        ASSERT_TRUE(DialogUp());
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(OkLabel(), "<OK>");
        EXPECT_TRUE(loaded.empty()) << "home opens only once OK is tapped";
        TapOk();
        EXPECT_EQ(loaded, std::vector<std::string>{"newLearningPath single"});
        EXPECT_FALSE(DialogUp());
        Settle();
        EXPECT_FALSE(called);
    }
    // Checked after the loop, so it covers all the cases: none of them may reach the server.
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(ValidateData::ValidateGame_Type_And_ID("match", "g1"));
}

TEST_F(DialogRequestTest, LearningPathActivitiesAlwaysCallBackOnce) {
    server.On("GET", "/api/storygame/user", Reply(500, "down"));
    server.On("POST", "/api/learningpath/user", Reply(200, "saved"));
    std::vector<std::optional<std::string>> answers;
    const MaybeCallback record = [&](std::optional<std::string> text) { answers.push_back(text); };

    // A failure shows the failure dialog first, then calls back with no text.
    Net().GetUserStoryGame([&](std::optional<std::string> text) {
        // Checked inside the callback because the order is the point: the report must already be
        // recorded when the caller hears of the failure.
        EXPECT_EQ(reports.size(), 1u);
        record(text);
    });
    ASSERT_TRUE(Await([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], std::nullopt);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("HTTP/1.1 500 Internal Server Error\ndown")) << reports[0];

    // An empty id sends nothing and says why.
    Net().SaveUserLearningPath("", record);
    // Read without waiting, so the answer must come within the call. Had it not come, back() would
    // still be the empty answer of the failed request and the comparison would fail.
    EXPECT_EQ(answers.back(), "activity_id is null or empty.");

    Net().SaveUserLearningPath("a1", record);
    ASSERT_TRUE(Await([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers.back(), "saved");

    // In the school mode the learning-path pair answers at once, the story pair still asks.
    LocalDataPlayer::ActiveWexa(true);
    // Taken as a baseline. Request indexes start at 0, so At(sent) further down is the first
    // request made after this point.
    const std::size_t sent = server.RequestCount();
    Net().GetUserLearningPath(record);
    Net().SaveUserLearningPath("a1", record);
    // Three earlier answers plus two new ones, at indexes 3 and 4, both delivered before the calls
    // return.
    EXPECT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[3], std::nullopt);
    EXPECT_EQ(answers[4], std::nullopt);
    Settle();
    EXPECT_EQ(server.RequestCount(), sent);
    Net().GetUserStoryGame(record);
    ASSERT_TRUE(AwaitRequests(sent + 1));
    EXPECT_EQ(At(sent).path, "/api/storygame/user");
}

TEST_F(DialogRequestTest, OnlyTheCodeLookUpLetsItsCallerHandleAFailure) {
    server.On("GET", "/api/dicphonic/words", Reply(404, R"({"message":"no such code"})"));
    server.On("GET", "/api/shop/item", Reply(500, "down"));
    std::optional<std::string> failed;
    bool succeeded = false;
    Net().GetSpeechLabDataByCode("ZZ", [&](std::string) { succeeded = true; }, [&](std::string e) { failed = e; });
    ASSERT_TRUE(Await([&] { return failed.has_value(); }));
    // The error text is the status line, a newline and then the response body as the server sent
    // it.
    EXPECT_EQ(*failed, "HTTP/1.1 404 Not Found\n{\"message\":\"no such code\"}");
    EXPECT_TRUE(reports.empty());

    // With empty callbacks the same look-up falls back to checkErrorHandler. Together with the
    // failing GetItemList, which takes no error callback, that makes two reports.
    Net().GetSpeechLabDataByCode("ZZ", Callback(), Callback());
    Net().GetItemList([&](std::string) { succeeded = true; });
    ASSERT_TRUE(Await([&] { return reports.size() == 2; }));
    Settle();
    EXPECT_FALSE(succeeded);
}

// The link checks, with the version record of a test build or of a release.
class ValidateDataTest : public DialogRequestTest {
protected:
    ValidateDataTest() {
        // Matches the version that ServeVersions lists, and is set before the Net() call.
        engine::Application::version("3.1.0");
        Net();
    }

    // The "report" list decides the mode: with testBuild it holds "3.1.0", the running version,
    // and links get probed; without it the list is empty and they are not.
    void ServeVersions(bool testBuild) {
        server.On("GET", "/api/server_status", Reply(200, R"({"status":true})"));
        server.On("GET", "/api/server",
                  Reply(200, std::string(R"({"version":["3.1.0"],"report":[)") + (testBuild ? R"("3.1.0")" : "") + "]}"));
    }
    // Media answers: "/ok/..." with a length, "/gone/..." 404 with a length.
    void ServeMedia() {
        server.OnRegex("GET", "/ok/.*", [](const auto&) { return Reply(200, "media"); });
        server.OnRegex("GET", "/gone/.*", [](const auto&) { return Reply(404, "not here"); });
    }
    std::string Media(const std::string& path) const { return server.BaseUrl() + path; }

    // The media paths probed, in order.
    std::vector<std::string> Probes() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests())
            if (request.method == "HEAD") paths.push_back(request.path);
        return paths;
    }

    // Runs Link until it answers one way or the other or the dialog comes up.
    struct Outcome {
        int successes = 0;
        std::vector<std::string> errors;
    };
    // The callbacks share ownership of the outcome, so one that fires after this function returns
    // still writes to live memory. The dialog ends the wait too, since without an error callback a
    // bad address calls nothing until OK is tapped.
    Outcome RunLink(const std::vector<std::string>& urls, bool withErrorCallback) {
        auto outcome = std::make_shared<Outcome>();
        auto success = [outcome] { ++outcome->successes; };
        if (withErrorCallback)
            ValidateData::Instance()->Link(urls, success, [outcome](std::string url) { outcome->errors.push_back(url); });
        else
            ValidateData::Instance()->Link(urls, success);
        EXPECT_TRUE(Await([&] { return outcome->successes > 0 || !outcome->errors.empty() || DialogUp(); }));
        // Gives a second, unwanted callback time to arrive, so that it shows up in the counts.
        Settle();
        return *outcome;
    }
};

TEST_F(ValidateDataTest, OutsideTestModeEveryListPassesWithoutAProbe) {
    ServeVersions(false);
    const Outcome outcome = RunLink({"https://broken.invalid/a.png", "", "not a url"}, true);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_TRUE(Probes().empty());
}

TEST_F(ValidateDataTest, InTestModeEachDistinctAddressIsProbedOnceInOrder) {
    ServeVersions(true);
    ServeMedia();
    // Seven entries: three empty ones are skipped and the other four hold two distinct addresses.
    // The probes follow first appearance, b before a, so a sorted set would fail here.
    const Outcome outcome =
        RunLink({"", "", Media("/ok/b.mp3"), Media("/ok/a.png"), Media("/ok/b.mp3"), "", Media("/ok/b.mp3")}, true);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(Probes(), (std::vector<std::string>{"/ok/b.mp3", "/ok/a.png"}));
    for (const auto& request : server.Requests()) {
        if (request.method == "HEAD") {
            EXPECT_EQ(request.Header("Authorization"), std::nullopt);
        }
    }
    // An empty list still reports success, once.
    EXPECT_EQ(RunLink({}, true).successes, 1);
}

TEST_F(ValidateDataTest, ABadAddressEndsTheWalkAndReachesTheErrorCallbackWithoutADialog) {
    ServeVersions(true);
    ServeMedia();
    struct Case {
        const char* name;
        std::string bad;
        bool onTheMediaServer; // the bad address is one of the loopback server's
    };
    // A 200 without a length fails, and so does a 404 with one, so neither the status nor the
    // length is enough by itself. The last three are malformed addresses.
    const Case cases[] = {
        {"no Content-Length (chunked)", chunked.Url("/c.png"), false},
        {"an error page with a length", Media("/gone/g.png"), true},
        {"no server", "http://127.0.0.1:1/x.png", false},
        {"not an address", "images/x.png", false},
        {"no host", "https:///x.png", false},
        {"a blank inside", "https://host/a b.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        const std::size_t before = Probes().size();
        // The bad address sits between two good ones: the first shows that the walk got going, the
        // last must never be probed.
        const Outcome outcome = RunLink({Media("/ok/a.png"), c.bad, Media("/ok/after.png")}, true);
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.errors, std::vector<std::string>{c.bad});
        EXPECT_FALSE(DialogUp());
        EXPECT_FALSE(log.Contains("Invalid [URL] Fix on Web Tools\n'" + Media("/ok/a.png")));
        EXPECT_TRUE(log.Contains("Invalid [URL] Fix on Web Tools\n'" + c.bad + "'"));
        const auto probes = Probes();
        const std::vector<std::string> walked(probes.begin() + static_cast<std::ptrdiff_t>(before), probes.end());
        ASSERT_FALSE(walked.empty());
        EXPECT_EQ(walked.front(), "/ok/a.png");
        // Two probes for the 404 case, "/ok/a.png" and "/gone/g.png". In the other cases the bad
        // address never reaches this server, which leaves one.
        EXPECT_EQ(walked.size(), c.onTheMediaServer ? 2u : 1u) << "the walk stops at the bad address";
    }
}

TEST_F(ValidateDataTest, WithoutAnErrorCallbackABadAddressShowsADialogAndOkLetsTheGameGoOn) {
    ServeVersions(true);
    ServeMedia();
    const std::string bad = chunked.Url("/c.png");
    int successes = 0;
    ValidateData::Instance()->Link({bad, Media("/ok/a.png")}, [&] { ++successes; });
    ASSERT_TRUE(Await([&] { return DialogUp(); }));
    EXPECT_EQ(Message(), "Invalid [URL] Fix on Web Tools\n'" + bad + "'");
    EXPECT_EQ(OkLabel(), "<OK>");
    EXPECT_EQ(successes, 0);
    TapOk();
    // Tapping OK counts as success although the address is bad, and the callback has run by the
    // time TapOk returns.
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(DialogUp());
    // Unlike the dialog for a blank type or id, this one opens no scene on OK.
    EXPECT_TRUE(loaded.empty());
    Settle();
    // The bad address was requested a single time, with no retry after OK.
    EXPECT_EQ(chunked.Served(), 1);
}

} // namespace
