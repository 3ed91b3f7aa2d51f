#pragma once
#include "tests/e2e/AppRun.h"

#include <string>
#include <vector>

namespace e2e {

// The child's voice in an input script: each "<when> say <words>" line becomes a "hear" step of
// espeak-ng's English voice saying the words over and over, and each "<when> answer <words>"
// line an "answer" step of the voice saying them once, a word at a time.
class SpokenScript {
public:
    explicit SpokenScript(AppRun& run) : run_(run) {}

    std::string Spoken(const std::string& script);

private:
    // A sound file of the run's folder with the words said with the options, each time followed
    // by a pause, so many times (60 last two minutes or more); its path.
    std::string Voice(const std::string& words, int rounds, const std::vector<std::string>& options);

    static constexpr int kVoiceRounds = 60;
    // An answer is said a word at a time, 100 ms between its words, as a child answers: the
    // stand-in's recogniser then hears "my name" of the tour's "my name is ..." (run together,
    // it hears content words such as "nine" or "day" there).
    static constexpr const char* kAnswerGap = "10";
    AppRun& run_;
    int voices_ = 0;
};

} // namespace e2e
