/*
 * Turns record names into JSON files in the save folder and copies files between plain paths. The
 * methods that take a name go through SaveFile first and stop when it gives nothing, so the guard
 * sits in one place. The Read and Write templates convert between objects and text, and hand the
 * file work to ReadText and WriteText. The copy methods and IsExist take their destination or path
 * as given, without that guard.
 */
#include "backend/storage/ServiceFunction.h"

#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/core/PerEngine.h"

#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path SaveFolder() { return fs::path(ServiceFunction::GetSavePath()) / ServiceFunction::scriptPath; }

// The save file of a name, or nothing (logged) for a name that would leave the save folder.
std::optional<fs::path> SaveFile(const std::string& name) {
    // The extension is added before the check, so the guard judges the complete file name:
    // "PlayerData" is resolved as "PlayerData.json" under the save folder.
    auto file = engine::Files::ResolveUnder(SaveFolder(), name + ".json");
    if (!file) engine::Debug::LogError("ServiceFunction: the name '" + name + "' is not a save file name");
    return file;
}

} // namespace

std::string ServiceFunction::GetSavePath() { return engine::Application::persistentDataPath(); }

std::string ServiceFunction::CreatePath(const std::string& path) {
    const std::string full = engine::Files::Combine(GetSavePath(), path);
    engine::Files::CreateFolder(full);
    return full;
}

bool ServiceFunction::FileExisting(const std::string& name) {
    auto file = SaveFile(name);
    return file && engine::Files::FileExists(*file);
}

bool ServiceFunction::WriteText(const std::string& text, const std::string& name) {
    auto file = SaveFile(name);
    if (!file) return false;
    engine::Debug::Log(name + " is touched, save");
    // The folder has to exist before the file is saved; if it cannot be created, the && skips the
    // save and the caller gets false.
    return engine::Files::CreateFolder(file->parent_path()) && engine::Files::SaveText(*file, text);
}

std::optional<std::string> ServiceFunction::ReadText(const std::string& name) {
    auto file = SaveFile(name);
    if (!file) return std::nullopt;
    auto text = engine::Files::ReadText(*file);
    // Only a warning, since a missing file is an ordinary case that callers answer with a default
    // through the empty optional.
    if (!text) engine::Debug::LogWarning("File not found: " + file->string());
    return text;
}

void ServiceFunction::Delete(const std::string& name) {
    auto file = SaveFile(name);
    if (!file) return;
    if (!engine::Files::FileExists(*file)) {
        engine::Debug::LogWarning("File Path not Exists");
        return;
    }
    engine::Files::DeleteFile(*file);
    engine::Debug::Log("Remove File : " + name + ".Json");
}

bool ServiceFunction::IsExist(const std::string& path) { return engine::Files::FileExists(path); }

void ServiceFunction::CopyFromTo(const std::string& source, const std::string& destination) {
    // An existing destination is never overwritten: the copy ends here, before the source is read.
    if (IsExist(destination)) {
        engine::Debug::LogWarning(destination + " is existing");
        return;
    }
    auto bytes = engine::Files::ReadBytes(source);
    if (!bytes) {
        engine::Debug::Log(source + " is not existing");
        return;
    }
    engine::Files::WriteBytes(destination, *bytes);
}

void ServiceFunction::CopyFromeStreamingAssetTo(const std::string& source, const std::string& destination) {
    // Set before the file is looked up, so the flag is true even when the source turns out to be
    // missing.
    isInit = true;
    auto packed = engine::Files::ResolveUnder(engine::Resources::Root(), source);
    // A source that does not resolve under the resource root is treated like a missing file, with
    // the same log line and nothing written.
    auto bytes = packed ? engine::Files::ReadBytes(*packed) : std::nullopt;
    if (!bytes) {
        engine::Debug::Log(source + " is not existing");
        return;
    }
    engine::Files::WriteBytes(destination, *bytes);
}

void ServiceFunction::CopyFromResourceTo(const std::string& source, const std::string& destination) {
    auto text = engine::Resources::ReadText(source);
    if (!text) {
        engine::Debug::Log(source + " is not existing");
        return;
    }
    engine::Files::WriteText(destination, *text);
}

std::string ServiceFunction::GetMemoryString(double bytes) {
    std::size_t unit = 0;
    // 1536 / 1024 is 1.5, whose floor is 1, so the value becomes 1.5 and the unit KB; the next
    // quotient floors to 0 and the loop ends. 1023 stays in bytes. The second condition keeps the
    // index inside BinaryPrefix, so 2048 TB is printed as "2048.0 TB".
    while (std::floor(bytes / 1024) > 0 && unit + 1 < BinaryPrefix.size()) {
        bytes /= 1024;
        ++unit;
    }
    return engine::ToString(bytes, "0.0") + " " + BinaryPrefix[unit];
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics serviceFunctionStatics(ServiceFunction::isInit);

} // namespace
