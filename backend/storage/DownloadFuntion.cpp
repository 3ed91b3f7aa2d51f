#include "backend/storage/DownloadFuntion.h"

#include "foundation/files/Services.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/BuildSettings.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Strings.h"
#include "engine/core/PerEngine.h"

#include <cstdio>
#include <stdexcept>

namespace {

constexpr const char* kSaveFolder = "Resources/Save/";

// Where an address is cached: its cache folder (below the data folder) and file
// name; no folder when the address would lead out of the cache folder.
struct CacheEntry {
    std::optional<std::string> folder;
    std::string fileName;
    bool onStorage = false;

    std::string FullPath() const { return (engine::Files::DataRoot() / *folder / fileName).string(); }
    bool Cached() const { return folder && engine::Files::FileExists(engine::Files::DataRoot() / *folder / fileName); }
};

CacheEntry EntryOf(const std::string& url) {
    auto [folderPart, fileName] = Quor::Services::URLCompareFull(url);
    CacheEntry entry;
    entry.fileName = fileName;
    entry.onStorage = folderPart.find(DownloadFuntion::address()) != std::string::npos;
    const std::string folder = DownloadFuntion::CombineAddressPath(folderPart);
    const auto save = engine::Files::DataRoot() / kSaveFolder;
    if (engine::Files::ResolveUnder(save, folder.substr(std::string(kSaveFolder).size()) + fileName))
        entry.folder = folder;
    else
        engine::Debug::LogError("DownloadFuntion: refused cache path for " + url);
    return entry;
}

// Eight hex digits of the FNV-1a hash of the text.
std::string ShortHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return digits;
}

// Reads the shared base once the remote configuration has it.
const std::string& Base(std::string& shared, const char* key) {
    if (shared.empty() && DownloadFuntion::remoteConfigValue) shared = DownloadFuntion::remoteConfigValue(key);
    return shared;
}

std::string ReplaceWithBase(const std::string& url, std::string& shared, const char* key, const std::string& from) {
    const std::string& base = Base(shared, key);
    if (base.empty()) return url;
    return engine::Replace(url, from, base);
}

} // namespace

std::string DownloadFuntion::address() { return engine::BuildSettings::GetString("storage_base"); }
std::string DownloadFuntion::imageBucketLocation() { return engine::BuildSettings::GetString("image_bucket_location"); }
std::string DownloadFuntion::soundBucketLocation() { return engine::BuildSettings::GetString("sound_bucket_location"); }

std::string DownloadFuntion::ReplaceCoundsFrontImage(const std::string& url) {
    return ReplaceWithBase(url, cloudfront_image, "cloudfront_image", imageBucketLocation());
}

std::string DownloadFuntion::ReplaceCoundsFrontSound(const std::string& url) {
    return ReplaceWithBase(url, cloudfront_sound, "cloudfront_sound", soundBucketLocation());
}

std::string DownloadFuntion::RevertCoundsFront(const std::string& url) {
    const std::string& base = Base(cloudfront_image, "cloudfront_image");
    if (base.empty()) return url;
    return engine::Replace(url, base, imageBucketLocation());
}

std::string DownloadFuntion::CombineAddressPath(const std::string& folder) {
    const std::string storage = address();
    if (!storage.empty() && folder.find(storage) != std::string::npos)
        return kSaveFolder + engine::Replace(folder, storage, "");
    return std::string(kSaveFolder) + "ETC/";
}

void DownloadFuntion::AddPathReference(const std::string& url) {
    auto found = uriToRef.find(url);
    uriToRef.insert_or_assign(url, found == uriToRef.end() ? 1 : found->second + 1);
}

void DownloadFuntion::LoadTexture(const std::string& url, TextureCallback callback) {
    if (url.empty()) {
        QuorSafetyAction::SafeInvoke(callback, nullptr);
        throw std::invalid_argument("Value cannot be null. (Parameter 'url')");
    }
    if (auto cached = uriToTexture2D.find(url); cached != uriToTexture2D.end()) {
        AddPathReference(url);
        QuorSafetyAction::SafeInvoke(callback, cached->second);
        return;
    }
    Queue.emplace_back(url, std::move(callback));
    if (!isDownloadingSprite) DownloadQueue();
}

void DownloadFuntion::DownloadQueue() {
    if (Queue.empty()) {
        isDownloadingSprite = false;
        return;
    }
    auto [url, callback] = std::move(Queue.front());
    Queue.erase(Queue.begin());
    isDownloadingSprite = true;
    AddPathReference(url);
    DownLoadTexture(url, [this, url, callback](std::shared_ptr<engine::Texture2D> texture) {
        // A cache emptied meanwhile has dropped the holder: the picture goes to the caller only.
        if (texture && uriToRef.contains(url) && !uriToTexture2D.contains(url)) {
            uriToTexture2D.insert_or_assign(url, texture);
            ids_.insert_or_assign(url, ++nextId_);
        }
        QuorSafetyAction::SafeInvoke(callback, texture);
        DownloadQueue();
    });
}

engine::Task<std::shared_ptr<engine::Texture2D>> DownloadFuntion::LoadTextureAsnyc(std::string url) {
    engine::TaskCompletionSource<std::shared_ptr<engine::Texture2D>> source;
    LoadTexture(url, [source](std::shared_ptr<engine::Texture2D> texture) mutable { source.SetResult(std::move(texture)); });
    co_return co_await source.task();
}

void DownloadFuntion::LoadSprite(const std::string& url, SpriteCallback callback) {
    LoadTexture(url, [url, callback](std::shared_ptr<engine::Texture2D> texture) {
        std::shared_ptr<engine::Sprite> sprite = texture ? ConvertExtensions::ToSprite(texture) : nullptr;
        if (sprite) sprite->name(url);
        QuorSafetyAction::SafeInvoke(callback, sprite);
    });
}

void DownloadFuntion::DownLoadTexture(const std::string& url, TextureCallback callback) {
    const CacheEntry entry = EntryOf(url);
    const bool cached = entry.Cached();
    const std::string load = cached ? "file://" + entry.FullPath() : ReplaceCoundsFrontImage(url);
    Quor::Services::LoadTextureAsync(load, 1, 30, [entry, cached, url, callback](std::shared_ptr<engine::Texture2D> texture) {
        if (texture) {
            if (entry.onStorage && !cached && entry.folder)
                Quor::Services::SaveTextureToFile(*texture, *entry.folder, entry.fileName);
            texture->name(url);
        }
        QuorSafetyAction::SafeInvoke(callback, texture);
    });
}

void DownloadFuntion::LoadSound(const std::string& url, SoundCallback callback) {
    CacheEntry entry = EntryOf(url);
    entry.fileName = Quor::Services::GetFileNameAndTypeWithUrl(url).first + "_" + ShortHash(url) + ".wav";
    const bool cached = entry.Cached();
    const std::string load = cached ? "file://" + entry.FullPath() : ReplaceCoundsFrontSound(url);
    Quor::Services::LoadAudioClipParseTypeAsync(load, 10, 30, [entry, cached, callback](std::shared_ptr<engine::AudioClip> clip) {
        if (clip && !cached && entry.folder) {
            std::string name = entry.fileName.substr(0, entry.fileName.size() - 4);
            Quor::Services::SaveAudioClipToFile(*clip, *entry.folder, name);
        }
        QuorSafetyAction::SafeInvoke(callback, clip);
    });
}

void DownloadFuntion::DownloadVideo(engine::GameObject*, const std::string& url, PathCallback callbackPath) {
    const CacheEntry entry = EntryOf(url);
    if (entry.Cached()) {
        QuorSafetyAction::SafeInvoke(callbackPath, entry.FullPath());
        return;
    }
    if (!entry.folder) {
        QuorSafetyAction::SafeInvoke(callbackPath, "");
        return;
    }
    // Straight into the cache file, which appears only once the video is whole:
    // a video is never held in memory, and one past its size bound leaves nothing.
    const std::string path = entry.FullPath();
    auto request = engine::WebRequest::Create(url, "GET");
    request->downloadHandler(std::make_shared<engine::DownloadHandlerFile>(path));
    request->SendWebRequest()->completed.Add([request, path, callbackPath](engine::AsyncOperation&) {
        const bool saved = request->result() == engine::WebRequest::Result::Success;
        if (!saved) engine::Debug::LogWarning("Download Error Message :" + request->error());
        request->Dispose();
        QuorSafetyAction::SafeInvoke(callbackPath, saved ? path : "");
    });
}

std::int32_t DownloadFuntion::RemoveAsset(const std::string& url) {
    auto holders = uriToRef.find(url);
    if (uriToTexture2D.contains(url)) {
        if (holders != uriToRef.end() && holders->second >= 2) {
            holders->second -= 1;
            return 0;
        }
        const std::int32_t id = ids_.contains(url) ? ids_.find(url)->second : 0;
        uriToTexture2D.erase(url);
        uriToRef.erase(url);
        ids_.erase(url);
        engine::Resources::UnloadUnusedAssets();
        return id;
    }
    if (holders != uriToRef.end()) uriToRef.erase(url);
    return 0;
}

void DownloadFuntion::RemoveAssetAll() {
    uriToTexture2D.clear();
    uriToRef.clear();
    ids_.clear();
    Queue.clear();
    isDownloadingSprite = false;
    engine::Resources::UnloadUnusedAssets();
}

void DownloadFuntion::RemoveSave() {
    Quor::Services::DeleteDirectoryExternalPath(kSaveFolder);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics downloadFuntionStatics(DownloadFuntion::cloudfront_image,
                                                                       DownloadFuntion::cloudfront_sound,
                                                                       DownloadFuntion::remoteConfigValue);

} // namespace
