#pragma once
#include "engine/json/JsonMapping.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleManifestEntry {
    std::string name;
    std::string file; // relative to the manifest's address
};
ENGINE_JSON(BundleManifestEntry, name, file)

// "bundles.json": the bundles a base address serves,
// {"bundles": [{"name": "font", "file": "font.bundle"}, ...]}.
struct BundleManifest {
    std::vector<BundleManifestEntry> bundles;

    // The entry of that bundle name, ignoring case, or null.
    const BundleManifestEntry* Find(std::string_view name) const;
    // Replaces the entry of the same name in place, or adds it at the end.
    void Put(BundleManifestEntry entry);
};
ENGINE_JSON(BundleManifest, bundles)

} // namespace engine
