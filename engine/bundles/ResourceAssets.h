#pragma once
#include "engine/bundles/AssetSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/files/Resources.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The app's built-in assets: the files of the assets folder (engine/files/Resources.h
// finds them) made into objects, and the object templates the app registers under a
// resource path ("Effect2D/FingerPoint"). Paths are matched ignoring case; the file's
// extension may be left out.
class BuiltinResources : public AssetSource {
public:
    static BuiltinResources& Instance();

    // The stored files of the kinds below the folder (its subfolders included), in
    // bytewise order of their paths.
    std::vector<std::string> EntriesBelow(std::string_view folder, AssetKinds kinds) const;
    // The registered templates whose path lies below the folder, in registration order.
    std::vector<ObjectTemplate> TemplatesBelow(std::string_view folder) const;

    std::optional<std::vector<std::uint8_t>> ReadEntry(const std::string& entry) const override;
    std::optional<std::filesystem::path> EntryFile(const std::string& entry) override;
    std::string Describe() const override;

protected:
    std::optional<std::string> FindEntry(std::string_view path, AssetKinds kinds) const override;
    ObjectTemplate FindTemplate(std::string_view path) const override;
};

namespace Resources {

// The asset of type T at the path, or empty when there is none. Loading it again
// gives the same object until it is unloaded.
template <typename T>
AssetHandle<T> Load(std::string_view path) {
    return BuiltinResources::Instance().Load<T>(path);
}

// Every asset of type T in the folder and its subfolders ("" for all of them).
template <typename T>
std::vector<AssetHandle<T>> LoadAll(std::string_view folder) {
    auto& source = BuiltinResources::Instance();
    if constexpr (std::is_same_v<T, ObjectTemplate>) {
        return source.TemplatesBelow(folder);
    } else {
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& entry : source.EntriesBelow(folder, AssetType<T>::kinds))
            if (auto asset = source.LoadEntry<T>(entry)) assets.push_back(std::move(asset));
        return assets;
    }
}

// Forgets a loaded asset: the next Load makes it anew. Holders keep their copy.
template <typename T>
void UnloadAsset(const std::shared_ptr<T>& asset) {
    BuiltinResources::Instance().Release(asset.get());
}

// Forgets the built-in and bundle assets that nothing holds any more; the operation
// completes at the end of the frame.
std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

} // namespace Resources
} // namespace engine
