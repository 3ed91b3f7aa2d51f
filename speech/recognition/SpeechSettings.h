#pragma once
#include <string>

// The speech service's settings of the build: its subscription key, its
// region and its addresses, written with a "{region}" placeholder.
namespace SpeechSettings {

std::string Key();    // "speech_key"
std::string Region(); // "speech_region"
// "speech_stt_base" for the region: the short-audio speech-to-text address.
std::string SpeechToTextAddress(const std::string& region);
// "speech_request_timeout": whole seconds a request may wait for its answer (20 unless set).
int RequestTimeout();

} // namespace SpeechSettings
