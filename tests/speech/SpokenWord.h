#pragma once
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>

namespace speech_testing {

// The text spoken by espeak-ng's English voice, as a mono clip at espeak-ng's own rate: the
// child's voice of the tests. The same text always gives the same samples, whatever was said
// before in the program.
std::shared_ptr<engine::AudioClip> SpokenWord(const std::string& text);

} // namespace speech_testing
