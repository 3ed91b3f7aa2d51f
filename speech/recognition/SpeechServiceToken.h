#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class WebRequest;
}

// The access token of the cloud speech service that the product's server issues to the
// signed-in child (POST "speech/token" of the REST API, with the child's token): the app
// holds no key of the service, and its speech requests carry the token as
// "Authorization: Bearer <token>". The server answers {"token": ..., "expires_in": seconds}.
namespace SpeechServiceToken {

inline constexpr const char* kRoute = "speech/token";
// A token is renewed once less than this many seconds of it are left, so that no request
// leaves with a token that ends on its way.
inline constexpr double kRenewSeconds = 30.0;

struct Issued {
    std::string token;
    std::int64_t expires_in = 0; // seconds
};

// A request for a new token, to send; none while no REST client is up.
std::shared_ptr<engine::WebRequest> Request();
// The token of an answer body; none for anything else (also a token without a lifetime).
std::optional<Issued> Read(const std::string& body);

// The speech-to-text's token, one per engine: the token while more than kRenewSeconds of it
// are left. Otherwise none, and a request for a new one is under way (this starts one when
// none is).
std::optional<std::string> Current();
// Drops the token when it is this one (the service refused it), so that the next use asks anew.
void Forget(const std::string& token);
// How many token requests have failed in this engine; a request waiting for a token gives
// up once this grows, with LastError as its error.
std::uint64_t Failures();
const std::string& LastError();

} // namespace SpeechServiceToken
