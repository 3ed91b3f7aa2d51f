#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

using NameValues = std::vector<std::pair<std::string, std::string>>;

struct RecordedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;       // without the query
    NameValues query;       // decoded, in order
    NameValues headers;     // as sent, in order
    std::string body;       // raw body (multipart bodies are in `parts` instead)
    std::vector<RecordedPart> parts;  // multipart/form-data parts, in order
    NameValues formFields;  // decoded application/x-www-form-urlencoded fields, in order

    // The first header (ignoring case) or query parameter of that name.
    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::string> Query(std::string_view name) const;
};

// What a handler answers: Reply(401, body).WithReason("Go Away").
struct Reply {
    explicit Reply(int status = 200, std::string body = {}) : status(status), body(std::move(body)) {}

    Reply& WithReason(std::string value) { reason = std::move(value); return *this; }
    Reply& WithHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); return *this; }
    Reply& WithDelay(std::chrono::milliseconds value) { delay = value; return *this; }
    Reply& Dropped() { drop = true; return *this; }
    Reply& WithContentLength(std::size_t value) { contentLength = value; return *this; }
    // Sends the body repeated, in chunks and with no length announced, until `total` bytes went
    // out; without a total it never ends (until the client stops reading or the server goes).
    Reply& Chunked(std::optional<std::size_t> total) {
        chunked = true;
        chunkedTotal = total;
        return *this;
    }

    int status;
    std::string body;
    std::string reason;  // written in the status line; empty: the standard phrase
    NameValues headers;
    std::string contentType = "text/plain";
    std::chrono::milliseconds delay{0};  // answer only after this time
    bool drop = false;                   // close the connection without answering
    // Announced in place of the body's length; a larger one makes a transfer that breaks off.
    std::optional<std::size_t> contentLength;
    bool chunked = false;
    std::optional<std::size_t> chunkedTotal;
};

// An HTTP server on 127.0.0.1 at a free port, listening from construction to
// destruction. Handlers are matched by method and path (exact, or a regular
// expression matching the whole path), the first registered match answering;
// HEAD falls back to GET handlers;
// unmatched requests get 404. Every request is recorded. Each connection
// serves one request.
class LoopbackServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Stops answering and waits until the requests being answered are done; the destructor does
    // so too. A request the app sent last may still be in a handler when a test ends, so a server
    // goes before what its handlers read: declared after it, or stopped in TearDown where it
    // belongs to a base fixture.
    void Stop();

    int Port() const;
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

    void On(std::string method, std::string path, Handler handler);
    void On(std::string method, std::string path, Reply reply);
    void OnRegex(std::string method, std::string pattern, Handler handler);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace testing_support
