/*
 * Turns the body of a finished request into an AudioClip. GetAudioClip attaches the handler to a
 * GET request, Finish decodes the bytes the base class holds, and GetContent fetches the clip from
 * the request.
 */
#include "engine/media/components/DownloadHandlerAudioClip.h"

#include <filesystem>

namespace engine {
namespace {

// The URL's last path segment without query, fragment and extension.
std::string ClipNameFromUrl(std::string_view url) {
    // The query is cut first, as its dots and slashes would mislead the path parsing:
    // "hit.ogg?v=1.2" gives "hit", not "hit.ogg?v=1".
    url = url.substr(0, url.find_first_of("?#"));
    return std::filesystem::path(std::string(url)).stem().string();
}

} // namespace

DownloadHandlerAudioClip::DownloadHandlerAudioClip(std::string url, AudioType audioType)
    : url_(std::move(url)), audioType_(audioType) {}

std::shared_ptr<AudioClip> DownloadHandlerAudioClip::GetContent(const WebRequest& request) {
    auto* handler = dynamic_cast<DownloadHandlerAudioClip*>(request.downloadHandler().get());
    return handler ? handler->audioClip() : nullptr;
}

std::string DownloadHandlerAudioClip::Finish(bool succeeded, const std::string& contentType) {
    DownloadHandlerBuffer::Finish(succeeded, contentType);
    // Text is returned only for a body that fails to decode, so a failed request adds none.
    if (!succeeded) return {};
    AudioType type = audioType_ == AudioType::UNKNOWN ? AudioDecoder::TypeFromExtension(url_) : audioType_;
    clip_ = AudioDecoder::Decode(data(), type, ClipNameFromUrl(url_));
    return clip_ ? std::string() : "Cannot decode the audio data of " + url_;
}

void DownloadHandlerAudioClip::Dispose() {
    DownloadHandlerBuffer::Dispose();
    clip_.reset();
}

namespace WebRequestMultimedia {

std::shared_ptr<WebRequest> GetAudioClip(std::string url, AudioType audioType) {
    // Create needs url before the next line moves it into the handler.
    auto request = WebRequest::Create(url, "GET");
    request->downloadHandler(std::make_shared<DownloadHandlerAudioClip>(std::move(url), audioType));
    return request;
}

} // namespace WebRequestMultimedia
} // namespace engine
