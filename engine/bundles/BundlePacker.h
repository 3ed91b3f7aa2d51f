#pragma once
#include <filesystem>
#include <string>

// Packs asset folders into bundles (what the bundlepack tool does).
namespace engine::BundlePacker {

// Writes every file below `folder` into the bundle `out`, each under its path relative
// to the folder ("/"-separated, in bytewise order), and stores the bundle's name: the
// file name of `out` without its extension. Missing folders of `out` are
// created. Returns what went wrong, or an empty text.
std::string PackFolder(const std::filesystem::path& folder, const std::filesystem::path& out);

// Adds the bundle `out` (by its name and file name) to the manifest "bundles.json" in
// its folder, creating the manifest or replacing an entry of the same name. Returns
// what went wrong, or an empty text.
std::string UpdateManifest(const std::filesystem::path& out);

} // namespace engine::BundlePacker
