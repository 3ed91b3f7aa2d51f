#pragma once
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend_testing {

// The requests the server received on a path, in order.
std::vector<testing_support::RecordedRequest> RequestsOn(const testing_support::LoopbackServer& server,
                                                         const std::string& path);

// The chosen child is `id`, on a new game progress.
void ChooseNewChild(const std::string& id);

// The server is up ("/api/server_status"), and "/api/server" lists this build's version, which its
// report names too while `reviewBuild` holds: the build is then one under review.
void AnswerServerUp(testing_support::LoopbackServer& server, const bool& reviewBuild);

// The REST client on the production server kind (whose address the settings a stand-in writes
// point at the stand-in), with the child's session.
void UseProductionServer(const std::string& childToken);

// The answer of the product's speech token route: a token of the speech service that holds `seconds`.
testing_support::Reply SpeechToken(const std::string& token, int seconds = 600);

// Whether a loopback speech service is up (LoopbackSynthesis): only then does a fixture's token
// route give a token by default, so that no speech request of a test leaves the machine.
inline std::atomic<bool>& SpeechServiceUp() {
    static std::atomic<bool> up{false};
    return up;
}

// The REST client on the local server kind, talking to a loopback server
// that answers "{}" to anything not set up otherwise; a signed-in parent
// ("parent-tok", id "pid") with a chosen child ("child-tok"). The speech token route
// ("/api/speech/token") answers what `speechToken` gives, by default a token
// "speech-token" of ten minutes while a loopback speech service is up, else 401.
class RequestFixture : public BackendFixture {
protected:
    RequestFixture();
    // The server stops once the test is over, before any member of a derived fixture goes: its
    // handlers may read them, and a request the app sent last may still be in one.
    void TearDown() override {
        BackendFixture::TearDown();
        server.Stop();
    }

    static void SignIn();

    VorlexNetworkManager& Net();

    // Answers every request not matched by an earlier handler with "{}".
    void AnswerTheRest();

    // Waits until the server has received `count` requests in all.
    bool AwaitRequests(std::size_t count);
    // Steps a few frames in which nothing should reach the server.
    void Settle();

    // The request the server received at `index`.
    testing_support::RecordedRequest At(std::size_t index) const;

    // A form request carries exactly `form`; a JSON request exactly `json`
    // (nullptr: none) as "application/json"; any other request no body.
    static void ExpectBody(const testing_support::RecordedRequest& request, const testing_support::NameValues& form,
                           const char* json);

    // The body of every post to the analytics relay, in order.
    std::vector<std::string> RelayBodies() const;

    testing_support::LoopbackServer server;
    std::function<testing_support::Reply()> speechToken;
};

} // namespace backend_testing
