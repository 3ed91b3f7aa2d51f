#pragma once
#include <filesystem>
#include <string>

namespace standin {

// The subscription key the stand-in's speech service accepts: 32 lower-case hex characters,
// made at random on first use and kept in the data folder's "speech_key" (readable by the
// user only), so that the app's settings it writes and the service agree across runs.
std::string SpeechKey(const std::filesystem::path& dataFolder);

} // namespace standin
