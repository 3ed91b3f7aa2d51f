/*
 * Exercises the web request API end to end against a loopback server, raw sockets and local files,
 * and checks both what the caller sees and what the server recorded. Most tests register a reply,
 * build a request and pass it to a helper that pumps main-thread work until the operation is done.
 * Completion is delivered through that pumping, so a test that sends without the helper has to
 * call RunPending itself. The transport is shared static state and is reset after each test of the
 * fixture.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebTransport.h"
#include "tests/engine/files/TempFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/NetworkWait.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackServer;
using testing_support::NameValues;
using testing_support::Reply;
using Result = WebRequest::Result;
using Clock = std::chrono::steady_clock;

class WebRequestTest : public ::testing::Test {
protected:
    // Requests still in flight are ended here, while the server member still exists, so none is
    // carried into the next test.
    void TearDown() override { WebTransport::Reset(); }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // Steps frames until the operation is done. Between frames it sleeps a
    // moment, as the other side of the socket needs real time to answer.
    static void Await(const std::shared_ptr<WebRequestAsyncOperation>& operation, std::chrono::seconds limit = 10s) {
        auto deadline = Clock::now() + limit;
        // The limit is in real time, not in frames, because the wait depends on the socket and on
        // the server's delays.
        while (!operation->isDone() && Clock::now() < deadline) {
            MainThread::RunPending();
            testing_support::AwaitLoopback();
        }
        // A fatal assertion returns from this helper only. Send still hands the request back, so
        // the caller's own checks run after a timeout too.
        ASSERT_TRUE(operation->isDone()) << "request still running after the limit";
    }

    static std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
        Await(request->SendWebRequest());
        return request;
    }

    // Keeps the order of the headers, so a comparison also checks the order of sending. The prefix
    // match is case-sensitive: a header sent as "x-a" would be left out for the prefix "X-".
    static NameValues Named(const NameValues& all, const std::string& prefix) {
        NameValues picked;
        for (const auto& header : all)
            if (header.first.starts_with(prefix)) picked.push_back(header);
        return picked;
    }

    LoopbackServer server;
};

TEST_F(WebRequestTest, GetSendsHeadersInOrderAndReadsTheAnswerOnTheMainThreadOnce) {
    server.On("GET", "/hello", Reply(200, "hello").WithHeader("X-Reply", "yes"));
    auto request = WebRequest::Get(Url("/hello?name=Ann%20Lee&n=1"));
    request->SetRequestHeader("X-B", "2");
    request->SetRequestHeader("X-A", "1");
    request->SetRequestHeader("X-C", "3");
    request->SetRequestHeader("x-a", "one");  // keeps its place, takes the new value
    auto operation = request->SendWebRequest();
    int completions = 0;
    operation->completed.Add([&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(MainThread::IsMainThread());
        EXPECT_TRUE(done.isDone());
    });
    // The operation cannot be done yet, as no main-thread work has been pumped since the send.
    EXPECT_FALSE(request->isDone());
    Await(operation);
    // One more pump gives a second, wrong notification the chance to appear before the count is
    // checked.
    MainThread::RunPending();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler()->text(), "hello");
    // "hello" is five bytes, which the Content-Length below has to match.
    EXPECT_EQ(request->downloadedBytes(), 5u);
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    // Response headers are looked up without regard to case: the server sent "X-Reply".
    EXPECT_EQ(request->GetResponseHeader("x-REPLY"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "5");
    EXPECT_FALSE(request->GetResponseHeader("X-Missing"));

    auto recorded = server.Requests().at(0);
    EXPECT_EQ(recorded.method, "GET");
    EXPECT_EQ(recorded.path, "/hello");
    // The server splits the query from the path and decodes it, so "Ann%20Lee" comes back as "Ann
    // Lee".
    EXPECT_EQ(recorded.query, (NameValues{{"name", "Ann Lee"}, {"n", "1"}}));
    EXPECT_EQ(Named(recorded.headers, "X-"), (NameValues{{"X-B", "2"}, {"X-A", "one"}, {"X-C", "3"}}));
}

TEST_F(WebRequestTest, BodiesArriveAsSent) {
    for (const char* method : {"POST", "PUT", "DELETE"}) server.OnRegex(method, "/.*", [](const auto&) { return Reply(); });
    struct Case {
        std::shared_ptr<WebRequest> request;
        std::string method;
        // The byte case needs an explicit length of 3 for its expected text, since a plain C
        // string would end at the zero byte after "a".
        std::string body;
        // An empty optional means that the header must not be sent at all, which differs from an
        // empty value.
        std::optional<std::string> contentType;
    } cases[] = {
        {WebRequest::Post(Url("/json"), R"({"a":1,"b":"x"})", "application/json"), "POST", R"({"a":1,"b":"x"})",
         "application/json"},
        {WebRequest::Put(Url("/bytes"), std::vector<std::uint8_t>{'a', 0, 'b'}), "PUT", std::string("a\0b", 3),
         "application/octet-stream"},
        {WebRequest::Put(Url("/text"), "plain text"), "PUT", "plain text", "application/octet-stream"},
        {WebRequest::Delete(Url("/item/7")), "DELETE", "", std::nullopt},
    };
    // The requests go out one after another, each awaited before the next, so the server's records
    // have the same order as the cases and can be compared by index.
    for (auto& c : cases) {
        c.request->SetRequestHeader("Authorization", "token-" + c.method);
        Send(c.request);
        EXPECT_EQ(c.request->result(), Result::Success) << c.method << " " << c.request->error();
    }
    auto recorded = server.Requests();
    ASSERT_EQ(recorded.size(), std::size(cases));
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].method, cases[i].method);
        EXPECT_EQ(recorded[i].body, cases[i].body) << cases[i].method;
        EXPECT_EQ(recorded[i].Header("Content-Type"), cases[i].contentType) << cases[i].method;
        EXPECT_EQ(recorded[i].Header("Authorization"), "token-" + cases[i].method);
        // An Expect header would make the client wait for the server's consent before it sends the
        // body.
        EXPECT_FALSE(recorded[i].Header("Expect"));
    }
    // DELETE reads no answer body.
    EXPECT_EQ(cases[3].request->downloadHandler(), nullptr);
}

TEST_F(WebRequestTest, FormsAreParsedBackByTheServerAsSent) {
    server.On("POST", "/form", Reply());
    WWWForm plain;
    plain.AddField("name", "Ann Lee");
    // Each special character would damage the form if sent raw: "&" would start a new field and
    // "+" would be read as a space. The last letter takes two UTF-8 bytes, which must be escaped
    // one by one.
    plain.AddField("note", "a&b=c/\xC3\xBC+");
    plain.AddField("empty", "");
    Send(WebRequest::Post(Url("/form"), plain));

    WWWForm multipart;
    // Twelve bytes chosen to upset a careless multipart writer or parser: a line break followed by
    // "--" looks like the start of a boundary, and the zero byte would end a C string. The length
    // is passed because of that zero.
    const std::string binary("\x89PNG\r\n--\0end", 12);
    multipart.AddField("kind", "photo");
    multipart.AddBinaryData("file", {binary.begin(), binary.end()}, "a.png", "image/png");
    // No content type is given here; the part is expected to arrive as application/octet-stream.
    multipart.AddBinaryData("raw", {'r'}, "b.dat");
    multipart.AddField("after", "last");
    Send(WebRequest::Post(Url("/form"), multipart));

    auto recorded = server.Requests();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(recorded[0].formFields,
              (NameValues{{"name", "Ann Lee"}, {"note", "a&b=c/\xC3\xBC+"}, {"empty", ""}}));

    // Only the start is compared, as the boundary text after it is the form's own choice.
    EXPECT_TRUE(recorded[1].Header("Content-Type")->starts_with("multipart/form-data; boundary="));
    const auto& parts = recorded[1].parts;
    ASSERT_EQ(parts.size(), 4u);
    // Plain fields carry neither a file name nor a content type, which the server reports as empty
    // strings.
    struct Expected {
        const char* name;
        const char* fileName;
        const char* contentType;
        std::string content;
    } expected[] = {
        {"kind", "", "", "photo"},
        {"file", "a.png", "image/png", binary},
        {"raw", "b.dat", "application/octet-stream", "r"},
        {"after", "", "", "last"},
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].name, expected[i].name);
        EXPECT_EQ(parts[i].fileName, expected[i].fileName);
        EXPECT_EQ(parts[i].contentType, expected[i].contentType);
        EXPECT_EQ(parts[i].content, expected[i].content) << expected[i].name;
    }
}

TEST_F(WebRequestTest, HeadReadsContentLengthAndNoBody) {
    // Only GET is registered: the server answers HEAD from the same route. It announces the 8
    // bytes a GET would deliver but sends none, hence the zero count of downloaded bytes below.
    server.On("GET", "/file.bin", Reply(200, "12345678"));
    auto request = Send(WebRequest::Head(Url("/file.bin")));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "8");
    EXPECT_EQ(request->downloadedBytes(), 0u);
    EXPECT_EQ(request->downloadHandler(), nullptr);
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");
}

TEST_F(WebRequestTest, StatusDecidesSuccessAndTheErrorIsTheStandardStatusLine) {
    struct Case {
        int status;
        // The phrase the server sends must not reach the error text: 401 with "Go Away" is still
        // reported as "HTTP/1.1 401 Unauthorized".
        std::string reason;
        std::string body;
        Result result;
        std::string error;
    } cases[] = {
        {204, "", "", Result::Success, ""},
        {302 + 97, "", "", Result::Success, ""},  // 399: still below 400
        {401, "Go Away", R"({"error":"token"})", Result::ProtocolError, "HTTP/1.1 401 Unauthorized"},
        {404, "Nope", "missing", Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {503, "", "down", Result::ProtocolError, "HTTP/1.1 503 Service Unavailable"},
    };
    for (const Case& c : cases) {
        // A path for each status keeps the replies registered in earlier rounds out of the way.
        std::string path = "/status/" + std::to_string(c.status);
        server.On("GET", path, Reply(c.status, c.body).WithReason(c.reason));
        auto request = Send(WebRequest::Get(Url(path)));
        EXPECT_EQ(request->result(), c.result) << c.status;
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->downloadHandler()->text(), c.body) << "the body is kept for failed requests too";
    }
}

// A loopback port bound but not listening, held for the object's life: a connection to it is
// refused, and no other server of the tests running beside this one can take it meanwhile (a port
// freed by a server that has stopped can be, and then answers).
class RefusingPort {
public:
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Zeroed, so the port is 0 and bind lets the system choose a free one; getsockname then
        // writes the chosen port back into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The checks run left to right and stop at the first failure, so bind never gets an
        // invalid socket and the port is not queried after a failed bind.
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "no loopback port could be bound";
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() {
        if (socket_ >= 0) ::close(socket_);
    }
    // The object owns the socket; a copy would close the same descriptor twice.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int Port() const { return port_; }

private:
    // Negative if the socket could not be created, in which case the destructor closes nothing.
    int socket_;
    int port_ = 0;
};

TEST_F(WebRequestTest, TransferFailuresAreConnectionErrorsWithAShortDescription) {
    // Has to outlive the refused request below, since the port is reserved only as long as this
    // object holds it.
    const RefusingPort closed;
    const int closedPort = closed.Port();
    server.On("GET", "/slow", Reply(200, "late").WithDelay(3000ms));
    server.On("GET", "/drop", Reply(200, "never").Dropped());

    auto slow = WebRequest::Get(Url("/slow"));
    // The timeout is in seconds. The server would answer after 3 s, so an end between 0.9 s and
    // 2.5 s can only come from the timeout and not from the reply.
    slow->timeout(1);
    auto started = Clock::now();
    Send(slow);
    auto elapsed = Clock::now() - started;
    EXPECT_EQ(slow->result(), Result::ConnectionError);
    EXPECT_EQ(slow->error(), "Request timeout");
    EXPECT_GE(elapsed, 900ms);
    EXPECT_LT(elapsed, 2500ms);

    auto refused = Send(WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x"));
    EXPECT_EQ(refused->result(), Result::ConnectionError);
    EXPECT_EQ(refused->error(), "Cannot connect to destination host");
    // No status line was ever received, so the code stays 0.
    EXPECT_EQ(refused->responseCode(), 0);

    auto dropped = Send(WebRequest::Get(Url("/drop")));
    EXPECT_EQ(dropped->result(), Result::ConnectionError);
    EXPECT_EQ(dropped->error(), "Received no data in response");
}

TEST_F(WebRequestTest, FiftyRequestsInFlightCompleteOnTheMainThreadWithoutBlockingAFrame) {
    constexpr int count = 50;
    // Guards the arrival count, which the server's handlers change while others are waiting on it.
    std::mutex mutex;
    std::condition_variable allArrived;
    int arrived = 0;
    // Each answer waits until all requests are at the server: they only all
    // complete if they really are in flight at the same time.
    server.OnRegex("GET", "/n/[0-9]+", [&](const testing_support::RecordedRequest& request) {
        std::unique_lock lock(mutex);
        ++arrived;
        allArrived.notify_all();
        // Waiting releases the lock, so the other handlers can get in and count themselves. The
        // fiftieth finds the condition met at once and its notification wakes the rest. If some
        // never arrive, the wait ends after 5 s and the 500 reply makes the request fail.
        bool together = allArrived.wait_for(lock, 5s, [&] { return arrived == count; });
        // Drops the leading "/n/", so "/n/17" is answered with "17" and each request can be
        // matched to its own answer.
        return Reply(together ? 200 : 500, request.path.substr(3));
    });

    std::vector<std::shared_ptr<WebRequestAsyncOperation>> operations;
    bool inFrame = false;
    int completedInFrame = 0;
    for (int i = 0; i < count; ++i) {
        // The request itself is not kept in a variable; the operation gives access to it later
        // through webRequest().
        operations.push_back(WebRequest::Get(Url("/n/" + std::to_string(i)))->SendWebRequest());
        operations.back()->completed.Add([&](AsyncOperation&) {
            // Counts a completion only if it happens inside RunPending on the main thread. One
            // delivered from a network thread or between frames would leave the total below 50.
            if (inFrame && MainThread::IsMainThread()) ++completedInFrame;
        });
    }
    // All requests count as in flight as soon as they are sent, before a single frame has run.
    EXPECT_EQ(WebTransport::InFlight(), std::size_t{count});

    auto longestFrame = Clock::duration::zero();
    auto deadline = Clock::now() + 15s;
    auto allDone = [&] {
        return std::all_of(operations.begin(), operations.end(), [](const auto& op) { return op->isDone(); });
    };
    while (!allDone() && Clock::now() < deadline) {
        auto start = Clock::now();
        inFrame = true;
        MainThread::RunPending();
        inFrame = false;
        // Measured before the pause that follows, so only the time spent in RunPending counts as
        // frame time.
        longestFrame = std::max(longestFrame, Clock::now() - start);
        testing_support::AwaitLoopback();
    }
    ASSERT_TRUE(allDone());
    EXPECT_EQ(completedInFrame, count);
    // A blocking transfer would hold a frame for the server's whole wait (5 s, as the
    // others never arrive); the bound leaves room for a loaded machine and the sanitizers.
    EXPECT_LT(longestFrame, 1s);
    for (int i = 0; i < count; ++i) {
        const auto& request = operations[i]->webRequest();
        EXPECT_EQ(request->result(), Result::Success) << i;
        EXPECT_EQ(request->downloadHandler()->text(), std::to_string(i));
    }
    EXPECT_EQ(WebTransport::InFlight(), 0u);
}

TEST_F(WebRequestTest, DownloadToFileAppearsOnlyWhenTheRequestSucceeds) {
    testing_files::TempFolder temp;
    server.On("GET", "/ok", Reply(200, "file body"));
    server.On("GET", "/error", Reply(500, "error page"));
    // Announces more bytes than it sends: the transfer breaks after some data arrived.
    server.On("GET", "/cut", Reply(200, "partial").WithContentLength(1000));
    server.On("GET", "/drop", Reply().Dropped());

    // Three ways to fail: a complete answer with an error status, a transfer that breaks midway,
    // and a connection closed without any data.
    struct Case {
        const char* path;
        Result result;
    } failures[] = {{"/error", Result::ProtocolError}, {"/cut", Result::ConnectionError}, {"/drop", Result::ConnectionError}};
    for (const Case& c : failures) {
        auto request = WebRequest::Get(Url(c.path));
        // The test never creates the folder "sub" itself; the successful download at the end shows
        // that the file handler can write there all the same.
        request->downloadHandler(std::make_shared<DownloadHandlerFile>(temp.path() / "sub" / "target.bin"));
        Send(request);
        EXPECT_EQ(request->result(), c.result) << c.path;
        EXPECT_FALSE(Files::FileExists(temp.path() / "sub" / "target.bin")) << c.path;
        EXPECT_TRUE(Files::List(temp.path() / "sub").empty()) << c.path << ": a temporary file was left";
    }

    auto request = WebRequest::Get(Url("/ok"));
    request->downloadHandler(std::make_shared<DownloadHandlerFile>(temp.path() / "sub" / "target.bin"));
    Send(request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(Files::ReadText(temp.path() / "sub" / "target.bin"), "file body");
    // The target must be the only entry, so no temporary file may stay behind after a success
    // either.
    EXPECT_EQ(Files::List(temp.path() / "sub"), std::vector<std::string>{"target.bin"});
}

TEST_F(WebRequestTest, FileUrlsReadLocalFiles) {
    testing_files::TempFolder temp;
    // The data root is global, so it is put back at the end for the tests that follow.
    const std::filesystem::path previousRoot = Files::DataRoot();
    Files::SetDataRoot(temp.path()); // only the app's own files can be read
    Files::WriteText(temp.path() / "local.txt", "on disk");
    auto found = Send(WebRequest::Get("file://" + (temp.path() / "local.txt").string()));
    EXPECT_EQ(found->result(), Result::Success);
    EXPECT_EQ(found->downloadHandler()->text(), "on disk");

    auto missing = Send(WebRequest::Get("file://" + (temp.path() / "missing.txt").string()));
    // A missing file is reported like a failed connection. The wording of the error is left open;
    // it just may not be empty.
    EXPECT_EQ(missing->result(), Result::ConnectionError);
    EXPECT_FALSE(missing->error().empty());
    Files::SetDataRoot(previousRoot);
}

TEST_F(WebRequestTest, AbortCompletesAtOnceAndResetDropsTheOldListeners) {
    server.On("GET", "/slow", Reply(200, "late").WithDelay(3000ms));
    auto aborted = WebRequest::Get(Url("/slow"));
    auto operation = aborted->SendWebRequest();
    int completions = 0;
    operation->completed.Add([&](AsyncOperation&) { ++completions; });
    // The reply is 3 s away, so the request is still pending after this pump.
    MainThread::RunPending();
    aborted->Abort();
    // No pump lies between Abort and these checks: the operation is finished and its listener
    // called before Abort returns.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(aborted->result(), Result::ConnectionError);
    EXPECT_EQ(aborted->error(), "Request aborted");
    // Aborting a finished request changes nothing and does not notify again.
    aborted->Abort();
    EXPECT_EQ(completions, 1);

    auto pending = WebRequest::Get(Url("/slow"))->SendWebRequest();
    pending->completed.Add([&](AsyncOperation&) { ++completions; });
    MainThread::RunPending();
    // Unlike Abort, a reset finishes the operation without calling its listeners, so the count
    // stays at 1 from the abort above.
    WebTransport::Reset();
    EXPECT_TRUE(pending->isDone());
    EXPECT_EQ(pending->webRequest()->error(), "Request aborted");
    EXPECT_EQ(completions, 1) << "listeners of the old engine are not called";
    EXPECT_EQ(WebTransport::InFlight(), 0u);

    // The transport starts afresh after a reset.
    server.On("GET", "/fast", Reply(200, "again"));
    EXPECT_EQ(Send(WebRequest::Get(Url("/fast")))->downloadHandler()->text(), "again");
}

TEST_F(WebRequestTest, DisposeReleasesTheHandlersAndAResentRequestIsNotSentAgain) {
    server.On("GET", "/data", Reply(200, "payload"));
    auto request = Send(WebRequest::Get(Url("/data")));
    // Holding the handler shows that Dispose empties it and does not merely make the request let
    // go of it.
    std::shared_ptr<DownloadHandler> kept = request->downloadHandler();
    request->Dispose();
    EXPECT_EQ(request->downloadHandler(), nullptr);
    EXPECT_EQ(kept->text(), "");

    testing_support::LogCapture log;
    // The second send contacts no server: it logs an error and returns an operation that is
    // already done, so code awaiting it is not left hanging.
    auto again = request->SendWebRequest();
    EXPECT_TRUE(again->isDone());
    EXPECT_TRUE(log.Contains(LogType::Error, "sent only once"));
    // Pumps once more so that a request sent by mistake could still get out before the server's
    // count is read.
    MainThread::RunPending();
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(WebRequestEscapeTest, EscapeKeepsUnreservedCharactersAndUnescapeReversesIt) {
    struct Case {
        const char* plain;
        const char* escaped;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d/e?f#g+h", "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh"},
        {"\xC3\xBC", "%C3%BC"},
        {"100%", "100%25"},
        {"", ""},
    };
    // Each pair is checked in both directions. The "+" in the second case has to become "%2B",
    // because unescaping turns a bare "+" into a space.
    for (const Case& c : cases) {
        EXPECT_EQ(WebRequest::EscapeURL(c.plain), c.escaped);
        EXPECT_EQ(WebRequest::UnEscapeURL(c.escaped), c.plain);
    }
    // Unescaping reads "+" as a space although escaping writes a space as "%20". The incomplete
    // "%2" at the end is kept as it stands.
    EXPECT_EQ(WebRequest::UnEscapeURL("a+b%2"), "a b%2");
    // "%zz" is not a hexadecimal escape and passes through unchanged, while lower-case digits are
    // accepted.
    EXPECT_EQ(WebRequest::UnEscapeURL("%zz%c3%bc"), "%zz\xC3\xBC");
}

} // namespace
} // namespace engine
