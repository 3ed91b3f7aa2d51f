/*
 * Runs an HTTP server on a loopback port that records requests and answers from routes the test
 * registers. A connection is read through a stream that keeps the raw head; Serve then records the
 * request, finds a route, runs its handler and fills in the response. Wishes the library has no
 * setting for, such as a dropped answer or a false length, travel to the stream in thread-local
 * variables. Routes, requests and the stop flag are shared between test and worker threads under
 * one mutex.
 */
#include "tests/support/LoopbackServer.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/NetworkWait.h"

#include "engine/text/Strings.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <regex.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_support {
namespace {

// The first match wins, so later values of a repeated name are reachable only through the list
// itself. Headers are looked up without regard to case, query names exactly.
std::optional<std::string> Lookup(const NameValues& list, std::string_view name, bool ignoreCase) {
    for (const auto& [key, value] : list) {
        if (ignoreCase ? engine::Equals(key, name, engine::StringComparison::OrdinalIgnoreCase) : key == name) return value;
    }
    return std::nullopt;
}

// "a=1&b=two" into decoded pairs, in order.
NameValues ParsePairs(std::string_view text) {
    NameValues pairs;
    while (!text.empty()) {
        std::string_view item = text.substr(0, text.find('&'));
        // Removes the item and its '&'. The last item has no '&', so min keeps the cut within the
        // text: for "b=two" it removes 5, not 6.
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        // Doubled or trailing '&' signs add no pair.
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string name(item.substr(0, eq));
        // Splits at the first '=', so "a=b=c" gives "a" and "b=c", and a bare "a" gets an empty
        // value.
        std::string value(eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1));
        // Decoding comes after splitting, so an encoded '&' or '=' stays part of its value. The
        // flag also turns '+' into a space.
        pairs.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
    }
    return pairs;
}

// The request line and header lines of a raw request head.
void ParseHead(std::string_view head, RecordedRequest& out) {
    std::size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    std::size_t targetStart = requestLine.find(' ') + 1;
    // The target lies between the first and last space: in "GET /a?x=1 HTTP/1.1" it starts at 4
    // and the last space is at 10, which leaves the 6 characters "/a?x=1".
    std::string_view target = requestLine.substr(targetStart, requestLine.rfind(' ') - targetStart);
    auto question = target.find('?');
    if (question != std::string_view::npos) out.query = ParsePairs(target.substr(question + 1));
    while (lineEnd != std::string_view::npos) {
        std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        std::string_view line = head.substr(start, lineEnd - start);
        auto colon = line.find(':');
        // Passes over the blank line that ends the head and the empty rest after it.
        if (line.empty() || colon == std::string_view::npos) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        // Names keep the spelling and order in which they were sent, repeats included.
        out.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
}

// Per worker thread: the raw head of the request being served, and the answer
// to drop or the reason phrase to write instead of the standard one.
thread_local std::string currentHead;
// The handler and the stream of one request run on the same worker thread, so these values reach
// the stream without a lock. process_and_close_socket resets them before the next request.
thread_local bool dropCurrent = false;
thread_local std::string currentReason;
thread_local std::optional<std::size_t> currentLength;

// True when the socket is ready; a timeout and a select error both give false.
bool WaitFor(int sock, bool forWrite, int seconds) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(sock, &set);
    timeval timeout{seconds, 0};
    return ::select(sock + 1, forWrite ? nullptr : &set, forWrite ? &set : nullptr, nullptr, &timeout) > 0;
}

// A socket stream that records the bytes handed to the parser (so the head is
// available in its original order) and can suppress or amend the answer.
class RecordingStream : public httplib::Stream {
public:
    explicit RecordingStream(int sock) : sock_(sock) {}

    bool is_readable() const override { return start_ < buffer_.size() || WaitFor(sock_, false, 5); }
    // A dropped answer reports the socket as not writable, and write refuses as well, so no bytes
    // of it go out.
    bool is_writable() const override { return !dropCurrent && WaitFor(sock_, true, 5); }

    ssize_t read(char* ptr, size_t size) override {
        if (start_ == buffer_.size()) {
            if (!WaitFor(sock_, false, 5)) return -1;
            buffer_.resize(4096);
            ssize_t n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
            if (n <= 0) return n;
            buffer_.resize(static_cast<size_t>(n));
            start_ = 0;
        }
        size_t n = std::min(size, buffer_.size() - start_);
        std::copy_n(buffer_.data() + start_, n, ptr);
        // Records what the parser took, not what was received: body bytes that arrived in the same
        // recv stay out of the head until they are read.
        consumed_.append(ptr, n);
        start_ += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (dropCurrent) return -1;
        std::string data(ptr, size);
        if (!wroteHead_) AmendHead(data);
        wroteHead_ = true;
        // Reports the size the library passed in, since an amended head may be longer or shorter.
        // A partial send counts as failure, and MSG_NOSIGNAL keeps a vanished client from raising
        // SIGPIPE.
        return ::send(sock_, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size())
                   ? static_cast<ssize_t>(size)
                   : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return sock_; }

    const std::string& consumed() const { return consumed_; }

private:
    // The library writes the status line and headers at once, first of all.
    static void AmendHead(std::string& head) {
        std::size_t lineEnd = head.find("\r\n");
        if (!currentReason.empty() && head.starts_with("HTTP/") && lineEnd != std::string::npos) {
            // Finds the second space. In "HTTP/1.1 404 Not Found" it is at 12 and the line ends at
            // 22, so the 9 characters from 13 are replaced.
            std::size_t codeEnd = head.find(' ', head.find(' ') + 1);
            head.replace(codeEnd + 1, lineEnd - codeEnd - 1, currentReason);
        }
        // The leading line break ties the match to a whole header name, not the tail of a longer
        // one.
        const std::string key = "\r\nContent-Length: ";
        std::size_t at = head.find(key);
        // Just the header changes: with a length of 10 and the body "abc", the client is promised
        // 10 bytes and gets 3. A head without this header is left alone.
        if (currentLength && at != std::string::npos) {
            std::size_t valueStart = at + key.size();
            head.replace(valueStart, head.find("\r\n", valueStart) - valueStart, std::to_string(*currentLength));
        }
    }

    // Takes getpeername or getsockname, which share a signature. IPv4 is enough because the server
    // binds to 127.0.0.1.
    template <typename Query>
    void Address(Query query, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        query(sock_, reinterpret_cast<sockaddr*>(&address), &length);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
        ip = text;
        port = ntohs(address.sin_port);
    }

    int sock_;
    std::string buffer_;
    size_t start_ = 0;
    std::string consumed_;
    bool wroteHead_ = false;
};

class RecordingServer : public httplib::Server {
public:
    // Lets more connections wait for accept than the library's default allows.
    void WidenBacklog() { ::listen(svr_sock_, 128); }

private:
    // Serves one request and then closes the socket, which this override owns; the true argument
    // tells the library that the connection ends here.
    bool process_and_close_socket(socket_t sock) override {
        RecordingStream stream(sock);
        bool closed = false;
        // Pool threads are reused, so a drop or reason left by an earlier request would otherwise
        // affect this one.
        currentHead.clear();
        dropCurrent = false;
        currentReason.clear();
        currentLength.reset();
        // The callback runs once the headers are parsed and before the body is read, so the bytes
        // consumed so far are exactly the head.
        bool ok = process_request(stream, true, closed, [&](httplib::Request&) { currentHead = stream.consumed(); });
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }
};

// A route matches its exact path, or (with a pattern) the whole path against
// a POSIX extended regular expression.
struct Route {
    Route(std::string method, std::string path, bool isPattern, LoopbackServer::Handler handler)
        : method(std::move(method)), path(std::move(path)), handler(std::move(handler)) {
        if (isPattern) {
            // Until regcomp succeeds there is nothing for regfree to release, so a plain
            // unique_ptr holds the memory while the constructor may still throw.
            auto compiled = std::make_unique<regex_t>();
            // The group makes the anchors cover every alternative: without it "/a|/b" would also
            // match "/a/more". The member path is used because the parameter has been moved from.
            if (::regcomp(compiled.get(), ("^(" + this->path + ")$").c_str(), REG_EXTENDED | REG_NOSUB) != 0)
                throw std::invalid_argument("bad route pattern " + this->path);
            // Copies of a route share the compiled pattern, which is freed once with the last of
            // them.
            pattern = std::shared_ptr<regex_t>(compiled.release(), [](regex_t* r) {
                ::regfree(r);
                delete r;
            });
        }
    }

    bool Matches(const std::string& wanted, const std::string& target) const {
        if (wanted != method) return false;
        return pattern ? ::regexec(pattern.get(), target.c_str(), 0, nullptr, 0) == 0 : target == path;
    }

    std::string method;
    std::string path;
    std::shared_ptr<regex_t> pattern;
    LoopbackServer::Handler handler;
};

} // namespace

struct LoopbackServer::Impl {
    RecordingServer server;
    std::thread thread;
    int port = 0;

    // Guards the stop flag, the routes and the requests.
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::vector<Route> routes;
    std::vector<RecordedRequest> requests;

    // The earliest registered route wins, so a later one for the same method and path has no
    // effect. HEAD tries its own routes first and then those for GET. The handler is returned as a
    // copy so that it can run without the lock.
    std::optional<Handler> Find(const std::string& method, const std::string& path) {
        std::lock_guard lock(mutex);
        for (const std::string& wanted : {method, method == "HEAD" ? std::string("GET") : std::string()}) {
            for (const Route& route : routes) {
                if (route.Matches(wanted, path)) return route.handler;
            }
        }
        return std::nullopt;
    }

    void Serve(const httplib::Request& req, httplib::Response& res, RecordedRequest recorded) {
        recorded.method = req.method;
        recorded.path = req.path;
        ParseHead(currentHead, recorded);
        // The media type is 33 characters long, so the comparison ignores a suffix such as ";
        // charset=utf-8".
        if (engine::Equals(req.get_header_value("Content-Type").substr(0, 33), "application/x-www-form-urlencoded", engine::StringComparison::OrdinalIgnoreCase))
            recorded.formFields = ParsePairs(recorded.body);
        {
            std::lock_guard lock(mutex);
            // Recorded before the handler runs, so requests that are delayed, dropped or without a
            // route are listed too.
            requests.push_back(recorded);
        }
        auto handler = Find(req.method, req.path);
        // Runs without the mutex, so a handler may add routes or read the requests. Handlers can
        // run on several workers at once and must guard their own state.
        Reply reply = handler ? (*handler)(recorded) : Reply(404, "no handler");
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // A server being destroyed stops waiting and drops the answer.
            if (stopping.wait_for(lock, reply.delay, [&] { return stopped; })) reply.drop = true;
        }
        // Set before returning, because the library writes the head after this function ends.
        dropCurrent = reply.drop;
        currentReason = reply.reason;
        currentLength = reply.contentLength;
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers) res.set_header(name, value);
        if (reply.chunked) StreamChunks(reply, res);
        else res.set_content(reply.body, reply.contentType);
    }

    void StreamChunks(const Reply& reply, httplib::Response& res) {
        // The library calls the provider repeatedly after Serve has returned, so the body and
        // total are captured by value. The sent argument counts the body bytes written so far.
        res.set_chunked_content_provider(reply.contentType, [this, body = reply.body, total = reply.chunkedTotal](
                                                                size_t sent, httplib::DataSink& sink) {
            {
                std::lock_guard lock(mutex);
                // Returning false aborts the stream, which lets Stop end one that would otherwise
                // go on.
                if (stopped || body.empty()) return false;
            }
            // With a 4-byte body and a total of 10, the chunks are 4, 4 and 2 bytes, then done.
            // Without a total the body repeats until the client leaves or the server stops.
            const std::size_t size = total ? std::min(body.size(), *total - sent) : body.size();
            if (size > 0 && !sink.write(body.data(), size)) return false;
            if (total && sent + size == *total) sink.done();
            return true;
        });
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    // This replaces the wait for the whole test program, so RunUntil gives transfers time between
    // frames from now on.
    EngineFixture::SetFrameWait(&AwaitTransfers);
    Impl& impl = *impl_;
    // A delayed or streaming reply occupies its worker throughout, so the pool is large enough for
    // others to be served meanwhile.
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(64); };
    // Header and body are separate writes; without this a reused connection's
    // body waits for the client's delayed acknowledgement.
    impl.server.set_tcp_nodelay(true);
    auto plain = [&impl](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest recorded;
        recorded.body = req.body;
        impl.Serve(req, res, std::move(recorded));
    };
    auto withBody = [&impl](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        RecordedRequest recorded;
        // Multipart bodies go to parts and leave body empty; other bodies arrive in pieces and are
        // joined in body.
        if (req.is_multipart_form_data()) {
            read(
                [&](const httplib::MultipartFormData& part) {
                    recorded.parts.push_back({part.name, part.filename, part.content_type, {}});
                    return true;
                },
                [&](const char* data, size_t size) {
                    // The part callback comes before its data, so back() is the part being read,
                    // however many pieces it has.
                    recorded.parts.back().content.append(data, size);
                    return true;
                });
        } else {
            read([&](const char* data, size_t size) {
                recorded.body.append(data, size);
                return true;
            });
        }
        impl.Serve(req, res, std::move(recorded));
    };
    // The library accepts any path for these methods, and Find makes the real choice. HEAD
    // requests also arrive through Get.
    const std::string any = ".*";
    impl.server.Get(any, plain);
    impl.server.Options(any, plain);
    impl.server.Post(any, withBody);
    impl.server.Put(any, withBody);
    impl.server.Patch(any, withBody);
    impl.server.Delete(any, withBody);
    // Binding before the thread starts means that the port is known by the time the constructor
    // returns.
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    impl.server.WidenBacklog();
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // Connections already queue on the bound socket; stop() only works once the loop runs.
    while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Stop() {
    // Makes a second call harmless, such as the destructor's after an explicit Stop.
    if (!impl_->thread.joinable()) return;
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex so that a delayed reply cannot miss it between checking the flag and
        // going to sleep.
        impl_->stopped = true;
    }
    // Delayed replies are woken before the join, which would otherwise last until their delays ran
    // out.
    impl_->stopping.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

int LoopbackServer::Port() const { return impl_->port; }

std::string LoopbackServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void LoopbackServer::On(std::string method, std::string path, Handler handler) {
    // Routes may be added while the server is running; requests look them up under the same lock.
    std::lock_guard lock(impl_->mutex);
    impl_->routes.emplace_back(std::move(method), std::move(path), false, std::move(handler));
}

void LoopbackServer::On(std::string method, std::string path, Reply reply) {
    // The captured reply is copied for each request, so changes made while serving one do not
    // carry over to the next.
    On(std::move(method), std::move(path), [reply](const RecordedRequest&) { return reply; });
}

void LoopbackServer::OnRegex(std::string method, std::string pattern, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // A pattern that does not compile throws invalid_argument to the caller here, and no route is
    // added.
    impl_->routes.emplace_back(std::move(method), std::move(pattern), true, std::move(handler));
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // A copy, so the caller can walk through it while more requests arrive.
    return impl_->requests;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

std::optional<std::string> RecordedRequest::Header(std::string_view name) const { return Lookup(headers, name, true); }

std::optional<std::string> RecordedRequest::Query(std::string_view name) const { return Lookup(query, name, false); }

} // namespace testing_support
