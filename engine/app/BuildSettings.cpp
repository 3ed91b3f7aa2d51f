/*
 * Keeps one JSON object for the whole program, replaced as a whole by Load, Set or Reset and read
 * by key through Get and GetString.
 */
#include "engine/app/BuildSettings.h"

#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/core/EngineServices.h"

namespace engine {
namespace {

// Starts as an empty object, so lookups made before Load simply find nothing.
JsonValue& Current() {
    static JsonValue settings = JsonValue::object();
    return settings;
}

} // namespace

bool BuildSettings::Load(const std::string& path, std::string* error) {
    auto text = Files::ReadText(path);
    if (!text) {
        if (error) *error = "cannot read settings file '" + path + "'";
        return false;
    }
    auto parsed = JsonUtility::Parse(*text);
    if (!parsed) {
        if (error) *error = "settings file '" + path + "' is not valid JSON: " + parsed.error();
        return false;
    }
    if (!parsed->is_object()) {
        if (error) *error = "settings file '" + path + "' does not hold a JSON object";
        return false;
    }
    // Reached only after the read, parse and object checks have passed, which is why a failed Load
    // leaves the old settings whole.
    Current() = std::move(*parsed);
    return true;
}

void BuildSettings::Set(JsonValue settings) { Current() = std::move(settings); }

void BuildSettings::Reset() { Current() = JsonValue::object(); }

const JsonValue& BuildSettings::All() { return Current(); }

std::optional<std::string> BuildSettings::Get(const std::string& key) {
    auto it = Current().find(key);
    // Values are not converted: a key holding the number 5 gives nullopt, just like an absent key.
    if (it == Current().end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The fallback stands in for a non-text value too, but a stored empty text is returned as it is.
std::string BuildSettings::GetString(const std::string& key, const std::string& fallback) {
    return Get(key).value_or(fallback);
}

namespace {

[[maybe_unused]] const bool buildSettingsRegistered =
    EngineServices::Register({.name = "BuildSettings", .order = 0, .reset = &BuildSettings::Reset});

} // namespace

} // namespace engine
