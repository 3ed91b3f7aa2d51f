#pragma once
#include <string>

namespace testing_support {

// The bytes of a PNG picture of the given size.
std::string PngBytes(int width, int height);

// The bytes of a silent mono WAV sound of `seconds` at `rate` samples a second.
std::string WavBytes(float seconds, int rate);

} // namespace testing_support
