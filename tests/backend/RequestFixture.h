#pragma once
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace backend_testing {

// The REST client on the local server kind, talking to a loopback server
// that answers "{}" to anything not set up otherwise; a signed-in parent
// ("parent-tok", id "pid") with a chosen child ("child-tok").
class RequestFixture : public BackendFixture {
protected:
    RequestFixture() {
        Setting("local_api", server.BaseUrl() + "/api/");
        LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
        SignIn();
    }

    static void SignIn() {
        LocalDataPlayer::ParentToken("parent-tok");
        LocalDataPlayer::ChildToken("child-tok");
        LocalDataPlayer::ParentID("pid");
    }

    VorlexNetworkManager& Net() {
        if (!VorlexNetworkManager::Instance())
            engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
        return *VorlexNetworkManager::Instance();
    }

    // Answers every request not matched by an earlier handler with "{}".
    void AnswerTheRest() {
        for (const char* method : {"GET", "POST", "PUT", "DELETE"})
            server.OnRegex(method, ".*", [](const testing_support::RecordedRequest&) {
                return testing_support::Reply(200, "{}");
            });
    }

    // Waits until the server has received `count` requests in all.
    bool AwaitRequests(std::size_t count) { return Await([&] { return server.RequestCount() >= count; }); }
    // Steps a few frames in which nothing should reach the server.
    void Settle() { Await([] { return false; }, 30); }

    // The request the server received at `index`.
    testing_support::RecordedRequest At(std::size_t index) const { return server.Requests().at(index); }

    // A form request carries exactly `form`; a JSON request exactly `json`
    // (nullptr: none) as "application/json"; any other request no body.
    static void ExpectBody(const testing_support::RecordedRequest& request, const testing_support::NameValues& form,
                           const char* json) {
        EXPECT_EQ(request.formFields, form);
        if (json) {
            EXPECT_EQ(request.body, json);
            EXPECT_EQ(request.Header("Content-Type"), "application/json");
        } else if (form.empty()) {
            EXPECT_EQ(request.body, "");
        }
    }

    // The body of every post to the analytics relay, in order.
    std::vector<std::string> RelayBodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests())
            if (request.path == "/api/mixpanel") bodies.push_back(request.body);
        return bodies;
    }

    testing_support::LoopbackServer server;
};

} // namespace backend_testing
