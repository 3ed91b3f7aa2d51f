/*
 * Reads the speech settings from the build settings anew at each call. The two address functions
 * fill in the region, the time-out falls back to a default, and the others hand the text on as it
 * stands.
 */
#include "speech/recognition/SpeechSettings.h"

#include "engine/app/BuildSettings.h"
#include "engine/json/JsonValue.h"
#include "engine/text/Strings.h"

namespace SpeechSettings {

std::string Region() { return engine::BuildSettings::GetString("speech_region"); }

namespace {

// With the region "west", a setting "{region}/stt" becomes "west/stt"; one without the placeholder
// has nothing replaced.
std::string RegionalAddress(const char* key, const std::string& region) {
    return engine::Replace(engine::BuildSettings::GetString(key), "{region}", region);
}

} // namespace

std::string SpeechToTextAddress(const std::string& region) { return RegionalAddress("speech_stt_base", region); }

std::string TextToSpeechAddress(const std::string& region) { return RegionalAddress("speech_tts_base", region); }

std::string TextToSpeechAppId() { return engine::BuildSettings::GetString("speech_tts_app_id"); }

std::string TextToSpeechClientId() { return engine::BuildSettings::GetString("speech_tts_client_id"); }

std::string SecondVendorBase() { return engine::BuildSettings::GetString("sb_speech_base"); }

std::string SecondVendorAppKey() { return engine::BuildSettings::GetString("sb_speech_app_key"); }

std::string SecondVendorUserToken() { return engine::BuildSettings::GetString("sb_speech_user_token"); }

int RequestTimeout() {
    constexpr int kDefault = 20;
    const engine::JsonValue& value = engine::BuildSettings::All().value("speech_request_timeout", engine::JsonValue());
    // A missing value, a text, a fraction, zero or a negative number gives the default, so a
    // request gets a positive time to wait.
    return value.is_number_integer() && value.get<int>() > 0 ? value.get<int>() : kDefault;
}

} // namespace SpeechSettings
