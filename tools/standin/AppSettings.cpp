#include "tools/standin/AppSettings.h"

#include "tools/standin/SpeechKey.h"

#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"

#include <fstream>

namespace standin {

bool WriteAppSettings(const Content& content, const std::filesystem::path& base, const std::filesystem::path& out,
                      std::string& error) {
    // A missing file reads as an empty text, which is no JSON.
    auto settings = engine::JsonUtility::Parse(engine::Files::ReadText(base).value_or(""));
    if (!settings || !settings->is_object()) {
        error = "cannot read the build settings " + base.string();
        return false;
    }
    auto addresses = engine::JsonUtility::Parse(content.Document("app_settings").value_or(""));
    if (!addresses || !addresses->is_object()) {
        error = "the document app_settings is missing or no JSON object";
        return false;
    }
    for (const auto& [key, value] : addresses->items()) (*settings)[key] = value;
    (*settings)["speech_key"] = SpeechKey(content.DataFolder());
    std::ofstream file(out, std::ios::trunc);
    file << settings->dump(4) << '\n';
    if (!file.flush()) {
        error = "cannot write " + out.string();
        return false;
    }
    return true;
}

} // namespace standin
