#include "tools/standin/AppSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace standin {

bool WriteAppSettings(const Content& content, const std::filesystem::path& base, const std::filesystem::path& out,
                      std::string& error) {
    using Json = nlohmann::ordered_json;
    std::ifstream in(base);
    Json settings = in ? Json::parse(in, nullptr, false) : Json();
    if (!settings.is_object()) {
        error = "cannot read the build settings " + base.string();
        return false;
    }
    auto document = content.Document("app_settings");
    Json addresses = document ? Json::parse(*document, nullptr, false) : Json();
    if (!addresses.is_object()) {
        error = "the document app_settings is missing or no JSON object";
        return false;
    }
    for (const auto& [key, value] : addresses.items()) settings[key] = value;
    std::ofstream file(out, std::ios::trunc);
    file << settings.dump(4) << '\n';
    if (!file.flush()) {
        error = "cannot write " + out.string();
        return false;
    }
    return true;
}

} // namespace standin
