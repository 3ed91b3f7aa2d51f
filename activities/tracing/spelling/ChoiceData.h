#pragma once
#include <string>

namespace MixAndMatch {

// The content of one letter card: its letter and the prompt it plays when picked up.
struct ChoiceData {
    std::string word;
    std::string missing_sound_uri;
    std::string missing_voice_name;
    std::string missing_tts_message;
};

} // namespace MixAndMatch
