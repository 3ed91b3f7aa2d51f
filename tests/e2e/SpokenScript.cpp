/*
 * Rewrites an input script line by line, replacing spoken words with the path of a sound file made
 * by espeak-ng; other lines pass through unchanged.
 */
#include "tests/e2e/SpokenScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace e2e {

std::string SpokenScript::Spoken(const std::string& script) {
    std::istringstream lines(script);
    std::string spoken;
    for (std::string line; std::getline(lines, line);) {
        // Without a space this is the line's size, still a valid position for compare, where npos
        // would throw.
        const std::size_t space = std::min(line.find(' '), line.size());
        if (line.compare(space, 5, " say ") == 0)
            line = line.substr(0, space) + " hear " + Voice(line.substr(space + 5), kVoiceRounds, {});
        else if (line.compare(space, 8, " answer ") == 0)
            line = line.substr(0, space) + " answer " + Voice(line.substr(space + 8), 1, {"-g", kAnswerGap});
        spoken += line + "\n";
    }
    return spoken;
}

std::string SpokenScript::Voice(const std::string& words, int rounds, const std::vector<std::string>& options) {
    std::string text;
    for (int round = 0; round < rounds; ++round) text += words + " [[_:_:]] ";
    // The counter gives each recording its own name, so later ones don't overwrite those the
    // script already names.
    const auto wav = run_.WriteFile("voice-" + std::to_string(++voices_) + ".wav", "");
    std::vector<std::string> args = {ESPEAK_NG_BIN, "-v", "en"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"-w", wav.string(), "--", text});
    EXPECT_EQ(RunProcess(args, wav.string() + ".log"), 0) << ReadText(wav.string() + ".log");
    return wav.string();
}

} // namespace e2e
