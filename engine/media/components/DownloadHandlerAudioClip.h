#pragma once
#include "engine/media/AudioDecoder.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

#include <memory>
#include <string>

namespace engine {

// Keeps the body of an answer and decodes it into a clip of the given type when the request
// succeeds (UNKNOWN: the type the URL's extension names, else whatever the data turns out to
// be). A body that cannot be decoded ends the request with a data-processing error.
class DownloadHandlerAudioClip : public DownloadHandlerBuffer {
public:
    DownloadHandlerAudioClip(std::string url, AudioType audioType);

    AudioType audioType() const { return audioType_; }
    // The decoded clip, named after the URL's file; null until the request succeeded.
    const std::shared_ptr<AudioClip>& audioClip() const { return clip_; }
    // The clip of a request whose download handler is one of these (null otherwise).
    static std::shared_ptr<AudioClip> GetContent(const WebRequest& request);

    std::string Finish(bool succeeded, const std::string& contentType) override;
    void Dispose() override;
    DownloadKind kind() const override { return DownloadKind::Sound; }

private:
    std::string url_;
    AudioType audioType_;
    std::shared_ptr<AudioClip> clip_;
};

namespace WebRequestMultimedia {

// A GET request that downloads the URL into an audio clip.
std::shared_ptr<WebRequest> GetAudioClip(std::string url, AudioType audioType);

} // namespace WebRequestMultimedia
} // namespace engine
