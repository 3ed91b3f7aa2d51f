/*
 * Runs a WebSocket client as a chain of asynchronous steps on one thread: resolve, connect,
 * handshake, then a read that restarts itself, while writes drain a queue one at a time. A failed
 * step ends in Retry, which drops the socket and arms the timer that starts the chain again. Calls
 * from other threads are posted to the io_context, so the connection state needs no lock; the
 * authorization text is the exception and has a mutex.
 */
#include "engine/platform/DatabaseConnection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using Socket = websocket::stream<beast::tcp_stream>;

constexpr std::chrono::milliseconds kFirstBackOff{100};
constexpr std::chrono::milliseconds kLastBackOff{3000};
constexpr std::chrono::seconds kPingTimeout{10};

} // namespace

// Runs on the I/O thread only, but for `authorization`. Every handler holds the socket it was
// started on, so a socket outlives its pending operations, and does nothing once that socket is no
// longer the current one.
struct DatabaseConnection::Impl {
    Impl(const std::string& url, std::string token, Handlers h)
        : authorization(std::move(token)), handlers(std::move(h)) {
        // ws://host:port/target
        std::string rest = url.rfind("ws://", 0) == 0 ? url.substr(5) : url;
        const std::size_t slash = rest.find('/');
        target = slash == std::string::npos ? "/" : rest.substr(slash);
        rest = rest.substr(0, slash);
        const std::size_t colon = rest.rfind(':');
        host = rest.substr(0, colon);
        port = colon == std::string::npos ? "80" : rest.substr(colon + 1);
    }

    void Connect() {
        if (stopping) return;
        ws = std::make_shared<Socket>(io);
        resolver.async_resolve(host, port,
                               [this, socket = ws](beast::error_code ec, tcp::resolver::results_type found) {
                                   // The socket was dropped or replaced while this was pending.
                                   // Going on would let an old failure tear down the newer
                                   // connection through Retry.
                                   if (socket != ws) return;
                                   if (ec) return Retry();
                                   beast::get_lowest_layer(*socket).expires_after(std::chrono::seconds(5));
                                   beast::get_lowest_layer(*socket).async_connect(
                                       found, [this, socket](beast::error_code error, const tcp::endpoint&) {
                                           if (socket != ws) return;
                                           if (error) return Retry();
                                           Handshake(socket);
                                       });
                               });
    }

    void Handshake(const std::shared_ptr<Socket>& socket) {
        // Lifts the 5-second limit set for connecting, which would otherwise go on to cut the open
        // connection; from here the WebSocket's own time-outs apply.
        beast::get_lowest_layer(*socket).expires_never();
        // The handshake gets 5 s, and later 10 s of silence end the connection. The final true
        // makes Beast ping an idle peer, so one that is alive but has nothing to say is kept.
        socket->set_option(websocket::stream_base::timeout{std::chrono::seconds(5), kPingTimeout, true});
        std::string token;
        {
            // Copied under the lock because Authorization() may write it from another thread; a
            // token set after this point waits for the next connect.
            std::lock_guard lock(mutex);
            token = authorization;
        }
        socket->set_option(websocket::stream_base::decorator([token](websocket::request_type& request) {
            if (!token.empty()) request.set(beast::http::field::authorization, token);
        }));
        socket->text(true);
        socket->async_handshake(host + ":" + port, target, [this, socket](beast::error_code ec) {
            if (socket != ws) return;
            if (ec) return Retry();
            connected = true;
            backOff = kFirstBackOff;
            handlers.connected();
            Read(socket);
        });
    }

    void Read(const std::shared_ptr<Socket>& socket) {
        socket->async_read(buffer, [this, socket](beast::error_code ec, std::size_t) {
            if (socket != ws) return;
            if (ec) return Retry();
            handlers.frame(beast::buffers_to_string(buffer.data()));
            // async_read appends to the buffer, so without this the next frame would arrive with
            // the previous one in front of it.
            buffer.consume(buffer.size());
            Read(socket);
        });
    }

    // The connection failed or dropped: tells of it once and connects again after the back-off.
    void Retry() {
        // Frames still waiting are lost with the connection and are not sent again on the next
        // one.
        queue.clear();
        buffer.consume(buffer.size());
        if (ws) {
            beast::error_code ignored;
            beast::get_lowest_layer(*ws).socket().close(ignored);
            ws.reset();
        }
        // Set only by a completed handshake, so a row of failed attempts reports no disconnection.
        if (connected) {
            connected = false;
            handlers.disconnected();
        }
        if (stopping) return;
        timer.expires_after(backOff);
        // The waits run 100, 200, 400, 800, 1600 and then 3000 ms, as 3200 is cut to the limit.
        backOff = std::min(backOff * 2, kLastBackOff);
        timer.async_wait([this](beast::error_code ec) {
            if (!ec) Connect();
        });
    }

    void Enqueue(std::string frame) {
        if (!connected || !ws) return;
        queue.push_back(std::move(frame));
        // A stream allows one async_write at a time. Size 1 means none was under way; otherwise
        // the completion of the running one goes on to this frame.
        if (queue.size() == 1) Write(ws);
    }

    void Write(const std::shared_ptr<Socket>& socket) {
        socket->async_write(net::buffer(queue.front()), [this, socket](beast::error_code ec, std::size_t) {
            if (socket != ws) return;
            if (ec) return Retry();
            queue.pop_front();
            if (!queue.empty()) Write(socket);
        });
    }

    net::io_context io;
    tcp::resolver resolver{io};
    net::steady_timer timer{io};
    std::shared_ptr<Socket> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> queue;
    std::string host, port, target;
    std::mutex mutex;
    std::string authorization;
    Handlers handlers;
    std::chrono::milliseconds backOff = kFirstBackOff;
    bool connected = false;
    bool stopping = false;
    std::thread thread;
};

DatabaseConnection::DatabaseConnection(const std::string& url, const std::string& authorization, Handlers handlers)
    : impl_(std::make_unique<Impl>(url, authorization, std::move(handlers))) {
    // Posted before the thread starts, so that run() finds work; with none it would return at once
    // and the thread would end.
    net::post(impl_->io, [impl = impl_.get()] { impl->Connect(); });
    impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

DatabaseConnection::~DatabaseConnection() {
    // The shutdown runs on the I/O thread like the rest of the state changes. io.stop() makes
    // run() return without waiting for pending operations or queued frames, and the join ensures
    // the thread is done with Impl before it is freed.
    net::post(impl_->io, [impl = impl_.get()] {
        impl->stopping = true;
        impl->connected = false; // no handler runs once stopping
        impl->timer.cancel();
        if (impl->ws) {
            beast::error_code ignored;
            beast::get_lowest_layer(*impl->ws).socket().close(ignored);
        }
        impl->io.stop();
    });
    impl_->thread.join();
}

void DatabaseConnection::Send(std::string frame) {
    net::post(impl_->io, [impl = impl_.get(), frame = std::move(frame)]() mutable { impl->Enqueue(std::move(frame)); });
}

void DatabaseConnection::Authorization(std::string token) {
    std::lock_guard lock(impl_->mutex);
    impl_->authorization = std::move(token);
}

} // namespace engine
