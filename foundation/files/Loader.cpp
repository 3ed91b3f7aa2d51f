/*
 * Loads pictures, sounds, bundles and raw data over the network, retrying failed attempts and
 * reporting through callbacks. Each public load builds a RequestMaker and a set of AttemptHooks
 * and passes them to one of two retry loops: TryEach for coroutines run by the Loader,
 * TryEachAsync for the static-style calls that need no coroutine. Both loops hand a finished
 * request to Settle, which picks the hook and disposes of the request. The coroutine loads end in
 * Finish, which destroys the Loader, whereas the async ones leave it alone.
 */
#include "foundation/files/Loader.h"

#include "foundation/files/MediaDownloadHandlers.h"
#include "foundation/files/WebRequestAwaiter.h"
#include "foundation/utility/ConvertExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Application.h"
#include "engine/bundles/DownloadHandlerAssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "engine/core/PerEngine.h"

#include <utility>

namespace Quor {
namespace {

using engine::Debug;
using engine::WebRequest;
using QuorSafetyAction::SafeInvoke;
using RequestMaker = std::function<std::shared_ptr<WebRequest>()>;

// What one series of attempts does with their outcomes.
struct AttemptHooks {
    // Runs before the request is disposed of, so whatever it needs from the download handler has
    // to be taken during the call. Like gaveUp, it is called without a check and must be set.
    std::function<void(WebRequest&)> succeeded;
    // Runs after every failed attempt, the last one included; may be null.
    std::function<void(const std::string& error)> failedOnce;
    // Runs once, after the last attempt has failed. With three attempts that all fail, failedOnce
    // runs three times and then gaveUp once; if the third succeeds, failedOnce runs twice and
    // gaveUp not at all.
    std::function<void(const std::string& lastError)> gaveUp;
};

constexpr int kDownloadAttempts = 15;
constexpr float kProgressInterval = 0.033f;

// Returns a factory rather than a request, because Settle disposes of each request and every
// attempt therefore needs a new one with its own handler. The lambda owns its copy of the address,
// as it is called after this function has returned.
RequestMaker PictureRequest(std::string address, int timeOut) {
    return [address = std::move(address), timeOut] {
        auto request = WebRequest::Create(address, "GET");
        request->downloadHandler(std::make_shared<DownloadHandlerPicture>());
        request->timeout(timeOut);
        return request;
    };
}

RequestMaker SoundRequest(std::string address, engine::AudioType kind, int timeOut) {
    return [address = std::move(address), kind, timeOut] {
        auto request = WebRequest::Create(address, "GET");
        request->downloadHandler(std::make_shared<DownloadHandlerSound>(kind));
        request->timeout(timeOut);
        return request;
    };
}

std::shared_ptr<engine::Texture2D> PictureOf(const WebRequest& request) {
    // The cast is unchecked: it holds only for requests built by PictureRequest, which installs
    // this handler type. SoundOf depends on SoundRequest in the same way.
    return static_cast<const DownloadHandlerPicture&>(*request.downloadHandler()).texture();
}

std::shared_ptr<engine::AudioClip> SoundOf(const WebRequest& request) {
    return static_cast<const DownloadHandlerSound&>(*request.downloadHandler()).audioClip();
}

// Hands a finished attempt to its hooks, then releases the request; true when it succeeded.
bool Settle(WebRequest& request, const AttemptHooks& hooks, std::string& lastError) {
    const bool succeeded = Loader::IsRequestDone(request);
    if (succeeded) {
        hooks.succeeded(request);
    } else {
        // The error is copied out before Dispose, as the loop still needs it for gaveUp after the
        // request has been released.
        lastError = request.error();
        SafeInvoke(hooks.failedOnce, lastError);
    }
    request.Dispose();
    return succeeded;
}

// Up to timesToTry attempts one after the other; every request is released
// once its outcome was handled. With onProgress, the request is polled every
// 0.033 s and its progress reported.
engine::IEnumerator TryEach(int timesToTry, RequestMaker make, AttemptHooks hooks, bool poll,
                            Services::ProgressCallback onProgress) {
    std::string lastError;
    // With timesToTry of zero or less no request is sent, and gaveUp runs at once with an empty
    // error.
    for (int attempt = 0; attempt < timesToTry; ++attempt) {
        auto request = make();
        auto operation = request->SendWebRequest();
        if (poll) {
            do {
                // The wait comes before the first check, so even a request that finishes at once
                // takes one interval. Progress is reported before isDone is tested, which gives a
                // finished request a last report too.
                co_await engine::WaitForSeconds(kProgressInterval);
                SafeInvoke(onProgress, request->downloadProgress());
            } while (!request->isDone());
        } else {
            co_await operation;
        }
        if (Settle(*request, hooks, lastError)) co_return;
    }
    hooks.gaveUp(lastError);
}

// The awaited counterpart; ends without any report once the app stopped.
engine::Task<void> TryEachAsync(int timesToTry, RequestMaker make, AttemptHooks hooks) {
    std::string lastError;
    for (int attempt = 0; attempt < timesToTry; ++attempt) {
        auto request = make();
        co_await ExtensionMethods::GetAwaiter(request->SendWebRequest());
        // The app may have begun to quit during the wait, so this is checked before any hook runs.
        // In that case the caller's callback is not called at all.
        if (!Loader::isAvailable()) co_return;
        if (Settle(*request, hooks, lastError)) co_return;
    }
    hooks.gaveUp(lastError);
}

} // namespace

engine::Coroutine Loader::LoadPhoto(std::string address, int timesToTry, int eachTimeOut, PhotoCallback onFinish) {
    return StartCoroutine(WaitLoadPhoto(std::move(address), timesToTry, eachTimeOut, std::move(onFinish)));
}

engine::Coroutine Loader::LoadAudioClip(std::string address, engine::AudioType kind, int timesToTry,
                                        int eachTimeOut, AudioCallback onFinish) {
    return StartCoroutine(WaitLoadAudio(std::move(address), kind, timesToTry, eachTimeOut, std::move(onFinish)));
}

engine::Coroutine Loader::Download(std::string address, ProgressCallback onProgress, DownloadCallback callback) {
    return StartCoroutine(WaitDownload(std::move(address), std::move(onProgress), std::move(callback)));
}

engine::IEnumerator Loader::WaitLoadPhoto(std::string address, int timesToTry, int eachTimeOut,
                                          PhotoCallback onFinish) {
    if (address.empty()) {
        SafeInvoke(onFinish, nullptr);
    } else {
        // The hooks capture by reference. This works because address and onFinish are by-value
        // parameters kept in this coroutine's frame, which stays alive while it awaits TryEach.
        // The async loads below cannot do the same.
        AttemptHooks hooks{
            [&](WebRequest& request) {
                Debug::Log("Completed loaded photo." + address);
                SafeInvoke(onFinish, ConvertExtensions::ToSprite(PictureOf(request)));
            },
            [&](const std::string& error) { Debug::LogWarning("Load Photo Error Message :" + error + "\n" + address); },
            [&](const std::string& lastError) {
                SafeInvoke(onFinish, nullptr);
                Debug::LogWarning("Load Photo Error Message :" + lastError + "\n" + address);
            }};
        co_await TryEach(timesToTry, PictureRequest(address, eachTimeOut), std::move(hooks), false, nullptr);
    }
    // Reached for an empty address as well, so the Loader is destroyed whether or not a request
    // was sent.
    co_await Finish();
}

engine::IEnumerator Loader::WaitLoadAudio(std::string address, engine::AudioType kind, int timesToTry,
                                          int eachTimeOut, AudioCallback onFinish) {
    if (address.empty()) {
        SafeInvoke(onFinish, nullptr);
    } else {
        AttemptHooks hooks{
            [&](WebRequest& request) {
                SafeInvoke(onFinish, SoundOf(request));
                Debug::Log("Completed loaded audio." + address);
            },
            [](const std::string& error) { Debug::LogWarning("Try again\nLoad Audio Error Message :" + error); },
            [&](const std::string& lastError) {
                Debug::LogWarning("Load Audio Error Message :" + lastError + "\n" + address);
                SafeInvoke(onFinish, nullptr);
            }};
        co_await TryEach(timesToTry, SoundRequest(address, kind, eachTimeOut), std::move(hooks), false, nullptr);
    }
    co_await Finish();
}

engine::IEnumerator Loader::WaitDownload(std::string address, ProgressCallback onProgress, DownloadCallback callback) {
    if (address.empty()) {
        SafeInvoke(callback, nullptr);
    } else {
        AttemptHooks hooks{
            [&](WebRequest& request) {
                Debug::Log("<i>Completed loaded data.\n" + address + "</i>");
                SafeInvoke(callback, request.downloadHandler());
            },
            [](const std::string& error) { Debug::LogWarning("Try again\nLoad Audio Error Message :" + error); },
            [&](const std::string& lastError) {
                Debug::LogWarning("Load Audio Error Message :" + lastError + "\n" + address);
                SafeInvoke(callback, nullptr);
            }};
        // Captures address by reference, which is valid as long as this coroutine is suspended on
        // the TryEach that calls it.
        RequestMaker get = [&] { return WebRequest::Get(address); };
        co_await TryEach(kDownloadAttempts, std::move(get), std::move(hooks), true, onProgress);
    }
    co_await Finish();
}

engine::IEnumerator Loader::Finish() {
    // Yields once between the callback and the destruction of the Loader that hosts this
    // coroutine.
    co_yield nullptr;
    engine::Object::Destroy(this);
}

void Loader::DownloadAsync(std::string address, DownloadCallback callback) {
    // Captures by value, unlike the coroutine loads: this function returns while the request may
    // still be running, and its parameters are gone by then.
    AttemptHooks hooks{
        [callback](WebRequest& request) { SafeInvoke(callback, request.downloadHandler()); },
        nullptr,
        [callback](const std::string& error) {
            Debug::LogWarning("Download Error Message :" + error);
            SafeInvoke(callback, nullptr);
        }};
    // A single attempt, so the first failure goes straight to gaveUp; that is why failedOnce is
    // null here. The returned task is not kept, and the callback is the only way the caller learns
    // the outcome.
    TryEachAsync(1, [address] { return WebRequest::Get(address); }, std::move(hooks));
}

void Loader::DownloadBundleAsync(std::string address, BundleCallback callback) {
    Debug::Log("DownloadBundleAsync :" + address);
    // GetContent is called inside the succeeded hook because the request is disposed of as soon as
    // the hook returns.
    AttemptHooks hooks{[callback](WebRequest& request) {
                           SafeInvoke(callback, engine::DownloadHandlerAssetBundle::GetContent(request));
                       },
                       nullptr,
                       [callback](const std::string& error) {
                           Debug::LogWarning("Download Error Message :" + error);
                           SafeInvoke(callback, nullptr);
                       }};
    TryEachAsync(
        1, [address] { return engine::WebRequestAssetBundle::GetAssetBundle(address); }, std::move(hooks));
}

void Loader::LoadPhotoAsync(std::string address, int timesToTry, int eachTimeOut, TextureCallback onFinish) {
    // A lone "-" is treated like an empty address: the callback gets null immediately and no
    // request is made.
    if (address.empty() || address == "-") {
        SafeInvoke(onFinish, nullptr);
        return;
    }
    // Each failed attempt is announced through photoAttemptFailed with the address and error. The
    // warning and the null result follow only when every attempt has failed.
    AttemptHooks hooks{
        [onFinish](WebRequest& request) { SafeInvoke(onFinish, PictureOf(request)); },
        [address](const std::string& error) { photoAttemptFailed.Invoke(address, error); },
        [address, onFinish](const std::string& lastError) {
            Debug::LogWarning("Load Photo Error Message :" + lastError + " \n" + address);
            SafeInvoke(onFinish, nullptr);
        }};
    TryEachAsync(timesToTry, PictureRequest(address, eachTimeOut), std::move(hooks));
}

void Loader::LoadAudioClipAsync(std::string address, engine::AudioType kind, int timesToTry, int eachTimeOut,
                                AudioCallback onFinish) {
    if (address.empty()) {
        SafeInvoke(onFinish, nullptr);
        return;
    }
    Debug::Log("GetAudioClip " + address);
    // Failures are not logged here; after the last one the callback simply receives null.
    AttemptHooks hooks{
        [onFinish](WebRequest& request) { SafeInvoke(onFinish, SoundOf(request)); },
        nullptr,
        [onFinish](const std::string&) { SafeInvoke(onFinish, nullptr); }};
    TryEachAsync(timesToTry, SoundRequest(address, kind, eachTimeOut), std::move(hooks));
}

// False without a current engine or while the application quits; TryEachAsync asks this after
// every await.
bool Loader::isAvailable() { return engine::Engine::Current() != nullptr && !engine::Application::isQuitting(); }

// True only for a successful result, so a request that finished with an error counts as not done
// and leads to another attempt while any remain.
bool Loader::IsRequestDone(const WebRequest& request) { return request.result() == WebRequest::Result::Success; }

} // namespace Quor

namespace {

// A new engine starts with no listener of the previous engine's objects.
[[maybe_unused]] const bool listenersRegistered =
    engine::ResetPerEngine("photoAttemptFailed", [] { Quor::Loader::photoAttemptFailed.RemoveAll(); });

} // namespace
