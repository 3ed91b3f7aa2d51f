/*
 * Serves WebSocket clients on loopback from one I/O thread and relays text frames between them and
 * a DatabaseTree. Start begins accepting; each connection gets a Session that goes through
 * upgrade, handshake and a read loop, handing each message to the tree until a read fails. The
 * tree answers through callbacks, possibly from other threads, so these post to the I/O thread,
 * where sockets, queues and the session list are used without locks. Pending handlers keep a
 * Session alive; the server and the tree hold only weak references.
 */
#include "tools/standin/DatabaseServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <optional>
#include <thread>
#include <vector>

namespace standin {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

// One connection: the upgrade, then reads into the tree and a queue of frames to write.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, DatabaseTree& tree, std::chrono::milliseconds pingTimeout)
        : ws_(std::move(socket)), tree_(tree), pingTimeout_(pingTimeout) {}

    void Run() {
        // The ten seconds cover reading the upgrade request, so a client that connects and sends
        // nothing doesn't hold the session.
        beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(10));
        http::async_read(ws_.next_layer(), buffer_, upgrade_,
                         [self = shared_from_this()](beast::error_code ec, std::size_t) { self->Upgraded(ec); });
    }

    // Ends the connection at once, as a lost network would (from any thread).
    void Drop() {
        // Posting keeps the socket on its own thread; the websocket read pending there then fails
        // and Finish tells the tree.
        net::post(ws_.get_executor(), [self = shared_from_this()] { self->Close(); });
    }

    // The same on the I/O thread.
    void Close() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    void Upgraded(beast::error_code ec) {
        if (ec || !websocket::is_upgrade(upgrade_)) return;
        // The websocket stream runs its own timers from here on, and the TCP stream's deadline
        // would cut a healthy connection after ten seconds.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout{std::chrono::seconds(10), pingTimeout_, true});
        ws_.read_message_max(DatabaseTree::kMaxFrameBytes);
        ws_.text(true);
        ws_.async_accept(upgrade_, [self = shared_from_this()](beast::error_code error) { self->Accepted(error); });
    }

    void Accepted(beast::error_code ec) {
        if (ec) return;
        // The tree keeps these callbacks until Closed, so a strong reference in them would hold
        // the session past its last handler.
        std::weak_ptr<Session> weak = weak_from_this();
        const std::string token(upgrade_[http::field::authorization]);
        upgrade_ = {};
        id_ = tree_.Open(
            [weak](std::string frame) {
                if (auto self = weak.lock()) {
                    net::post(self->ws_.get_executor(),
                              [self, frame = std::move(frame)]() mutable { self->Enqueue(std::move(frame)); });
                }
            },
            [weak] {
                if (auto self = weak.lock()) self->Drop();
            },
            token);
        Read();
    }

    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->Finish();
            self->tree_.Receive(*self->id_, beast::buffers_to_string(self->buffer_.data()));
            // Without this the next message would be appended to the one just handled.
            self->buffer_.consume(self->buffer_.size());
            self->Read();
        });
    }

    // Reached when a read fails, for whatever reason: Closed writes the on-disconnect values, and
    // the empty id_ makes Enqueue discard frames posted earlier but not yet queued.
    void Finish() {
        if (!id_) return;
        tree_.Closed(*id_);
        id_.reset();
    }

    // A websocket stream takes one async_write at a time. With A queued alone, the size is 1 and
    // its write starts; B makes it 2 and waits until A's completion pops A and writes B.
    void Enqueue(std::string frame) {
        if (!id_) return;
        queue_.push_back(std::move(frame));
        if (queue_.size() == 1) Write();
    }

    // The front string stays queued until its write completes, since the buffer only points at it;
    // a push_back on a deque doesn't move it.
    void Write() {
        ws_.async_write(net::buffer(queue_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->queue_.pop_front();
            if (!ec && !self->queue_.empty()) self->Write();
        });
    }

    websocket::stream<beast::tcp_stream> ws_;
    DatabaseTree& tree_;
    const std::chrono::milliseconds pingTimeout_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> upgrade_;
    std::optional<DatabaseTree::ConnectionId> id_;
    std::deque<std::string> queue_;
};

} // namespace

struct DatabaseServer::Impl {
    Impl(DatabaseTree& t, std::chrono::milliseconds timeout) : tree(t), pingTimeout(timeout) {}

    void Accept() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            auto session = std::make_shared<Session>(std::move(socket), tree, pingTimeout);
            std::erase_if(sessions, [](const std::weak_ptr<Session>& open) { return open.expired(); });
            sessions.push_back(session);
            session->Run();
            Accept();
        });
    }

    DatabaseTree& tree;
    const std::chrono::milliseconds pingTimeout;
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::vector<std::weak_ptr<Session>> sessions; // I/O thread only
    std::thread thread;
    int port = -1;
};

DatabaseServer::DatabaseServer(DatabaseTree& tree, std::chrono::milliseconds pingTimeout)
    : impl_(std::make_unique<Impl>(tree, pingTimeout)) {}

DatabaseServer::~DatabaseServer() { Stop(); }

int DatabaseServer::Start(int port) {
    beast::error_code ec;
    const tcp::endpoint endpoint(net::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
    impl_->acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl_->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) return -1;
    impl_->port = impl_->acceptor.local_endpoint().port();
    // Queued before the thread starts, because io.run() returns at once when it has no work.
    impl_->Accept();
    impl_->thread = std::thread([this] { impl_->io.run(); });
    return impl_->port;
}

std::string DatabaseServer::Address() const { return "ws://127.0.0.1:" + std::to_string(impl_->port) + "/"; }

void DatabaseServer::Stop() {
    if (!impl_->thread.joinable()) return;
    // Closing the sockets and stopping in one handler leaves no turn for the failed reads, so
    // Finish doesn't run and the tree isn't told.
    net::post(impl_->io, [impl = impl_.get()] {
        beast::error_code ignored;
        impl->acceptor.close(ignored);
        for (const auto& open : impl->sessions) {
            if (auto session = open.lock()) session->Close();
        }
        impl->io.stop();
    });
    impl_->thread.join();
}

} // namespace standin
