#pragma once
#include "engine/json/JsonFwd.h"

#include <optional>
#include <string>

namespace engine {

// The settings of the build: one JSON object of named values (addresses,
// hosts, keys) read once at start, so that no such value is written in code.
class BuildSettings {
public:
    // Replaces the current settings with the object in the file. On failure
    // the settings are left as they were and error (when given) says why.
    static bool Load(const std::string& path, std::string* error = nullptr);
    // Replaces the current settings with the object given (tests, tools).
    static void Set(JsonValue settings);
    static void Reset();

    static const JsonValue& All();
    // A text value; nullopt when the key is absent or not a text.
    static std::optional<std::string> Get(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
};

} // namespace engine
