/*
 * Turns a finished download into a loaded bundle: GetAssetBundle attaches the handler to a
 * request, Finish opens the received bytes, and GetContent later fetches the result.
 */
#include "engine/bundles/DownloadHandlerAssetBundle.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetKind.h"

namespace engine {
namespace {

std::string NameFromUrl(std::string_view url) {
    // The query goes first, since its dots would pass for an extension: "packs/font.bundle?v=1.2"
    // gives "font".
    url = url.substr(0, url.find_first_of("?#"));
    return AssetNames::BaseName(url);
}

} // namespace

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url) : url_(std::move(url)) {}

std::string DownloadHandlerAssetBundle::Finish(bool succeeded, const std::string& contentType) {
    DownloadHandlerBuffer::Finish(succeeded, contentType);
    if (!succeeded) return {};
    bundle_ = AssetBundle::Open(data(), NameFromUrl(url_));
    return bundle_ ? std::string() : "The downloaded data from " + url_ + " is not a loadable AssetBundle";
}

std::shared_ptr<AssetBundle> DownloadHandlerAssetBundle::GetContent(const WebRequest& request) {
    // The cast gives null for a request with another kind of handler.
    auto handler = std::dynamic_pointer_cast<DownloadHandlerAssetBundle>(request.downloadHandler());
    return handler ? handler->assetBundle() : nullptr;
}

std::shared_ptr<WebRequest> WebRequestAssetBundle::GetAssetBundle(std::string url) {
    auto request = WebRequest::Create(url, "GET");
    // Moves `url`, so the request has to be created from it beforehand.
    request->downloadHandler(std::make_shared<DownloadHandlerAssetBundle>(std::move(url)));
    return request;
}

} // namespace engine
