#include "tests/support/LoopbackDatabase.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A WebSocket client written by hand on a plain socket: it upgrades and sends text frames but never
// answers a ping, as a peer whose network went silent.
class SilentPeer {
public:
    SilentPeer(int port, const std::string& token) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
        Write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
              "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\nAuthorization: " +
              token + "\r\n\r\n");
        upgraded_ = Read().starts_with("HTTP/1.1 101");
    }
    ~SilentPeer() { ::close(socket_); }

    bool upgraded() const { return upgraded_; }
    // One masked text frame (a zero mask leaves the payload as it is).
    void SendText(const std::string& text) {
        ASSERT_LT(text.size(), 126u);
        std::string frame = {'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0};
        Write(frame + text);
    }

private:
    void Write(const std::string& bytes) {
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    }
    std::string Read() {
        char buffer[4096];
        const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }

    int socket_;
    bool upgraded_ = false;
};

TEST(DatabaseServer, APeerSilentPastThePingTimeOutIsDroppedAndItsOnDisconnectValueWritten) {
    testing_support::LoopbackDatabase service(300ms);
    service.AddParent("token-a", "pa");
    const int port = std::stoi(service.Address().substr(std::string("ws://127.0.0.1:").size()));
    SilentPeer peer(port, "token-a");
    ASSERT_TRUE(peer.upgraded());
    peer.SendText(R"({"op":"on_disconnect_set","id":1,"path":"members/c1/pa/status","data":"offline"})");
    // The value appears once the service has given up on the peer: nothing else writes it.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (service.Tree().Get("members/c1/pa/status").is_null() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(service.Tree().Get("members/c1/pa/status"), "offline");
}

} // namespace
