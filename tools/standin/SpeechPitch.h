#pragma once
#include <cstdint>
#include <span>

namespace standin {

// The voice's pitch in a 16 kHz mono recording: the median fundamental frequency (Hz) of its
// voiced stretches, found by autocorrelation; 0 when nothing in it is voiced.
double VoicePitch(std::span<const std::int16_t> samples);

// The factor a voice of that pitch has its frequencies divided by before the recogniser hears it
// (pocketsphinx's inverse linear warping): 1 up to kUnwarpedPitch, then growing with the pitch, in
// steps of 0.05, to at most 1.3. A shorter vocal tract, which goes with a higher voice, puts the
// formants higher: a woman's some 15 % above a man's, a child's more.
constexpr double kUnwarpedPitch = 130.0;
double VoiceWarp(double pitch);

} // namespace standin
