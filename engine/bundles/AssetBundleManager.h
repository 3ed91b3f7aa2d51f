#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AssetBundle;

// Loads the bundles a content host serves. The base address holds "bundles.json"
// (see BundleManifest) and the bundle files it names; it is an http(s) or file://
// address. Initialize reads the manifest; GetBundle then downloads a bundle on its
// first request and hands out the loaded one after that. Requests for a bundle that
// is still downloading wait for it and are answered in the order made. Callbacks run
// on the main thread. Destroying the manager stops its downloads and unloads its bundles.
class AssetBundleManager {
public:
    using BundleCallback = std::function<void(std::shared_ptr<AssetBundle>)>;

    AssetBundleManager();
    ~AssetBundleManager();
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    void SetBaseUri(std::string uri);
    const std::string& BaseUri() const;

    // Reads the manifest, then calls onComplete(true); onComplete(false), with the
    // reason logged, when it cannot be read (Initialize may then be tried again).
    // Once initialized, it answers true at once.
    void Initialize(std::function<void(bool)> onComplete);
    bool IsInitialized() const;

    // (bundle name, fraction from 0 to 1) while a bundle downloads: 0 when it starts,
    // the fraction received as it comes in, 1 when the bundle is loaded.
    Event<const std::string&, float>& OnProgress();

    // Calls onComplete with the bundle of that name (ignoring case), or with null,
    // the reason logged, when the manifest has no such bundle, the manager is not
    // initialized, or the bundle cannot be downloaded or loaded. A loaded bundle is
    // handed out at once.
    void GetBundle(const std::string& name, BundleCallback onComplete);

    // Unloads a bundle the manager loaded; a bundle still downloading is stopped, and
    // its waiting requests get null.
    void UnloadBundle(const std::string& name, bool unloadAllLoadedObjects = false);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace engine
