#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace standin {

// A 16 kHz mono recording with its quiet stretches made silent: every 10 ms frame more than
// kGateMargin below the recording's loudest one, but for kGateHangover frames after and before
// each louder frame, is set to nothing. A voice made with an echo (espeak-ng's third female
// voice: a copy 120 ms later at a tenth of the loudness) leaves a tail some 20 dB or more under
// the speech before it, after the last word and in the pauses between them and its stops, which
// the recogniser heard as more words ("good a", "cloud of", "hello oh my pets"); a soft
// consonant at a word's end ("s", "th", a stop's release) lies above the margin or within the
// hangover. The margin and hangover were measured with the accuracy table: 24 dB or less cut
// into soft consonants, 28 dB or more left the echo's tail; 2 frames lost a last "s" or "t",
// 5 frames and more kept an echo's start.
constexpr std::size_t kGateFrame = 160;
constexpr double kGateMargin = 26.0;
constexpr std::size_t kGateHangover = 3;

std::vector<std::int16_t> Gated(std::span<const std::int16_t> samples);

} // namespace standin
