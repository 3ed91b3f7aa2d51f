#pragma once
#include "engine/bundles/AssetSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/MainThread.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundle;
class ZipArchive;

// Loading a bundle in the background; done on the main thread in a later frame.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    // The loaded bundle, or null when loading failed.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

private:
    friend class AssetBundle;
    void Finish(std::shared_ptr<AssetBundle> bundle);
    std::shared_ptr<AssetBundle> bundle_;
};

// Loading an asset of a bundle in the background; done on the main thread in a later frame.
template <typename T>
class AssetBundleRequest : public AsyncOperation {
public:
    // The loaded asset; empty when the bundle has none of that name and type.
    const AssetHandle<T>& asset() const { return asset_; }

private:
    friend class AssetBundle;
    void Finish(AssetHandle<T> asset) {
        asset_ = std::move(asset);
        Complete();
    }
    AssetHandle<T> asset_;
};

// A loaded asset bundle: a zip archive whose files are named assets (see AssetKind),
// plus an optional "templates.json" at its root listing, as a JSON array of names,
// object templates the app registers (ObjectTemplate::Register) under those names.
// The archive's comment holds the bundle's name (bundlepack writes it); without one
// the bundle is named after its file (or download), or has an empty name. A name that
// is not one plain folder name (Files::IsSafeName: "../x", "/tmp/x") fails the load.
//
// Assets are found by name ignoring case, with or without the extension and with or
// without their leading folders: "Pictures/Cat.png", "pictures/cat", "cat" all name
// "pictures/cat.png"; among files of the requested type the closest match, then the
// first stored, wins. A loaded bundle stays loaded until Unload, and a second bundle
// of the same name cannot be loaded meanwhile. An entry whose announced sizes the
// archive's size check refuses is logged as "bundle refused: <reason>" and reads as
// nothing; such a "templates.json" fails the load. Failures are logged and give null;
// a damaged archive never crashes. Main thread only.
class AssetBundle : public AssetSource, public std::enable_shared_from_this<AssetBundle> {
public:
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::filesystem::path path);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    // The bundles loaded and not unloaded, in load order.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    ~AssetBundle() override;

    const std::string& name() const { return name_; }

    template <typename T>
    AssetHandle<T> LoadAsset(std::string_view assetName) {
        return Load<T>(assetName);
    }
    template <typename T>
    std::shared_ptr<AssetBundleRequest<T>> LoadAssetAsync(std::string assetName) {
        auto request = std::make_shared<AssetBundleRequest<T>>();
        MainThread::Post([request, self = shared_from_this(), assetName = std::move(assetName)] {
            request->Finish(self->LoadAsset<T>(assetName));
        });
        return request;
    }

    // Whether any asset or template of the bundle has this name.
    bool Contains(std::string_view assetName) const;
    // Every asset's stored path and every template's name, in lower case.
    std::vector<std::string> GetAllAssetNames() const;

    // Closes the bundle: it leaves the loaded set and loads nothing more. The objects
    // loaded from it are shared, so the ones still held elsewhere stay usable whatever
    // `unloadAllLoadedObjects` says; the bundle drops its own hold on them.
    void Unload(bool unloadAllLoadedObjects);

    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entry) const override;
    // Extracts the entry to a file below the data folder's "AssetBundles" folder.
    std::optional<std::filesystem::path> EntryFile(const std::string& entry) override;
    std::string Describe() const override;

    // Forgets every loaded bundle: a fresh engine starts with none.
    static void ResetLoaded();

protected:
    std::optional<std::string> FindEntry(std::string_view assetName, AssetKinds kinds) const override;
    ObjectTemplate FindTemplate(std::string_view assetName) const override;

private:
    friend class DownloadHandlerAssetBundle;
    AssetBundle() = default;

    // Opens and registers a bundle; `unnamed` names it when the archive holds no name.
    static std::shared_ptr<AssetBundle> Open(std::vector<std::uint8_t> bytes, std::string unnamed);
    static std::shared_ptr<AssetBundleCreateRequest> LoadLater(std::function<std::shared_ptr<AssetBundle>()> load);
    bool CheckLoaded() const;

    std::string name_;
    std::unique_ptr<ZipArchive> archive_;
    std::vector<std::string> assets_;
    std::vector<std::string> templates_;
};

} // namespace engine
