#pragma once
#include "speech/recognition/SpeechWebRequest.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// The answer to one request: its number, the body, the transport's error
// text (empty on success) and the HTTP status (0 without an answer).
struct NetworkResponse {
    std::int64_t netPacketIndex = 0;
    std::string response;
    std::string error;
    std::int64_t responseCode = 0;
};

// One WAV sent to the speech-to-text address, with or without assessment.
class NetworkRequest {
public:
    static constexpr const char* APPKEY = "Ocp-Apim-Subscription-Key";

    // The assessment asked for, sent Base64-encoded as a header.
    struct PronAssessment {
        std::string ReferenceText;
        std::string GradingSystem = "HundredMark";
        std::string Granularity = "Phoneme";
        std::string Dimension = "Comprehensive";
    };

    std::int64_t netPacketIndex = 0;
    // Set once the answer arrived, or once the time-out passed without one.
    std::optional<NetworkResponse> response;

    // Starts the request; its answer is picked up by Poll.
    void Send(const std::string& appKey, std::vector<std::uint8_t> bytes, std::int64_t index, const std::string& region,
              const std::string& language, const std::string& refText);
    // Takes the answer once it is in, or "Request timeout" past the deadline.
    void Poll();

private:
    // A request dropped before its answer (the plug-in went) stops its transfer.
    SpeechWebRequest webRequest_;
};

// The queue of requests in flight. Answers are reported from Update, once
// per frame, in the order the requests were sent.
class Networking {
public:
    engine::Event<const NetworkResponse&> NetworkResponseEvent;

    // Numbers count from 1 for the life of the queue. Returns the number less one.
    std::int64_t SendRequest(const std::string& appkey, std::vector<std::uint8_t> bytes, const std::string& refText,
                             const std::string& server, const std::string& language);
    void Update();
    // Forgets the requests in flight: their answers are never reported.
    void Dispose();

private:
    std::vector<std::unique_ptr<NetworkRequest>> _networkRequests;
    std::int64_t _packetIndex = 0;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
