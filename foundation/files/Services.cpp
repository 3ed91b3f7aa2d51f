/*
 * Reads, writes and deletes files below the app's data folder. Calls that take a folder and a name
 * go through ResolvePath, which gives no path for a name that leads outside. Saving, and reading
 * JSON, continue through PrepareFile, which also creates the folder. Pictures and sounds are
 * encoded to bytes and then share WriteFile, while their loaders share LoadByteFromFile. A failed
 * save or load comes back as false, null or an empty optional.
 */
#include "foundation/files/Services.h"

#include "foundation/files/WavFile.h"

#include "engine/app/Application.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"

#include <cmath>

namespace Quor::Services {
namespace fs = std::filesystem;
namespace {

// A dot anywhere counts as an extension: with ".wav", "song" becomes "song.wav", while "song.mp3"
// and "take1.2" stay as they are.
std::string WithExtension(std::string_view fileName, std::string_view extension) {
    std::string name(fileName);
    if (name.find('.') == std::string::npos) name += extension;
    return name;
}

// Resolves the file and creates its folder.
std::optional<fs::path> PrepareFile(std::string_view externalPath, std::string_view fileName) {
    auto path = ResolvePath(externalPath, fileName);
    if (!path) return std::nullopt;
    // The folder is taken from the resolved path and not from externalPath, because fileName may
    // itself contain folders: "a/b.bin" needs "a" to exist as well.
    if (!engine::Files::CreateFolder(path->parent_path())) {
        engine::Debug::LogError("Cannot create the folder " + path->parent_path().string());
        return std::nullopt;
    }
    return path;
}

// Shared end of the byte, picture and sound saves. The caller's bytes are complete before the path
// is checked, so a refused path still costs the encoding.
std::optional<std::string> WriteFile(std::string_view externalPath, std::string_view fileName,
                                     const std::vector<std::uint8_t>& bytes) {
    auto path = PrepareFile(externalPath, fileName);
    if (!path) return std::nullopt;
    if (!engine::Files::WriteBytes(*path, bytes)) {
        engine::Debug::LogError("Cannot write " + path->string());
        return std::nullopt;
    }
    return path->string();
}

} // namespace

std::string DevicePath() { return engine::Application::persistentDataPath(); }

std::optional<fs::path> ResolvePath(std::string_view externalPath, std::string_view fileName) {
    const std::string relative = engine::Files::Combine(externalPath, fileName);
    auto path = engine::Files::ResolveUnder(DevicePath(), relative);
    // Logged here once for all callers, which therefore just return their own failure value.
    if (!path) engine::Debug::LogError("Refused a path outside the data folder: " + relative);
    return path;
}

bool WriteJson(std::string_view json, std::string_view name, std::string_view externalPath) {
    auto path = PrepareFile(externalPath, std::string(name) + ".json");
    if (!path) return false;
    if (!engine::Files::SaveText(*path, json)) {
        engine::Debug::LogError("Cannot write " + path->string());
        return false;
    }
    // SaveText writes at the end of the frame, so this message appears before the file holds the
    // new text.
    engine::Debug::Log(std::string(name) + " is touched, save :\n" + path->string());
    return true;
}

std::optional<std::string> ReadJson(std::string_view name, std::string_view externalPath) {
    auto path = PrepareFile(externalPath, std::string(name) + ".json");
    if (!path) return std::nullopt;
    // The existence test comes first so that an existing record is never replaced by the empty
    // text; SaveText runs only for a missing file.
    if (!engine::Files::FileExists(*path) && !engine::Files::SaveText(*path, "")) return std::nullopt;
    return engine::Files::ReadText(*path);
}

void DeleteJson(std::string_view name, std::string_view externalPath) {
    auto path = ResolvePath(externalPath, std::string(name) + ".json");
    // A refused path and a missing file take the same branch: nothing is deleted and a warning is
    // logged.
    if (path && engine::Files::FileExists(*path)) engine::Files::DeleteFile(*path);
    else engine::Debug::LogWarning("File Path not Exists");
    engine::Debug::Log("Remove File : " + std::string(name) + ".Json");
}

void DeleteDirectoryExternalPath(std::string_view externalPath) {
    // The empty file name makes the path stand for the folder itself. An empty externalPath
    // therefore means the whole data folder, whose contents are then removed.
    if (auto path = ResolvePath(externalPath, "")) DeleteDirectory(*path);
}

// Takes the path as given, without ResolvePath, so the caller must have resolved it. A missing
// folder is silently accepted.
void DeleteDirectory(const fs::path& path) {
    if (engine::Files::FolderExists(path)) engine::Files::DeleteFolderContents(path);
}

void DeleteFileExternalPath(std::string_view externalPath) {
    // Here externalPath names the file itself, folders included, which is why no separate file
    // name is passed.
    if (auto path = ResolvePath(externalPath, "")) DeleteFile(*path);
}

void DeleteFile(const fs::path& path) {
    if (engine::Files::FileExists(path)) engine::Files::DeleteFile(path);
}

bool IsExistsFile(std::string_view externalPath, std::string_view fileName) {
    auto path = ResolvePath(externalPath, fileName);
    // A refused path answers false like a missing file, but ResolvePath has logged an error for
    // it.
    return path && engine::Files::FileExists(*path);
}

// The whole relative path goes in as the file name, with the data folder as its folder.
bool IsExistsFile(std::string_view filePath) { return IsExistsFile("", filePath); }

std::optional<std::string> SaveByteToFile(const std::vector<std::uint8_t>& bytes, std::string_view externalPath,
                                          std::string_view fileName) {
    return WriteFile(externalPath, fileName, bytes);
}

std::optional<std::vector<std::uint8_t>> LoadByteFromFile(std::string_view externalPath, std::string_view fileName) {
    auto path = ResolvePath(externalPath, fileName);
    if (!path) return std::nullopt;
    auto bytes = engine::Files::ReadBytes(*path);
    if (!bytes) engine::Debug::LogError("Cannot read " + path->string());
    return bytes;
}

std::optional<std::string> SaveTextureToFile(const engine::Texture2D& texture, std::string_view externalPath,
                                             std::string_view fileName) {
    const bool png = fileName.find(".png") != std::string_view::npos;
    return WriteFile(externalPath, fileName, png ? texture.EncodeToPNG() : texture.EncodeToJPG(100));
}

std::shared_ptr<engine::Texture2D> LoadTextureFromFile(std::string_view externalPath, std::string_view fileName) {
    auto bytes = LoadByteFromFile(externalPath, WithExtension(fileName, ".png"));
    // LoadByteFromFile has already logged the reason, so only undecodable bytes get a message of
    // their own below.
    if (!bytes) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(*bytes)) {
        engine::Debug::LogError("Not a picture: " + std::string(fileName));
        return nullptr;
    }
    return texture;
}

std::optional<std::string> SaveAudioClipToFile(const engine::AudioClip& clip, std::string_view externalPath,
                                               std::string_view fileName) {
    // The extension is added even when the name has a dot: "take1.2" is saved as "take1.2.wav".
    return WriteFile(externalPath, std::string(fileName) + ".wav", EncodeWav(clip));
}

std::shared_ptr<engine::AudioClip> LoadAudioClipFromFile(std::string_view externalPath, std::string_view fileName) {
    const std::string name = WithExtension(fileName, ".wav");
    auto bytes = LoadByteFromFile(externalPath, name);
    if (!bytes) return nullptr;
    // The name without its last extension goes along to the decoder: "song.wav" gives "song".
    // WithExtension guarantees a dot, so rfind always finds one.
    return engine::AudioDecoder::Decode(*bytes, engine::AudioType::WAV, name.substr(0, name.rfind('.')));
}

void DeleteAudioClipFile(std::string_view externalPath, std::string_view fileName) {
    if (auto path = ResolvePath(externalPath, WithExtension(fileName, ".wav"))) DeleteFile(*path);
}

// The comparison is strict: 1.0 and 1.25 match with a tolerance of 0.5 but not with 0.25. A
// tolerance of 0 matches nothing, not even equal values, and neither does NaN.
bool Etc::BetterApproximate(float a, float b, float tolerance) { return std::fabs(a - b) < tolerance; }

} // namespace Quor::Services
