#pragma once
#include "speech/recognition/SpeechWebRequest.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class WWWForm;
}

namespace TarnDevelopment::Plugins::SBSpeechRecognition {

enum class CommandType { Authenication = 0, Verification = 1, SpeechToText = 2 };

// The answer to one request: its number and command, the body and the
// transport's error text (empty on success).
struct NetworkResponse {
    std::int64_t netPacketIndex = 0;
    CommandType commandType = CommandType::Authenication;
    std::string response;
    std::string error;
};

// One request to the second vendor, under its "/v1/" root.
class NetworkRequest {
public:
    static constexpr const char* APPKEY = "x-app-key";
    static constexpr const char* SpeechToTextPath = "speech/recognition";
    static constexpr const char* VerificationPath = "speech/verification";
    static constexpr const char* AuthenticationPath = "authentication/appkey";

    std::int64_t netPacketIndex = 0;
    CommandType commandType = CommandType::Authenication;
    std::optional<NetworkResponse> response;

    // A POST of the form for recognition and verification, a GET of the
    // authentication path otherwise; the app key goes in its header.
    void Send(const std::string& appkey, const engine::WWWForm& form, CommandType type, std::int64_t index);
    void Poll();

private:
    AZSpeechRecognition::SpeechWebRequest request;
};

// The queue of requests in flight; answers are reported from Update, once
// per frame, in the order the requests were sent.
class Networking {
public:
    engine::Event<const NetworkResponse&> NetworkResponseEvent;

    // Numbers count from 0 for the life of the queue; returns the request's number.
    std::int64_t SendRequest(const std::string& appkey, const engine::WWWForm& form, CommandType commandType);
    void Update();
    // Forgets the requests in flight: their answers are never reported.
    void Dispose();

private:
    std::vector<std::unique_ptr<NetworkRequest>> _networkRequests;
    std::int64_t _packetIndex = 0;
};

} // namespace TarnDevelopment::Plugins::SBSpeechRecognition
