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

// One WAV sent to the speech-to-text address, with or without assessment. It carries the
// access token the product's server gives the child (SpeechServiceToken), never a key of
// the service: it leaves once a token is there, and fails when none could be had.
class NetworkRequest {
public:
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

    // Sends the request as soon as a token is there; its answer is picked up by Poll.
    void Send(std::vector<std::uint8_t> bytes, std::int64_t index, const std::string& region,
              const std::string& language, const std::string& refText);
    // Sends a request still waiting for its token, takes the answer once it is in, or
    // "Request timeout" past the deadline; a request whose token could not be had fails
    // with the token's error.
    void Poll();

private:
    void SendWithToken();

    // What waits for the token; emptied once sent.
    std::vector<std::uint8_t> bytes_;
    std::string address_;
    std::string refText_;
    bool sent_ = false;
    std::string token_;
    std::uint64_t tokenFailures_ = 0; // the token's failures when the request was made
    // A request dropped before its answer (the plug-in went) stops its transfer.
    SpeechWebRequest webRequest_;
};

// The queue of requests in flight. Answers are reported from Update, once
// per frame, in the order the requests were sent.
class Networking {
public:
    engine::Event<const NetworkResponse&> NetworkResponseEvent;

    // Numbers count from 1 for the life of the queue. Returns the number less one.
    std::int64_t SendRequest(std::vector<std::uint8_t> bytes, const std::string& refText, const std::string& server,
                             const std::string& language);
    void Update();
    // Forgets the requests in flight: their answers are never reported.
    void Dispose();

private:
    std::vector<std::unique_ptr<NetworkRequest>> _networkRequests;
    std::int64_t _packetIndex = 0;
};

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
