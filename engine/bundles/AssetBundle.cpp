/*
 * Opens zip archives as named asset bundles, keeps the set of loaded ones and serves their entries
 * from memory or from unpacked files. The load functions all end in Open, the asynchronous ones by
 * way of a call posted to the main thread; Open sorts the entries into assets and template names
 * and adds the bundle to the shared list only after its checks pass. Lookups turn a requested name
 * into a stored one. A null archive_ marks a bundle as unloaded, and the lookups and reads test it
 * first.
 */
#include "engine/bundles/AssetBundle.h"

#include "engine/bundles/ZipArchive.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineServices.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kTemplateList = "templates.json";

// These shared pointers keep a bundle alive after its callers drop theirs, until Unload or
// ResetLoaded removes it here.
std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::shared_ptr<AssetBundle>> loaded;
    return loaded;
}

// An entry the size check refuses: the reason, once, in the log.
std::nullptr_t Refused(const std::string& reason, const std::string& bundle) {
    Debug::LogError("bundle refused: " + reason + " in the AssetBundle '" + bundle + "'");
    return nullptr;
}

// Without a data folder the cache goes below the system's temporary folder.
std::filesystem::path CacheRoot() {
    const auto& data = Files::DataRoot();
    return (data.empty() ? std::filesystem::temp_directory_path() / "engine-data" : data) / "AssetBundles";
}

} // namespace

void AssetBundleCreateRequest::Finish(std::shared_ptr<AssetBundle> bundle) {
    // The result is stored before completion is announced, so a listener that runs then can
    // already read it.
    bundle_ = std::move(bundle);
    Complete();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    auto bytes = Files::ReadBytes(path);
    if (!bytes) {
        Debug::LogError("Unable to open archive file: " + path.string());
        return nullptr;
    }
    // The fallback name is the file name without its last extension: "packs/cats.zip" gives
    // "cats".
    return Open(std::move(*bytes), path.stem().string());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes) {
    return Open(std::move(bytes), {});
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path path) {
    return LoadLater([path = std::move(path)] { return LoadFromFile(path); });
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    // The lambda is mutable so that it can move the captured bytes out instead of copying them; it
    // is therefore good for one run.
    return LoadLater([bytes = std::move(bytes)]() mutable { return LoadFromMemory(std::move(bytes)); });
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadLater(std::function<std::shared_ptr<AssetBundle>()> load) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The posted call holds the request, so loading completes even if the caller has let go of it.
    MainThread::Post([request, load = std::move(load)] { request->Finish(load()); });
    return request;
}

// Returns a copy, so a caller can unload bundles while walking it although Unload changes the list
// itself.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return Loaded(); }

// Drops the list's references without calling Unload: a bundle still held elsewhere keeps its
// archive open.
void AssetBundle::ResetLoaded() { Loaded().clear(); }

std::shared_ptr<AssetBundle> AssetBundle::Open(std::vector<std::uint8_t> bytes, std::string unnamed) {
    std::string error;
    auto archive = ZipArchive::Open(std::move(bytes), error);
    // The archive's comment takes precedence over the fallback, and both may be empty.
    std::string name = archive && !archive->comment().empty() ? archive->comment() : std::move(unnamed);
    auto fail = [&name](const std::string& why) {
        Debug::LogError("Failed to read data for the AssetBundle '" + name + "': " + why + ".");
        return nullptr;
    };
    if (!archive) return fail("it is not a readable archive (" + error + ")");
    // The name becomes the folder its entries are extracted to.
    if (!name.empty() && !Files::IsSafeName(name)) return fail("its name is not a plain folder name");

    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    for (const auto& entry : archive->entries()) {
        // Matches the whole entry path ignoring case, so "Templates.JSON" is the list, while
        // "sub/templates.json" is an ordinary asset. The list itself does not become an asset.
        if (!Equals(entry, kTemplateList, StringComparison::OrdinalIgnoreCase)) {
            bundle->assets_.push_back(entry);
            continue;
        }
        std::string refusal;
        auto text = archive->Read(entry, &refusal);
        if (!refusal.empty()) return Refused(refusal, name);
        auto names = JsonUtility::FromJson<std::vector<std::string>>(
            text ? std::string(text->begin(), text->end()) : std::string());
        if (!names) return fail("its " + std::string(kTemplateList) + " is not a list of names");
        bundle->templates_ = std::move(*names);
    }
    // Names are compared exactly and empty ones count too, so two nameless bundles loaded from
    // memory cannot be open together.
    for (const auto& other : Loaded()) {
        if (other->name_ == name) {
            Debug::LogError("The AssetBundle '" + name +
                            "' can't be loaded because another AssetBundle with the same files is already loaded.");
            return nullptr;
        }
    }
    bundle->name_ = std::move(name);
    bundle->archive_ = std::move(archive);
    Loaded().push_back(bundle);
    return bundle;
}

// Defined here, where ZipArchive is a complete type, because destroying the unique_ptr to it needs
// that.
AssetBundle::~AssetBundle() = default;

bool AssetBundle::CheckLoaded() const {
    if (archive_) return true;
    Debug::LogError("The AssetBundle '" + name_ + "' has been unloaded.");
    return false;
}

std::optional<std::string> AssetBundle::FindEntry(std::string_view assetName, AssetKinds kinds) const {
    if (!CheckLoaded()) return std::nullopt;
    auto index = AssetNames::BestMatch(assets_, assetName, kinds, true);
    return index ? std::optional<std::string>(assets_[*index]) : std::nullopt;
}

// A template needs two things: its name in the bundle's list and a registration by the app. A name
// that is not listed gives an empty result quietly; a listed one without a registration is logged.
ObjectTemplate AssetBundle::FindTemplate(std::string_view assetName) const {
    if (!CheckLoaded()) return {};
    auto index = AssetNames::BestMatch(templates_, assetName, kAnyAssetKind, true);
    if (!index) return {};
    ObjectTemplate found = RegisteredTemplate(templates_[*index]);
    if (!found) Debug::LogError(Describe() + ": the template '" + templates_[*index] + "' is not registered.");
    return found;
}

// Gives false for an unloaded bundle without logging, unlike the lookups that go through
// CheckLoaded.
bool AssetBundle::Contains(std::string_view assetName) const {
    return archive_ && (AssetNames::BestMatch(assets_, assetName, kAnyAssetKind, true) ||
                        AssetNames::BestMatch(templates_, assetName, kAnyAssetKind, true));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!archive_) return names;
    for (const auto* list : {&assets_, &templates_})
        for (const auto& name : *list) names.push_back(ToLowerInvariant(name));
    return names;
}

// The argument has no effect, and a second call does nothing.
void AssetBundle::Unload(bool) {
    if (!archive_) return;
    // The caller must hold a reference of its own: this drops the list's, and the steps below
    // still use the object.
    std::erase_if(Loaded(), [this](const auto& bundle) { return bundle.get() == this; });
    ReleaseAll();
    archive_.reset();
}

std::optional<std::vector<std::uint8_t>> AssetBundle::ReadEntry(const std::string& entry) const {
    if (!archive_) return std::nullopt;
    std::string refusal;
    auto bytes = archive_->Read(entry, &refusal);
    if (!refusal.empty()) Refused(refusal, name_);
    return bytes;
}

// The file an entry was unpacked to is kept from run to run: beside it lies the stamp
// (checksum and size) of the entry it holds, and while the bundle's entry has that stamp
// and the file that size, the file is taken as it is, neither unpacked nor written again.
std::optional<std::filesystem::path> AssetBundle::EntryFile(const std::string& entry) {
    if (!archive_) return std::nullopt;
    // Bundles without a name share the folder "unnamed"; the stamp tells whether the file there
    // holds this bundle's entry.
    auto file = Files::ResolveUnder(CacheRoot() / (name_.empty() ? "unnamed" : name_), entry);
    if (!file) return std::nullopt;
    std::filesystem::path stampFile = *file;
    stampFile += ".stamp";
    // The stamp text is checksum, space, size: a checksum of 305419896 and a size of 1024 give
    // "305419896 1024".
    const auto stamp = archive_->StampOf(entry);
    const std::string stampText =
        stamp ? std::to_string(stamp->crc) + " " + std::to_string(stamp->size) : std::string();
    // Without a stamp the entry is unpacked again on each call. The size test also catches a file
    // that was cut short after its stamp was written.
    if (stamp && Files::ReadText(stampFile) == stampText &&
        Files::FileSize(*file) == static_cast<std::int64_t>(stamp->size))
        return file;
    auto bytes = ReadEntry(entry);
    // The old stamp goes first, so that a write that breaks off leaves no stamp that vouches for it.
    if (!bytes || !Files::CreateFolder(file->parent_path()) || !Files::DeleteFile(stampFile) ||
        !Files::WriteBytes(*file, *bytes))
        return std::nullopt;
    // Written last, once the file is complete. The result is not checked: a missing stamp merely
    // makes the next call unpack again.
    if (stamp) Files::WriteText(stampFile, stampText);
    return file;
}

std::string AssetBundle::Describe() const { return "AssetBundle '" + name_ + "'"; }


namespace {

[[maybe_unused]] const bool assetBundleRegistered =
    EngineServices::Register({.name = "AssetBundles", .order = 90, .reset = [] {
                                  for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
                                      bundle->Unload(true);
                              }});

} // namespace

} // namespace engine
