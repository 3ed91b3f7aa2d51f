#pragma once
#include "tests/support/LoopbackServer.h"

#include <string>

namespace quiz_testing {

// The speech service's answer to a recording of `word`, scored `score` (0-100) for it.
inline testing_support::Reply ScoredReply(const std::string& word, double score) {
    const std::string value = std::to_string(score);
    testing_support::Reply reply(200, R"({"RecognitionStatus":"Success","DisplayText":")" + word +
                                          R"(","NBest":[{"Display":")" + word + R"(","AccuracyScore":)" + value +
                                          R"(,"PronScore":)" + value + R"(,"Words":[{"Word":")" + word +
                                          R"(","AccuracyScore":)" + value + R"(,"Phonemes":[]}]}]})");
    reply.contentType = "application/json";
    return reply;
}

} // namespace quiz_testing
