#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/bundles/AssetBundleManager.h"
#include "engine/text/EnumNames.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AssetBundle;
}

enum class BundleName { learningpathasset = 0, font = 1, welcomeasset = 2, transition = 3, onboarding = 4, speechlabsound = 5 };
ENGINE_ENUM_NAMES(BundleName, {BundleName::learningpathasset, "learningpathasset"}, {BundleName::font, "font"},
                  {BundleName::welcomeasset, "welcomeasset"}, {BundleName::transition, "transition"},
                  {BundleName::onboarding, "onboarding"}, {BundleName::speechlabsound, "speechlabsound"})

// The app's downloadable asset bundles. The package starts once, from the
// bundle address of the version data (the `bundle_default_uri` setting while
// that names none); requests made before it is ready wait in order, and a bundle
// that cannot be had (not found, refused) is answered with null. Bundles a
// scene requested are unloaded by Dispose at the scene switch, except the font
// bundle, which stays for the whole run.
class BundleManager : public SingletonC<BundleManager> {
public:
    using BundleCallback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;

    std::unique_ptr<engine::AssetBundleManager> abm;
    bool isInit = false;
    std::vector<std::pair<std::string, BundleCallback>> waitGetBundle;
    std::vector<std::shared_ptr<engine::AssetBundle>> activeBundle;
    std::pair<std::string, float> progressTack;

    bool isAvalible() const { return isAvalible_; }

    void Init(std::function<void(bool)> callback);
    void GetBundle(const std::string& bundle, BundleCallback callback);
    void GetBundle(BundleName bundle, BundleCallback callback);
    void Dispose();

protected:
    void Initial() override;

private:
    void Initialized(bool success);

    bool isAvalible_ = false;
};
