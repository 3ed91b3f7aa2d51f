#pragma once
#include "foundation/files/Services.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/media/AudioDecoder.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AssetBundle;
class WebRequest;
} // namespace engine

namespace Quor {

// Downloads over HTTP GET with a number of attempts and a time-out per
// attempt. Stepwise: a routine on a Loader component that the caller adds;
// the component removes itself one frame after the routine reported, and a
// routine whose object dies first never reports. Awaited: static operations
// that report later on the main thread, also after a scene change, unless
// the app has stopped.
class Loader : public engine::MonoBehaviour {
public:
    using PhotoCallback = Services::PhotoCallback;
    using TextureCallback = Services::TextureCallback;
    using AudioCallback = Services::AudioCallback;
    using DownloadCallback = Services::DownloadCallback;
    using ProgressCallback = Services::ProgressCallback;

    engine::Coroutine LoadPhoto(std::string address, int timesToTry, int eachTimeOut, PhotoCallback onFinish);
    engine::Coroutine LoadAudioClip(std::string address, engine::AudioType kind, int timesToTry, int eachTimeOut,
                                    AudioCallback onFinish);
    engine::Coroutine Download(std::string address, ProgressCallback onProgress, DownloadCallback callback);

    engine::IEnumerator WaitLoadPhoto(std::string address, int timesToTry, int eachTimeOut, PhotoCallback onFinish);
    engine::IEnumerator WaitLoadAudio(std::string address, engine::AudioType kind, int timesToTry, int eachTimeOut,
                                      AudioCallback onFinish);
    // Fifteen attempts whatever the caller wants, no time-out of their own.
    engine::IEnumerator WaitDownload(std::string address, ProgressCallback onProgress, DownloadCallback callback);

    static void DownloadAsync(std::string address, DownloadCallback callback);
    // The same for an asset bundle: the loaded bundle, or nothing on failure.
    using BundleCallback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;
    static void DownloadBundleAsync(std::string address, BundleCallback callback);
    static void LoadPhotoAsync(std::string address, int timesToTry, int eachTimeOut, TextureCallback onFinish);
    static void LoadAudioClipAsync(std::string address, engine::AudioType kind, int timesToTry, int eachTimeOut,
                                   AudioCallback onFinish);

    // Whether the engine still runs the app; the awaited forms report only then.
    static bool isAvailable();
    static bool IsRequestDone(const engine::WebRequest& request);

    // Raised with the address and the error text of every failed attempt of
    // LoadPhotoAsync; the client log listens to it.
    static inline engine::Event<const std::string&, const std::string&> photoAttemptFailed;

private:
    // One frame after reporting, the component goes.
    engine::IEnumerator Finish();
};

} // namespace Quor
