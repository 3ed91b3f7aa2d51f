#pragma once
#include "engine/media/AudioDecoder.h"
#include "engine/net/DownloadHandler.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace Quor {

// Keeps the body and decodes it into a readable picture once a successful
// answer has arrived; bytes that are no picture fail the request.
class DownloadHandlerPicture : public engine::DownloadHandlerBuffer {
public:
    std::string Finish(bool succeeded, const std::string& contentType) override;
    void Dispose() override;
    engine::DownloadKind kind() const override { return engine::DownloadKind::Picture; }
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }

private:
    std::shared_ptr<engine::Texture2D> texture_;
};

// Keeps the body and decodes it into a sound of the given kind once a
// successful answer has arrived; bytes that are no such sound fail the request.
class DownloadHandlerSound : public engine::DownloadHandlerBuffer {
public:
    explicit DownloadHandlerSound(engine::AudioType type) : type_(type) {}
    std::string Finish(bool succeeded, const std::string& contentType) override;
    void Dispose() override;
    engine::DownloadKind kind() const override { return engine::DownloadKind::Sound; }
    const std::shared_ptr<engine::AudioClip>& audioClip() const { return clip_; }

private:
    engine::AudioType type_;
    std::shared_ptr<engine::AudioClip> clip_;
};

} // namespace Quor
