/*
 * Writes a folder's files into a bundle and lists that bundle in the manifest beside it. The two
 * steps are separate calls, and both take the bundle's name from the stem of `out`, so they agree:
 * "font.bundle" is stored and listed as "font".
 */
#include "engine/bundles/BundlePacker.h"

#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/ZipArchive.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"

#include <algorithm>

namespace engine::BundlePacker {

namespace fs = std::filesystem;

std::string PackFolder(const fs::path& folder, const fs::path& out) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
    std::vector<ZipArchive::SourceFile> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back({fs::relative(it->path(), folder, ec).generic_string(), it->path()});
    }
    // An error ends the loop early, so it is checked here, before a partial list could be packed.
    if (ec) return "cannot list " + folder.string() + ": " + ec.message();
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.entry < b.entry; });
    if (out.has_parent_path() && !Files::CreateFolder(out.parent_path()))
        return "cannot create the folder " + out.parent_path().string();
    return ZipArchive::Write(out, files, out.stem().string());
}

std::string UpdateManifest(const fs::path& out) {
    fs::path manifestPath = out.parent_path() / "bundles.json";
    BundleManifest manifest;
    if (Files::FileExists(manifestPath)) {
        auto text = Files::ReadText(manifestPath);
        std::string error = "cannot read it";
        // Returning here leaves a manifest that cannot be read or parsed untouched on disk.
        if (!text || !JsonUtility::FromJsonOverwrite(*text, manifest, error)) return manifestPath.string() + ": " + error;
    }
    manifest.Put({out.stem().string(), out.filename().string()});
    if (!Files::WriteText(manifestPath, JsonUtility::ToJson(manifest, true) + "\n"))
        return "cannot write " + manifestPath.string();
    return {};
}

} // namespace engine::BundlePacker
