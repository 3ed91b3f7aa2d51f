#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zerezore3V {

// One sound a mascot's animation event may make: a text key spoken by
// text-to-speech, a clip on the mascot's own source or a sound effect.
struct SoundData {
    enum class Type : std::int32_t { Tts = 0, ClipMain = 1, ClipSfx = 2 };
    Type type = Type::Tts;
    std::string data; // the text key or the clip's name
};
ENGINE_JSON(SoundData, type, data)

// Payload of an animation event that makes one sound, chosen at random among
// those listed for the interface language (by language key, such as "eng").
struct TtsLocalizeMixAnimationEvent {
    engine::OrderedMap<std::string, std::vector<SoundData>> datas;
};
ENGINE_JSON(TtsLocalizeMixAnimationEvent, datas)

} // namespace Zerezore3V
