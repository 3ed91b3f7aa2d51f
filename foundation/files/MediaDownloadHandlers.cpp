/*
 * Turns a finished download into a picture or a sound. The base handler finishes first, and
 * decoding starts only if the request succeeded and the base reported no error. The returned text
 * is the error, empty on success.
 */
#include "foundation/files/MediaDownloadHandlers.h"

#include "engine/graphics/Texture2D.h"

namespace Quor {

std::string DownloadHandlerPicture::Finish(bool succeeded, const std::string& contentType) {
    std::string error = DownloadHandlerBuffer::Finish(succeeded, contentType);
    if (!succeeded || !error.empty()) return error;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(data())) return "Failed to decode the picture";
    // Stored only after decoding worked, so texture() stays null when the bytes are no picture.
    texture_ = std::move(texture);
    return {};
}

void DownloadHandlerPicture::Dispose() {
    texture_.reset();
    DownloadHandlerBuffer::Dispose();
}

std::string DownloadHandlerSound::Finish(bool succeeded, const std::string& contentType) {
    std::string error = DownloadHandlerBuffer::Finish(succeeded, contentType);
    if (!succeeded || !error.empty()) return error;
    clip_ = engine::AudioDecoder::Decode(data(), type_, "");
    return clip_ ? std::string() : "Failed to decode the sound";
}

void DownloadHandlerSound::Dispose() {
    clip_.reset();
    DownloadHandlerBuffer::Dispose();
}

} // namespace Quor
