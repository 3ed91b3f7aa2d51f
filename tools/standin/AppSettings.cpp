#include "tools/standin/AppSettings.h"

#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <fstream>

namespace standin {
namespace {

// Whether a setting is the address of a service: an http(s) address or a list of them.
bool IsAddress(const engine::JsonValue& value) {
    auto one = [](const engine::JsonValue& text) {
        if (!text.is_string()) return false;
        const std::string& address = text.get_ref<const std::string&>();
        return address.starts_with("http://") || address.starts_with("https://");
    };
    if (value.is_array()) return !value.empty() && std::all_of(value.begin(), value.end(), one);
    return one(value);
}

// The address with its scheme and host replaced by the stand-in's origin; the path stays.
std::string AtOrigin(const std::string& address, const std::string& origin) {
    const std::size_t path = address.find('/', address.find("://") + 3);
    return origin + (path == std::string::npos ? "/" : address.substr(path));
}

} // namespace

bool WriteAppSettings(const Content& content, const std::string& databaseAddress, const std::filesystem::path& base,
                      const std::filesystem::path& out, std::string& error) {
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
    for (auto& [key, value] : settings->items()) {
        if (addresses->contains(key) || !IsAddress(value)) continue;
        if (value.is_array()) {
            for (auto& address : value) address = AtOrigin(address.get<std::string>(), content.Origin());
        } else {
            value = AtOrigin(value.get<std::string>(), content.Origin());
        }
    }
    for (const auto& [key, value] : addresses->items()) (*settings)[key] = value;
    (*settings)["realtime_db_production"] = databaseAddress;
    (*settings)["realtime_db_development"] = databaseAddress;
    std::ofstream file(out, std::ios::trunc);
    file << settings->dump(4) << '\n';
    if (!file.flush()) {
        error = "cannot write " + out.string();
        return false;
    }
    return true;
}

} // namespace standin
