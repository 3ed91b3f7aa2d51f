/*
 * Downloads a manifest of bundles, then fetches bundles by name on request, sharing one download
 * among callers who ask for the same bundle. Initialize must succeed before GetBundle can deliver
 * anything. A bundle moves from the downloads list to the loaded list when its request completes,
 * and later requests for it are answered from there. The lists live in a shared State that
 * requests and the progress poller reference weakly, so they do not keep it alive. Listeners and
 * callbacks may call back into the manager, so the lists are brought up to date before they run.
 */
#include "engine/bundles/AssetBundleManager.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/DownloadHandlerAssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr const char* kManifestFile = "bundles.json";

void LogError(const std::string& message) { Debug::LogError("AssetBundleManager: " + message); }

// The item of that bundle name in a list of downloads or of loaded bundles.
template <typename Item>
typename std::vector<Item>::iterator Named(std::vector<Item>& items, const std::string& name) {
    return std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == name; });
}

} // namespace

struct AssetBundleManager::State : std::enable_shared_from_this<State> {
    struct Download {
        std::string name;
        std::shared_ptr<WebRequestAsyncOperation> operation;
        // Everyone who asked for this bundle while it was downloading; each is answered once, with
        // the bundle or null.
        std::vector<BundleCallback> waiting;
        // The highest fraction announced so far, which keeps the reported progress from repeating
        // or going back.
        float reported = 0.0f;
    };

    std::string baseUri;
    std::optional<BundleManifest> manifest;
    std::shared_ptr<WebRequestAsyncOperation> manifestRequest;
    struct Loaded {
        std::string name; // the manifest's name of the bundle
        std::shared_ptr<AssetBundle> bundle;
    };

    std::vector<std::function<void(bool)>> initWaiting;
    std::vector<Loaded> loaded;
    std::vector<Download> downloads;
    Event<const std::string&, float> progress;
    MainThread::PollerId poller = 0;

    // Sends the request and calls `done` on the state when it completes (never from
    // within this call), unless the manager is gone by then.
    std::shared_ptr<WebRequestAsyncOperation> Send(const std::shared_ptr<WebRequest>& request,
                                                    void (State::*done)(const std::string&), std::string key) {
        auto operation = request->SendWebRequest();
        auto notify = [weak = weak_from_this(), done, key = std::move(key)] {
            // The locked pointer keeps the state alive through the handler, even if a callback
            // destroys the manager.
            if (auto self = weak.lock()) ((*self).*done)(key);
        };
        // An operation that is already done is answered through a posted call. Both callers store
        // the operation only after Send returns, and the handlers rely on it: ManifestArrived
        // dereferences manifestRequest, and BundleArrived looks for the download in the list.
        if (operation->isDone()) MainThread::Post(std::move(notify));
        else operation->completed.Add([notify](AsyncOperation&) { notify(); });
        return operation;
    }

    void ManifestArrived(const std::string& url) {
        auto request = manifestRequest->webRequest();
        // Cleared before the callbacks run, so that after a failure Initialize can send a new
        // request, even from inside a callback.
        manifestRequest.reset();
        std::string error = request->error();
        if (request->result() == WebRequest::Result::Success) {
            BundleManifest read;
            // Parsed into a local first, so a failed parse leaves the manifest empty and the
            // manager uninitialized.
            if (JsonUtility::FromJsonOverwrite(request->downloadHandler()->text(), read, error)) manifest = std::move(read);
        }
        if (!manifest) LogError("cannot read the manifest " + url + ": " + error);
        // The list is moved out because a callback may call Initialize again, which can append to
        // initWaiting during the loop.
        auto waiting = std::move(initWaiting);
        initWaiting.clear();
        for (auto& callback : waiting)
            if (callback) callback(manifest.has_value());
    }

    void StartDownload(const BundleManifestEntry& entry, BundleCallback callback) {
        auto request = WebRequestAssetBundle::GetAssetBundle(Files::Combine(baseUri, entry.file));
        downloads.push_back({entry.name, Send(request, &State::BundleArrived, entry.name), {std::move(callback)}});
        // Raised after the download is listed, so a listener that asks for the same bundle joins
        // it instead of starting another.
        progress.Invoke(entry.name, 0.0f);
    }

    void BundleArrived(const std::string& name) {
        auto found = Named(downloads, name);
        if (found == downloads.end()) return;
        // Taken out of the list before anyone is told: a listener or callback may start downloads
        // and so move the vector's elements, and after a failure it can request the bundle afresh.
        Download download = std::move(*found);
        downloads.erase(found);
        const auto& request = download.operation->webRequest();
        auto bundle = DownloadHandlerAssetBundle::GetContent(*request);
        if (bundle) {
            // Stored before the progress event and the callbacks, so a GetBundle call from either
            // is answered at once.
            loaded.push_back({name, bundle});
            progress.Invoke(name, 1.0f);
        } else {
            LogError("cannot load the bundle '" + name + "' from " + request->url() + ": " + request->error());
        }
        for (auto& callback : download.waiting)
            if (callback) callback(bundle);
    }

    void ReportProgress() {
        // Uses an index and rereads the size each round, because a listener can change the vector
        // and invalidate iterators.
        for (std::size_t i = 0; i < downloads.size(); ++i) {
            float fraction = downloads[i].operation->webRequest()->downloadProgress();
            // With 0.4 already reported, 0.4 is skipped and 0.55 is raised. A fraction of 1 is
            // left to BundleArrived, which announces it once the bundle has really loaded.
            if (fraction <= downloads[i].reported || fraction >= 1.0f) continue;
            downloads[i].reported = fraction;
            // A listener may start or stop downloads: read the name before raising.
            std::string name = downloads[i].name;
            progress.Invoke(name, fraction);
        }
    }
};

AssetBundleManager::AssetBundleManager() : state_(std::make_shared<State>()) {
    std::weak_ptr<State> weak = state_;
    state_->poller = MainThread::AddPoller([weak] {
        if (auto state = weak.lock()) state->ReportProgress();
    });
}

// The operations are copied out first because the aborts come after the state is released, when
// its lists can no longer be reached.
AssetBundleManager::~AssetBundleManager() {
    MainThread::RemovePoller(state_->poller);
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> pending;
    for (const auto& download : state_->downloads) pending.push_back(download.operation);
    if (state_->manifestRequest) pending.push_back(state_->manifestRequest);
    for (const auto& item : state_->loaded) item.bundle->Unload(true);
    // With the state gone, the aborted requests call nobody back.
    state_.reset();
    for (const auto& operation : pending) operation->webRequest()->Abort();
}

// Addresses are built when a request starts, so a change affects later requests and leaves a
// manifest already read in place.
void AssetBundleManager::SetBaseUri(std::string uri) { state_->baseUri = std::move(uri); }

const std::string& AssetBundleManager::BaseUri() const { return state_->baseUri; }

bool AssetBundleManager::IsInitialized() const { return state_->manifest.has_value(); }

Event<const std::string&, float>& AssetBundleManager::OnProgress() { return state_->progress; }

// With the manifest present the callback runs inside this call; otherwise it waits for the
// request, which simultaneous callers share. An empty callback is allowed.
void AssetBundleManager::Initialize(std::function<void(bool)> onComplete) {
    if (state_->manifest) {
        if (onComplete) onComplete(true);
        return;
    }
    state_->initWaiting.push_back(std::move(onComplete));
    if (state_->manifestRequest) return;
    std::string url = Files::Combine(state_->baseUri, kManifestFile);
    state_->manifestRequest = state_->Send(WebRequest::Get(url), &State::ManifestArrived, url);
}

// Errors and loaded bundles are answered inside this call, a download in a later one. The lists
// are searched by the manifest's own name for the bundle, the one they were filled with.
void AssetBundleManager::GetBundle(const std::string& name, BundleCallback onComplete) {
    auto answer = [&onComplete](std::shared_ptr<AssetBundle> bundle) {
        if (onComplete) onComplete(std::move(bundle));
    };
    if (!state_->manifest) {
        LogError("the bundle '" + name + "' was requested before initialization");
        return answer(nullptr);
    }
    const auto* entry = state_->manifest->Find(name);
    if (!entry) {
        LogError("the manifest names no bundle '" + name + "'");
        return answer(nullptr);
    }
    if (auto found = Named(state_->loaded, entry->name); found != state_->loaded.end()) return answer(found->bundle);
    if (auto found = Named(state_->downloads, entry->name); found != state_->downloads.end()) {
        // Two requests for "cats" during its download make one web request with two waiting
        // callbacks.
        found->waiting.push_back(std::move(onComplete));
        return;
    }
    state_->StartDownload(*entry, std::move(onComplete));
}

void AssetBundleManager::UnloadBundle(const std::string& name, bool unloadAllLoadedObjects) {
    const auto* entry = state_->manifest ? state_->manifest->Find(name) : nullptr;
    if (!entry) return;
    if (auto found = Named(state_->downloads, entry->name); found != state_->downloads.end()) {
        // The download stays listed here; BundleArrived removes it and answers its callbacks when
        // the operation completes.
        found->operation->webRequest()->Abort();
        return;
    }
    if (auto found = Named(state_->loaded, entry->name); found != state_->loaded.end()) {
        // This local reference keeps the bundle alive while Unload removes it from the set of
        // loaded bundles.
        auto bundle = std::move(found->bundle);
        state_->loaded.erase(found);
        bundle->Unload(unloadAllLoadedObjects);
    }
}

} // namespace engine
