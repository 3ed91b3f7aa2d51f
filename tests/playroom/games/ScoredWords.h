#pragma once
#include "tests/support/LoopbackServer.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

// What the playroom's word games meet on the loopback server: the words by tag answered in
// order, and the speech service's assessment of a word at a score.
namespace scored_words {

using Routes = std::map<std::string, std::function<testing_support::Reply(const testing_support::RecordedRequest&)>>;

// The word route answers the replies in order, then no word.
inline void ServeWords(Routes& routes, std::deque<std::string>& replies) {
    routes["GET /api/dicphonic/tags"] = [&replies](const testing_support::RecordedRequest&) {
        if (replies.empty()) return testing_support::Reply(200, "[]");
        const std::string reply = replies.front();
        replies.pop_front();
        return testing_support::Reply(200, reply);
    };
}

// The speech service's answer for the word at a score (0-100).
inline std::string Assessed(const std::string& word, double score) {
    const std::string value = std::to_string(score);
    return R"({"RecognitionStatus":"Success","DisplayText":")" + word + R"(","NBest":[{"Display":")" + word +
           R"(","AccuracyScore":)" + value + R"(,"PronScore":)" + value + R"(,"Words":[{"Word":")" + word +
           R"(","AccuracyScore":)" + value + R"(,"Phonemes":[]}]}]})";
}

} // namespace scored_words
