#pragma once
#include <string>

// The speech service's settings of the build: its region and its addresses,
// written with a "{region}" placeholder. The build holds no key of the service:
// the product's server issues access tokens (SpeechServiceToken).
namespace SpeechSettings {

std::string Region(); // "speech_region"
// "speech_stt_base" for the region: the short-audio speech-to-text address.
std::string SpeechToTextAddress(const std::string& region);
// "speech_tts_base" for the region: the text-to-speech address.
std::string TextToSpeechAddress(const std::string& region);
// "speech_tts_app_id", "speech_tts_client_id": the two identifiers every synthesis request carries.
std::string TextToSpeechAppId();
std::string TextToSpeechClientId();
// "speech_request_timeout": whole seconds a request may wait for its answer (20 unless set).
int RequestTimeout();
// The second verification vendor: "sb_speech_base", its "/v1/" root;
// "sb_speech_app_key", the app key every request carries; "sb_speech_user_token",
// the user token of every verification. Key and token are never logged.
std::string SecondVendorBase();
std::string SecondVendorAppKey();
std::string SecondVendorUserToken();

} // namespace SpeechSettings
