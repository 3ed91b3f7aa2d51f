/*
 * Looks up and updates manifest entries by a linear search that ignores case; Put relies on Find,
 * so adding through it never creates a second entry of one name.
 */
#include "engine/bundles/BundleManifest.h"

#include "engine/text/Strings.h"

#include <algorithm>

namespace engine {

const BundleManifestEntry* BundleManifest::Find(std::string_view name) const {
    auto found = std::find_if(bundles.begin(), bundles.end(), [name](const BundleManifestEntry& entry) {
        return Equals(entry.name, name, StringComparison::OrdinalIgnoreCase);
    });
    return found == bundles.end() ? nullptr : &*found;
}

void BundleManifest::Put(BundleManifestEntry entry) {
    if (const auto* existing = Find(entry.name)) {
        // Find gives a const pointer, so its offset serves as the index.
        bundles[static_cast<std::size_t>(existing - bundles.data())] = std::move(entry);
        return;
    }
    bundles.push_back(std::move(entry));
}

} // namespace engine
