#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class WebRequest;
}

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// One request of a speech plug-in in flight: sent with the speech
// service's time-out, polled once per frame, stopped when dropped before
// its answer.
class SpeechWebRequest {
public:
    // What came back: the body, the transport's error text (empty on
    // success) and the HTTP status (0 without an answer).
    struct Answer {
        std::string body;
        std::string error;
        std::int64_t responseCode = 0;
    };

    SpeechWebRequest() = default;
    ~SpeechWebRequest();
    SpeechWebRequest(const SpeechWebRequest&) = delete;
    SpeechWebRequest& operator=(const SpeechWebRequest&) = delete;

    // Sends the request, its body read into text.
    void Send(std::shared_ptr<engine::WebRequest> request);
    // The answer once it is in; past the deadline (unscaled engine time) the
    // request is given up with the error "Request timeout". Once only.
    std::optional<Answer> Poll();

private:
    std::shared_ptr<engine::WebRequest> webRequest_;
    double deadline_ = 0.0;
};

// Polls every request of a queue in order and takes out the answers that
// are in; the others stay queued in their order. Handlers of the answers
// may queue new requests, which wait for the next poll.
template <typename Request>
auto TakeAnswers(std::vector<std::unique_ptr<Request>>& queue) {
    std::vector<std::unique_ptr<Request>> pending = std::move(queue);
    queue.clear();
    std::vector<typename decltype(Request::response)::value_type> answered;
    for (auto& request : pending) {
        request->Poll();
        if (request->response) answered.push_back(std::move(*request->response));
        else queue.push_back(std::move(request));
    }
    return answered;
}

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
