#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The body a web request uploads: raw bytes and their content type. An empty
// content type is sent as "application/octet-stream" unless the request sets
// its own Content-Type header.
class UploadHandlerRaw {
public:
    explicit UploadHandlerRaw(std::vector<std::uint8_t> data, std::string contentType = {})
        : data_(std::move(data)), contentType_(std::move(contentType)) {}

    const std::vector<std::uint8_t>& data() const { return data_; }
    const std::string& contentType() const { return contentType_; }
    void contentType(std::string value) { contentType_ = std::move(value); }

private:
    std::vector<std::uint8_t> data_;
    std::string contentType_;
};

} // namespace engine
