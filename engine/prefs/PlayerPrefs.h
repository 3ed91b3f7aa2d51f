#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The engine's key-value preference store: int, float and string values under
// UTF-8 keys, kept in one file, Application::persistentDataPath() + "/prefs.json":
//
//     {"volume": {"type": "float", "value": 0.8}, "name": {"type": "string", "value": "Ann"}}
//
// with keys in the order they were first set. The file is read on first use after
// Reset() (a fresh engine calls it) from the data folder set at that moment. Save()
// writes it, only when something changed, at the end of the frame (FrameEnd), so that
// the saves of one frame make one write of the values as they are then (at once
// without an engine; Reset() and the engine's shutdown write a pending save first).
// The write goes through a temporary file in the same folder that is flushed to disk
// and renamed over the old one, so a crash leaves either the old or the new file. Changes not saved are lost when the store is Reset.
// A file that cannot be read back (damaged, past the JSON reader's depth or size
// bound, or not openable) is logged as an error, moved aside to "prefs.json.corrupt"
// and replaced by an empty store, so the next start reads none. Without a data folder the
// store lives in memory only and Save() logs an error.
//
// Setting a key to a value of another type replaces the old value; getting a key
// with the wrong type, like getting a missing key, returns the default. Main thread only.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, std::int32_t value);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Forgets the loaded values, unsaved changes included; the next use reads the file again.
    static void Reset();
};

} // namespace engine
