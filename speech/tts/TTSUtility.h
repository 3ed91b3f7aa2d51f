#pragma once
#include "speech/tts/TTSConfig.h"

#include "engine/text/EnumNames.h"

#include <string_view>

// Helpers around the text-to-speech voices.
struct TTSUtility {
    // The voice a content text names, compared without regard to case; a text
    // that names no voice gives enUSGuyNeural.
    static TTSConfig::VoiceName ParseVoiceName(std::string_view voiceName) {
        for (const auto& entry : engine::EnumEntries<TTSConfig::VoiceName>())
            if (engine::Equals(entry.name, voiceName, engine::StringComparison::OrdinalIgnoreCase)) return entry.value;
        return TTSConfig::VoiceName::enUSGuyNeural;
    }
};
