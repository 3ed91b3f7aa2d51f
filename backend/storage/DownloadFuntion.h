#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Texture2D;
} // namespace engine

// The remote media cache. Downloaded pictures, sounds and videos are kept in
// a folder cache under "Resources/Save/" (a subfolder mirroring the storage
// path, "ETC/" for other hosts); pictures are also kept in memory with
// holder counts for one scene and downloaded one at a time through a queue.
// Addresses of the storage buckets are rewritten to the content-delivery
// bases of the remote configuration. A cache folder that would leave
// "Resources/Save/" is refused: the file is loaded but never written.
//
// Sounds are cached under their file name up to the first ".", "_" and a
// short hash of the whole address, so two sounds named alike on different
// paths or hosts keep separate files.
class DownloadFuntion : public SingletonC<DownloadFuntion> {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;
    using SoundCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;
    using PathCallback = std::function<void(std::string)>;

    engine::OrderedMap<std::string, std::shared_ptr<engine::Texture2D>> uriToTexture2D;
    engine::OrderedMap<std::string, std::int32_t> uriToRef;
    std::vector<std::pair<std::string, TextureCallback>> Queue;
    bool isDownloadingSprite = false;

    static inline std::string cloudfront_image;
    static inline std::string cloudfront_sound;
    // The remote configuration's value for a key ("" when it has none); the
    // remote configuration plugs in here.
    static inline std::function<std::string(const std::string& key)> remoteConfigValue;

    // An empty address gives the callback nothing, then raises std::invalid_argument.
    void LoadTexture(const std::string& url, TextureCallback callback);
    engine::Task<std::shared_ptr<engine::Texture2D>> LoadTextureAsnyc(std::string url);
    void LoadSprite(const std::string& url, SpriteCallback callback);
    void LoadSound(const std::string& url, SoundCallback callback);
    // The full path of the cached video, or "" when the download failed (also
    // past the video size bound).
    void DownloadVideo(engine::GameObject* obj, const std::string& url, PathCallback callbackPath);
    static void DownLoadTexture(const std::string& url, TextureCallback callback);
    // The identifier the cache gave the picture when it is released for good, else 0.
    std::int32_t RemoveAsset(const std::string& url);
    void RemoveAssetAll();
    static void RemoveSave();
    static std::string ReplaceCoundsFrontImage(const std::string& url);
    static std::string ReplaceCoundsFrontSound(const std::string& url);
    static std::string RevertCoundsFront(const std::string& url);
    static std::string CombineAddressPath(const std::string& folder);
    void AddPathReference(const std::string& url);
    void DownloadQueue();

    // The settings of the content storage.
    static std::string address();
    static std::string imageBucketLocation();
    static std::string soundBucketLocation();

private:
    engine::OrderedMap<std::string, std::int32_t> ids_;
    std::int32_t nextId_ = 0;
};
