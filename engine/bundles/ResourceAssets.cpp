#include "engine/bundles/ResourceAssets.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineServices.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Files.h"
#include "engine/text/Strings.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

BuiltinResources& BuiltinResources::Instance() {
    static BuiltinResources instance;
    return instance;
}

std::optional<std::string> BuiltinResources::FindEntry(std::string_view path, AssetKinds kinds) const {
    std::size_t slash = path.rfind('/');
    std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto folder = Resources::FindFolder(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
    if (!folder) return std::nullopt;
    std::vector<std::string> files;
    for (auto& name : Files::List(*folder))
        if (Files::FileExists(*folder / name)) files.push_back(std::move(name));
    auto index = AssetNames::BestMatch(files, leaf, kinds, false);
    return index ? std::optional<std::string>((*folder / files[*index]).string()) : std::nullopt;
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

[[maybe_unused]] const bool resourceAssetsRegistered = EngineServices::Register(
    {.name = "BuiltinResources", .order = 91, .reset = [] { BuiltinResources::Instance().ReleaseAll(); }});

} // namespace

} // namespace engine
