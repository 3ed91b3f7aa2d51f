#pragma once
#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/json/JsonUtility.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The save files of the player: records kept as JSON files named after them
// (name + ".json") in the save folder "Resources/Save/@username/Script/" of the
// data folder. Names become file names only through the engine's path guard,
// so a name cannot reach outside the save folder.
struct ServiceFunction {
    static inline bool isInit = false; // whether the files packed into the app were opened
    static inline const std::string scriptPath = "Resources/Save/@username/Script/";
    static inline const std::array<std::string, 5> BinaryPrefix = {"bytes", "KB", "MB", "GB", "TB"};

    // The data folder.
    static std::string GetSavePath();
    static const std::string& ScriptPath() { return scriptPath; }
    // The data folder joined with the path, created when missing.
    static std::string CreatePath(const std::string& path);
    static bool FileExisting(const std::string& name);

    // Written at the end of the frame, once for all the saves of the frame
    // (engine::Files::SaveText); false when the name or the folder is refused.
    template <typename T>
    static bool Write(const T& object, const std::string& name) {
        return WriteText(engine::JsonUtility::ToJson(object), name);
    }
    template <typename T>
    static bool Write(const T& object) {
        return Write(object, engine::ShortTypeName<T>());
    }
    // Nothing for a missing file (logged) or one that does not parse as T.
    template <typename T>
    static std::optional<T> Read(const std::string& name) {
        auto text = ReadText(name);
        if (!text) return std::nullopt;
        auto parsed = engine::JsonUtility::FromJson<T>(*text);
        if (!parsed) {
            engine::Debug::LogWarning(name + ".json does not read: " + parsed.error());
            return std::nullopt;
        }
        return std::move(*parsed);
    }
    template <typename T>
    static std::optional<T> Read(const T&) {
        return Read<T>(engine::ShortTypeName<T>());
    }
    static void Delete(const std::string& name);

    static bool IsExist(const std::string& path);
    static void CopyFromTo(const std::string& source, const std::string& destination);
    // Copies a file packed into the app (its assets folder) to the destination.
    static void CopyFromeStreamingAssetTo(const std::string& source, const std::string& destination);
    // Writes the text resource built into the app under that name to the destination.
    static void CopyFromResourceTo(const std::string& source, const std::string& destination);
    // A size as text: 1536 gives "1.5 KB", 500 gives "500.0 bytes".
    static std::string GetMemoryString(double bytes);

private:
    static bool WriteText(const std::string& text, const std::string& name);
    static std::optional<std::string> ReadText(const std::string& name);
};
