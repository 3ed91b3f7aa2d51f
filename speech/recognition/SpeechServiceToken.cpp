/*
 * Keeps one access token per engine and renews it by polling, without waiting for the network.
 * Current first takes in a finished answer, then returns the token if enough of its life is left;
 * otherwise it sees to it that a request is under way and returns none. A caller therefore has to
 * ask again until a token comes or Failures has grown.
 */
#include "speech/recognition/SpeechServiceToken.h"

#include "speech/recognition/SpeechSettings.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/UploadHandlerRaw.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Clock.h"

#include <utility>
#include <vector>

namespace SpeechServiceToken {
namespace {

struct State {
    std::string token;
    engine::DateTime ends; // wall clock
    std::shared_ptr<engine::WebRequest> pending;
    std::uint64_t failures = 0;
    std::string lastError;
};

State& S() { return engine::PerEngineState<State>(); }

void Fail(State& state, std::string error) {
    ++state.failures;
    state.lastError = "no speech token: " + std::move(error);
    engine::Debug::LogWarning("[Speech] " + state.lastError);
}

// Takes the answer of the request under way, once it is in.
void TakeAnswer(State& state) {
    if (!state.pending || !state.pending->isDone()) return;
    // Cleared before the answer is judged, so that after a failure the next Current can start
    // another request.
    const std::shared_ptr<engine::WebRequest> request = std::exchange(state.pending, nullptr);
    const std::string body = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    const bool answered = request->result() == engine::WebRequest::Result::Success;
    const std::string error = request->error();
    // Body, result and error are copied out above, because the request is not to be read after
    // this.
    request->Dispose();
    const std::optional<Issued> issued = answered ? Read(body) : std::nullopt;
    // A failure leaves the former token and its end time as they were.
    if (!issued) return Fail(state, answered ? "the answer holds no token" : error);
    state.token = issued->token;
    // The lifetime counts from the moment the answer is taken in. With an expires_in of 600,
    // Current hands the token out for about 570 seconds and then asks for a new one.
    state.ends = engine::Clock::UtcNow() + engine::TimeSpan::FromSeconds(static_cast<double>(issued->expires_in));
}

} // namespace

std::shared_ptr<engine::WebRequest> Request() {
    VorlexNetworkManager* net = VorlexNetworkManager::Instance();
    if (!net) return nullptr;
    auto request = engine::WebRequest::Create(net->Address() + kRoute, "POST");
    request->SetRequestHeader("Authorization", VorlexNetworkManager::CHILDTOKEN());
    request->uploadHandler(std::make_shared<engine::UploadHandlerRaw>(std::vector<std::uint8_t>{}));
    request->downloadHandler(std::make_shared<engine::DownloadHandlerBuffer>());
    request->timeout(SpeechSettings::RequestTimeout());
    return request;
}

std::optional<Issued> Read(const std::string& body) {
    const auto json = engine::JsonUtility::Parse(body);
    if (!json || !json->is_object()) return std::nullopt;
    const engine::JsonValue& token = json->value("token", engine::JsonValue());
    const engine::JsonValue& lifetime = json->value("expires_in", engine::JsonValue());
    // The lifetime has to be a whole number above zero: 600 passes, while 600.5, 0 and the text
    // "600" do not.
    if (!token.is_string() || token.get_ref<const std::string&>().empty() || !lifetime.is_number_integer() ||
        lifetime.get<std::int64_t>() <= 0)
        return std::nullopt;
    return Issued{token.get<std::string>(), lifetime.get<std::int64_t>()};
}

std::optional<std::string> Current() {
    State& state = S();
    TakeAnswer(state);
    if (!state.token.empty() && (state.ends - engine::Clock::UtcNow()).TotalSeconds() > kRenewSeconds)
        return state.token;
    if (!state.pending) {
        state.pending = Request();
        // Counted as a failure so that whoever waits for a token can give up; each further call
        // without a connection adds another.
        if (!state.pending) {
            Fail(state, "no connection to the product's server");
            return std::nullopt;
        }
        state.pending->SendWebRequest();
    }
    return std::nullopt;
}

void Forget(const std::string& token) {
    // Compared first, so that a late refusal of an older token does not drop the newer one that
    // has replaced it.
    if (S().token == token) S().token.clear();
}

std::uint64_t Failures() { return S().failures; }

const std::string& LastError() { return S().lastError; }

} // namespace SpeechServiceToken
