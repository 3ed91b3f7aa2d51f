#include "engine/bundles/ResourceAssets.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineServices.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A folder of the assets, as a lookup named it: where it lies (nothing when there is no
// such folder) and the names of its files.
struct Listing {
    std::optional<fs::path> folder;
    std::vector<std::string> files;
};

std::mutex& ListingsMutex() {
    static std::mutex mutex;
    return mutex;
}

// The folders listed so far, by the name a lookup gave, and the root they lie under.
struct Listings {
    fs::path root;
    std::unordered_map<std::string, Listing> byName;
};

Listings& ListingsSlot() {
    static Listings listings;
    return listings;
}

// The listing of the named folder, read from disk the first time it is asked for under the
// current root: the built-in files do not change while the app runs, so that a table of
// many assets in one folder does not walk the tree for each of them. Called with
// ListingsMutex() held.
const Listing& Listed(std::string_view folder) {
    Listings& listings = ListingsSlot();
    if (listings.root != Resources::Root()) listings = {Resources::Root(), {}};
    auto [at, added] = listings.byName.try_emplace(std::string(folder));
    Listing& listing = at->second;
    if (!added) return listing;
    listing.folder = Resources::FindFolder(folder);
    if (listing.folder)
        for (auto& name : Files::List(*listing.folder))
            if (Files::FileExists(*listing.folder / name)) listing.files.push_back(std::move(name));
    return listing;
}

} // namespace

BuiltinResources& BuiltinResources::Instance() {
    static BuiltinResources instance;
    return instance;
}

std::optional<std::string> BuiltinResources::FindEntry(std::string_view path, AssetKinds kinds) const {
    std::size_t slash = path.rfind('/');
    std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::lock_guard lock(ListingsMutex());
    const Listing& listing = Listed(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
    if (!listing.folder) return std::nullopt;
    auto index = AssetNames::BestMatch(listing.files, leaf, kinds, false);
    return index ? std::optional<std::string>((*listing.folder / listing.files[*index]).string()) : std::nullopt;
}

std::vector<std::string> BuiltinResources::EntriesBelow(std::string_view folder, AssetKinds kinds) const {
    std::vector<std::string> entries;
    auto root = Resources::FindFolder(folder);
    if (!root) return entries;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(*root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && HasKind(kinds, AssetNames::KindOf(it->path().filename().string())))
            entries.push_back(it->path().string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

ObjectTemplate BuiltinResources::FindTemplate(std::string_view path) const { return RegisteredTemplate(path); }

std::vector<ObjectTemplate> BuiltinResources::TemplatesBelow(std::string_view folder) const {
    std::string prefix = Trim(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<ObjectTemplate> found;
    for (const auto& registered : Engine::Require().templates().registered)
        if (StartsWith(registered.name(), prefix, StringComparison::OrdinalIgnoreCase)) found.push_back(registered);
    return found;
}

std::optional<std::vector<std::uint8_t>> BuiltinResources::ReadEntry(const std::string& entry) const {
    return Files::ReadBytes(entry);
}

std::optional<fs::path> BuiltinResources::EntryFile(const std::string& entry) { return fs::path(entry); }

std::string BuiltinResources::Describe() const { return "Resources"; }

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    BuiltinResources::Instance().ReleaseUnused();
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->ReleaseUnused();
    return engine::UnloadUnusedAssets();
}


namespace {

[[maybe_unused]] const bool resourceAssetsRegistered =
    EngineServices::Register({.name = "BuiltinResources", .order = 91, .reset = [] {
                                  BuiltinResources::Instance().ReleaseAll();
                                  std::lock_guard lock(ListingsMutex());
                                  ListingsSlot() = {};
                              }});

} // namespace

} // namespace engine
