#pragma once
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

#include <memory>
#include <string>

namespace engine {

class AssetBundle;

// Loads the downloaded body as an asset bundle when the request succeeds. A body that
// is not a bundle (or one of the name of a bundle already loaded) ends the request with
// a data-processing error; the reason is logged as well. A bundle without a stored name
// is named after the last step of the URL without its extension.
class DownloadHandlerAssetBundle : public DownloadHandlerBuffer {
public:
    explicit DownloadHandlerAssetBundle(std::string url);

    std::string Finish(bool succeeded, const std::string& contentType) override;
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

    // The bundle a finished request with this handler loaded, or null.
    static std::shared_ptr<AssetBundle> GetContent(const WebRequest& request);

private:
    std::string url_;
    std::shared_ptr<AssetBundle> bundle_;
};

namespace WebRequestAssetBundle {
// A GET request that loads its answer as an asset bundle.
std::shared_ptr<WebRequest> GetAssetBundle(std::string url);
} // namespace WebRequestAssetBundle

} // namespace engine
