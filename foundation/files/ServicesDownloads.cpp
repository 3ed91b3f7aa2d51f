/*
 * Forwards download calls to Loader, filling in what the caller left out. The short forms call the
 * full overloads with the default attempts and time-out, and the ParseType forms first work out
 * the audio kind from the address. Stepwise calls run on a component added to the caller's object
 * and return its coroutine, whereas the Async calls use Loader's static operations and need no
 * object.
 */
#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"

#include <utility>

// The download forms of Quor::Services: each stepwise one adds its own
// Quor::Loader to the object, which removes itself when the routine ends.
namespace Quor::Services {
namespace {

// These defaults serve the photo and audio forms only. Download passes neither, since Loader fixes
// its attempts itself.
constexpr int kDefaultTries = 1;
constexpr int kDefaultTimeOut = 300;

// The object must not be null, as it is used at once. Every call adds a new component, so several
// downloads on one object each have their own routine.
Loader* AddLoader(engine::GameObject* obj) { return obj->AddComponent<Loader>(); }

// An empty address raises std::invalid_argument in the helper, so the ParseType forms throw before
// any download has started and their callback is not called.
engine::AudioType TypeOfAddress(const std::string& uri) { return GetAudioType(GetFileNameAndTypeWithUrl(uri).second); }

} // namespace

engine::Coroutine LoadPhoto(engine::GameObject* obj, std::string uri, PhotoCallback callBack) {
    return LoadPhoto(obj, std::move(uri), kDefaultTries, kDefaultTimeOut, std::move(callBack));
}

engine::Coroutine LoadPhoto(engine::GameObject* obj, std::string uri, int timesToTry, int eachTimeOut,
                            PhotoCallback callBack) {
    return AddLoader(obj)->LoadPhoto(std::move(uri), timesToTry, eachTimeOut, std::move(callBack));
}

engine::Coroutine LoadAudioClip(engine::GameObject* obj, std::string uri, engine::AudioType type, AudioCallback callBack) {
    return LoadAudioClip(obj, std::move(uri), type, kDefaultTries, kDefaultTimeOut, std::move(callBack));
}

engine::Coroutine LoadAudioClip(engine::GameObject* obj, std::string uri, engine::AudioType type, int timesToTry,
                                int eachTimeOut, AudioCallback callBack) {
    return AddLoader(obj)->LoadAudioClip(std::move(uri), type, timesToTry, eachTimeOut, std::move(callBack));
}

engine::Coroutine LoadAudioClipParseType(engine::GameObject* obj, std::string uri, int timesToTry, int eachTimeOut,
                                         AudioCallback callBack) {
    // The kind must be read before the address is moved into the next call. Written inside that
    // argument list, it could be evaluated after the move and see an emptied string.
    const auto type = TypeOfAddress(uri);
    return LoadAudioClip(obj, std::move(uri), type, timesToTry, eachTimeOut, std::move(callBack));
}

engine::Coroutine Download(engine::GameObject* obj, std::string url, DownloadCallback callback) {
    // The null becomes an empty progress function, so Loader's routine has to cope with having no
    // progress listener.
    return Download(obj, std::move(url), nullptr, std::move(callback));
}

engine::Coroutine Download(engine::GameObject* obj, std::string url, ProgressCallback onProgress,
                           DownloadCallback callback) {
    return AddLoader(obj)->Download(std::move(url), std::move(onProgress), std::move(callback));
}

void LoadPhotoAsync(std::string uri, PhotoCallback callBack) {
    LoadPhotoAsync(std::move(uri), kDefaultTries, kDefaultTimeOut, std::move(callBack));
}

void LoadPhotoAsync(std::string uri, int timesToTry, int eachTimeOut, PhotoCallback callBack) {
    // Loader reports a texture while the caller wants a sprite, so the callback is wrapped. The
    // lambda owns the moved callback, which keeps it alive until the report comes, long after this
    // function has returned.
    Loader::LoadPhotoAsync(std::move(uri), timesToTry, eachTimeOut,
                           [callBack = std::move(callBack)](std::shared_ptr<engine::Texture2D> texture) {
                               // A null texture skips the conversion and is passed on as a null
                               // sprite, so the caller still hears of the failure.
                               QuorSafetyAction::SafeInvoke(
                                   callBack, texture ? ConvertExtensions::ToSprite(std::move(texture)) : nullptr);
                           });
}

void LoadTextureAsync(std::string uri, int timesToTry, int eachTimeOut, TextureCallback callBack) {
    // The texture form needs no wrapper: the callback goes to Loader unchanged.
    Loader::LoadPhotoAsync(std::move(uri), timesToTry, eachTimeOut, std::move(callBack));
}

void LoadAudioClipAsync(std::string uri, engine::AudioType type, AudioCallback callBack) {
    LoadAudioClipAsync(std::move(uri), type, kDefaultTries, kDefaultTimeOut, std::move(callBack));
}

void LoadAudioClipAsync(std::string uri, engine::AudioType type, int timesToTry, int eachTimeOut,
                        AudioCallback callBack) {
    Loader::LoadAudioClipAsync(std::move(uri), type, timesToTry, eachTimeOut, std::move(callBack));
}

void LoadAudioClipParseTypeAsync(std::string uri, int timesToTry, int eachTimeOut, AudioCallback callBack) {
    // Read before the move below empties the address.
    const auto type = TypeOfAddress(uri);
    LoadAudioClipAsync(std::move(uri), type, timesToTry, eachTimeOut, std::move(callBack));
}

} // namespace Quor::Services
