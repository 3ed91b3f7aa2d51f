#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
struct Request;
}

namespace standin {

// The access tokens of the stand-in's speech service, each holding ten minutes as the
// service's do: issued for the subscription key at the service's own token route, or by the
// product's route to a signed-in child; the speech-to-text and text-to-speech routes take
// either kind as "Authorization: Bearer <token>". Safe from any thread.
class SpeechTokens {
public:
    static constexpr std::chrono::seconds kLifetime{600};

    std::string Issue();
    bool Valid(const std::string& token);
    // Whether the request's Authorization header is "Bearer " and a valid token.
    bool ValidBearer(const std::string& authorization);

private:
    std::mutex mutex_;
    std::map<std::string, std::chrono::steady_clock::time_point> ends_;
};

// What the speech-to-text takes: the subscription key, or a token issued for it.
struct SpeechAccess {
    std::string key;
    std::shared_ptr<SpeechTokens> tokens;

    bool Allows(const httplib::Request& request) const;
};

} // namespace standin
