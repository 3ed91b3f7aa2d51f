/*
 * Gives backend tests a loopback server that answers the app's requests, and helpers to sign in
 * and to inspect what was sent. The constructor registers the speech-token route, points the local
 * API setting at the server and signs in with fixed tokens. Net() then creates the network manager
 * on first use. Handlers read the fixture's members when a request arrives, so a test can change
 * an answer after construction. Checks work on the server's recorded requests.
 */
#include "tests/backend/RequestFixture.h"

namespace backend_testing {

// Gives copies in the order received. The path must match exactly, and a path never asked for
// gives an empty list.
std::vector<testing_support::RecordedRequest> RequestsOn(const testing_support::LoopbackServer& server,
                                                         const std::string& path) {
    std::vector<testing_support::RecordedRequest> found;
    for (const auto& request : server.Requests())
        if (request.path == path) found.push_back(request);
    return found;
}

void ChooseNewChild(const std::string& id) {
    auto child = std::make_shared<ChildrenProfile>();
    child->_id = id;
    LocalDataPlayer::ChildrenProfile(child);
    // Fresh game data goes in with the profile, so nothing stored for a previous child is carried
    // over to this one.
    LocalDataPlayer::ChildrenGameData(std::make_shared<ChildrenGameData>());
}

// The handler keeps a reference to reviewBuild, not its value. The caller's variable must
// therefore outlive the route, and changing it alters the next answer. At version 1.2 the report
// list is ["1.2"] when it is true and [] when it is false.
void AnswerServerUp(testing_support::LoopbackServer& server, const bool& reviewBuild) {
    server.On("GET", "/api/server_status", testing_support::Reply(200, R"({"status":true})"));
    server.On("GET", "/api/server", [&reviewBuild](const testing_support::RecordedRequest&) {
        const std::string version = "\"" + engine::Application::version() + "\"";
        return testing_support::Reply(200, R"({"version":[)" + version + R"(],"report":[)" +
                                               (reviewBuild ? version : "") + "]}");
    });
}

void UseProductionServer(const std::string& childToken) {
    LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Production));
    LocalDataPlayer::ChildToken(childToken);
    // Created only when there is no instance yet, so repeated calls don't add a second manager.
    if (!VorlexNetworkManager::Instance()) engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
}

// SpeechToken("t", 600) answers {"token":"t","expires_in":600}. The token is pasted in unescaped,
// so it must not contain quotes or backslashes.
testing_support::Reply SpeechToken(const std::string& token, int seconds) {
    testing_support::Reply reply(200, R"({"token":")" + token + R"(","expires_in":)" + std::to_string(seconds) + "}");
    reply.contentType = "application/json";
    return reply;
}

RequestFixture::RequestFixture() {
    // A speechToken function set by the test takes precedence. Without one, SpeechServiceUp()
    // decides between a token and a 401, and it is asked again on each request.
    server.On("POST", "/api/speech/token", [this](const testing_support::RecordedRequest&) {
        if (speechToken) return speechToken();
        return SpeechServiceUp() ? SpeechToken("speech-token") : testing_support::Reply(401, "no speech service");
    });
    Setting("local_api", server.BaseUrl() + "/api/");
    LocalDataPlayer::Server(static_cast<int>(VorlexNetworkManager::ServerAddress::Local));
    SignIn();
}

void RequestFixture::SignIn() {
    LocalDataPlayer::ParentToken("parent-tok");
    LocalDataPlayer::ChildToken("child-tok");
    LocalDataPlayer::ParentID("pid");
}

VorlexNetworkManager& RequestFixture::Net() {
    if (!VorlexNetworkManager::Instance()) engine::GameObject::Create("Network")->AddComponent<VorlexNetworkManager>();
    return *VorlexNetworkManager::Instance();
}

// The pattern matches every path, so the derived fixtures call this after registering their own
// routes.
void RequestFixture::AnswerTheRest() {
    for (const char* method : {"GET", "POST", "PUT", "DELETE"})
        server.OnRegex(method, ".*",
                       [](const testing_support::RecordedRequest&) { return testing_support::Reply(200, "{}"); });
}

// Counts from the server's start, not from the previous call: to wait for two more after three,
// pass 5.
bool RequestFixture::AwaitRequests(std::size_t count) {
    return Await([&] { return server.RequestCount() >= count; });
}

// The condition never holds, so Await uses up its whole allowance. That gives unwanted requests
// the chance to show up before a test checks that there were none.
void RequestFixture::Settle() {
    Await([] { return false; }, 30);
}

testing_support::RecordedRequest RequestFixture::At(std::size_t index) const { return server.Requests().at(index); }

// The form fields are compared in every case. With json given, the raw body and content type must
// match too; without it, the body is checked only when no form is expected, and must then be
// empty.
void RequestFixture::ExpectBody(const testing_support::RecordedRequest& request,
                                const testing_support::NameValues& form, const char* json) {
    EXPECT_EQ(request.formFields, form);
    if (json) {
        EXPECT_EQ(request.body, json);
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
    } else if (form.empty()) {
        EXPECT_EQ(request.body, "");
    }
}

std::vector<std::string> RequestFixture::RelayBodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : server.Requests())
        if (request.path == "/api/mixpanel") bodies.push_back(request.body);
    return bodies;
}

} // namespace backend_testing
