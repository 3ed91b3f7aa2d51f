#include "speech/recognition/SpeechSettings.h"

#include "engine/app/BuildSettings.h"
#include "engine/text/Strings.h"

namespace SpeechSettings {

std::string Key() { return engine::BuildSettings::GetString("speech_key"); }

std::string Region() { return engine::BuildSettings::GetString("speech_region"); }

std::string SpeechToTextAddress(const std::string& region) {
    return engine::Replace(engine::BuildSettings::GetString("speech_stt_base"), "{region}", region);
}

int RequestTimeout() {
    constexpr int kDefault = 20;
    const engine::JsonValue& value = engine::BuildSettings::All().value("speech_request_timeout", engine::JsonValue());
    return value.is_number_integer() && value.get<int>() > 0 ? value.get<int>() : kDefault;
}

} // namespace SpeechSettings
