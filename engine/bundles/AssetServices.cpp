/*
 * Unloads the bundles with Unload(true), then empties the built-in source's store of kept objects.
 */
#include "engine/bundles/AssetServices.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/ResourceAssets.h"

namespace engine::AssetServices {

void Reset() {
    for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
    BuiltinResources::Instance().ReleaseAll();
}

} // namespace engine::AssetServices
