#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioDecoder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class DownloadHandler;
class GameObject;
class Sprite;
class Texture2D;
} // namespace engine

// The app's private data folder: JSON records, bytes, pictures and WAVE
// sounds, folder clean-up, downloads with default retry settings, and the
// address helpers that name cached files. Every `externalPath` is relative
// to the data folder ("" is the folder itself); it and every file name go
// through the engine's path guard, so a name from the server cannot reach
// outside the folder: such a call fails (false, empty) with a logged error.
namespace Quor::Services {

std::string DevicePath();

// The absolute path of fileName in the folder externalPath of the data
// folder; empty when it would leave the data folder.
std::optional<std::filesystem::path> ResolvePath(std::string_view externalPath, std::string_view fileName);

// Saves name.json (an empty name: the record's type name) into the folder,
// creating it when missing; the file is written at the end of the frame, once
// for all the saves of the frame (engine::Files::SaveText). False when the
// folder cannot be made.
bool WriteJson(std::string_view json, std::string_view name, std::string_view externalPath);
template <typename T>
    requires engine::json_detail::Record<T>
bool WriteJson(const T& object, std::string_view name, std::string_view externalPath) {
    const std::string typeName = name.empty() ? engine::ShortTypeName<T>() : std::string(name);
    return WriteJson(engine::JsonUtility::ToJson(object), typeName, externalPath);
}

// The text of name.json; a missing file is first created empty (with its
// folder), giving "". Empty optional when the file cannot be read or made.
std::optional<std::string> ReadJson(std::string_view name, std::string_view externalPath);
// The record in name.json; nothing for a missing or empty file, and nothing
// (with a warning) for text that does not read as a T.
template <typename T>
std::optional<T> ReadJson(std::string_view name, std::string_view externalPath) {
    auto text = ReadJson(name, externalPath);
    if (!text || text->empty()) return std::nullopt;
    auto parsed = engine::JsonUtility::FromJson<T>(*text);
    if (!parsed) {
        engine::Debug::LogWarning(std::string(name) + ".json does not read: " + parsed.error());
        return std::nullopt;
    }
    return std::move(*parsed);
}

void DeleteJson(std::string_view name, std::string_view externalPath);
// Empties the folder (files and subfolders), keeping the folder itself.
void DeleteDirectoryExternalPath(std::string_view externalPath);
void DeleteDirectory(const std::filesystem::path& path);
void DeleteFileExternalPath(std::string_view externalPath);
void DeleteFile(const std::filesystem::path& path);
bool IsExistsFile(std::string_view externalPath, std::string_view fileName);
bool IsExistsFile(std::string_view filePath);

// Creates the folder and writes the bytes; the full path, or nothing on failure.
std::optional<std::string> SaveByteToFile(const std::vector<std::uint8_t>& bytes, std::string_view externalPath,
                                          std::string_view fileName);
std::optional<std::vector<std::uint8_t>> LoadByteFromFile(std::string_view externalPath, std::string_view fileName);
// PNG when the file name contains ".png" anywhere, else JPEG at quality 100.
std::optional<std::string> SaveTextureToFile(const engine::Texture2D& texture, std::string_view externalPath,
                                             std::string_view fileName);
// ".png" is appended to a name without "."; null when missing or not a picture.
std::shared_ptr<engine::Texture2D> LoadTextureFromFile(std::string_view externalPath, std::string_view fileName);
// Writes fileName.wav as 16-bit PCM; the full path, or nothing on failure.
std::optional<std::string> SaveAudioClipToFile(const engine::AudioClip& clip, std::string_view externalPath,
                                               std::string_view fileName);
// ".wav" is appended to a name without "."; null when missing or not a WAVE sound.
std::shared_ptr<engine::AudioClip> LoadAudioClipFromFile(std::string_view externalPath, std::string_view fileName);
void DeleteAudioClipFile(std::string_view externalPath, std::string_view fileName);

namespace Etc {
bool BetterApproximate(float a, float b, float tolerance);
} // namespace Etc

// Address helpers. An empty address raises std::invalid_argument
// ("Name cannot be null or empty string").
// (name, extension) of the address's last segment split at ".".
std::pair<std::string, std::string> GetFileNameAndTypeWithUrl(std::string_view url);
// The audio kind of a lower-case extension. Kinds the engine cannot tell
// apart (AIFF, tracker modules, XMA, VAG) are UNKNOWN, which lets the decoder
// read whatever the bytes turn out to be.
engine::AudioType GetAudioType(std::string_view extension);
// (folder part up to and including the last "/", cache file name).
std::pair<std::string, std::string> URLCompareFull(std::string_view url);

// Downloads (see Quor::Loader): timesToTry attempts, eachTimeOut seconds each;
// the short forms try once with 300 s.
using PhotoCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;
using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;
using AudioCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;
// The handler is emptied right after the callback returns; copy what you need.
using DownloadCallback = std::function<void(std::shared_ptr<engine::DownloadHandler>)>;
using ProgressCallback = std::function<void(float)>;

engine::Coroutine LoadPhoto(engine::GameObject* obj, std::string uri, PhotoCallback callBack);
engine::Coroutine LoadPhoto(engine::GameObject* obj, std::string uri, int timesToTry, int eachTimeOut,
                            PhotoCallback callBack);
engine::Coroutine LoadAudioClip(engine::GameObject* obj, std::string uri, engine::AudioType type, AudioCallback callBack);
engine::Coroutine LoadAudioClip(engine::GameObject* obj, std::string uri, engine::AudioType type, int timesToTry,
                                int eachTimeOut, AudioCallback callBack);
engine::Coroutine LoadAudioClipParseType(engine::GameObject* obj, std::string uri, int timesToTry, int eachTimeOut,
                                         AudioCallback callBack);
engine::Coroutine Download(engine::GameObject* obj, std::string url, DownloadCallback callback);
engine::Coroutine Download(engine::GameObject* obj, std::string url, ProgressCallback onProgress,
                           DownloadCallback callback);

void LoadPhotoAsync(std::string uri, PhotoCallback callBack);
void LoadPhotoAsync(std::string uri, int timesToTry, int eachTimeOut, PhotoCallback callBack);
void LoadTextureAsync(std::string uri, int timesToTry, int eachTimeOut, TextureCallback callBack);
void LoadAudioClipAsync(std::string uri, engine::AudioType type, AudioCallback callBack);
void LoadAudioClipAsync(std::string uri, engine::AudioType type, int timesToTry, int eachTimeOut,
                        AudioCallback callBack);
void LoadAudioClipParseTypeAsync(std::string uri, int timesToTry, int eachTimeOut, AudioCallback callBack);

} // namespace Quor::Services
