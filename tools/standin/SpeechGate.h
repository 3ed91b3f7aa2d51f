#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace standin {

// A 16 kHz mono recording with its quiet stretches made silent: every 10 ms frame more than
// kGateMargin below the recording's loudest one is set to nothing, but for kGateHangoverAfter
// frames after each louder frame and kGateHangoverBefore before it. A voice made with an echo
// (espeak-ng's third female voice: a copy 120 ms later, some 30 dB under the speech it repeats)
// leaves a tail after the last word, and in the pauses between words, which the recogniser heard
// as more words ("good a", "cloud of", "hello oh my pets"); a soft consonant at a word's end ("s",
// "th", a stop's release) lies above the margin or within the hangover.
// Measured with the accuracy table (its five voices): margins of 24 dB and 25 dB let one of the
// plain voice's minimal pairs pass, 20 dB lost words of every voice, and 28 dB heard fewer of the
// third female voice's words than 24 dB; a hangover after of 1 frame lost a last "th" ("tooth"
// heard as "to"), one of 3 kept an echo's start ("one" heard as "was a", "eight" as "a"); one
// before of 1 frame cut into a word's first sound ("horse" heard as "or"), and 3 and 4 heard the
// same.
constexpr std::size_t kGateFrame = 160;
constexpr double kGateMargin = 26.0;
constexpr std::size_t kGateHangoverAfter = 2;
constexpr std::size_t kGateHangoverBefore = 3;

std::vector<std::int16_t> Gated(std::span<const std::int16_t> samples);

} // namespace standin
