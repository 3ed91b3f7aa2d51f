#pragma once
#include "tools/standin/Content.h"

#include <filesystem>
#include <string>

namespace standin {

// Writes the app's build settings pointing every address at the stand-in: the JSON
// object of `base` with each key of the document "app_settings" replaced by that
// document's value (whose "${origin}" is the stand-in's own address). Keys the document
// does not name keep their values; "speech_key" is the stand-in's speech key (SpeechKey). False, with `error` telling why, when a file cannot
// be read or written or is no JSON object.
bool WriteAppSettings(const Content& content, const std::filesystem::path& base, const std::filesystem::path& out,
                      std::string& error);

} // namespace standin
