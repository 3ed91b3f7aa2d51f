#pragma once
#include "engine/net/UploadHandlerRaw.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A form to post. With text fields only it is URL-encoded
// ("application/x-www-form-urlencoded": name=value pairs joined by "&", both
// percent-encoded); once it holds a file part it is sent as
// "multipart/form-data", every field and file a part of its own. Either way
// the entries keep the order in which they were added.
class WWWForm {
public:
    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::vector<std::uint8_t> contents, std::string fileName,
                       std::string mimeType = "application/octet-stream");

    bool isMultipart() const;
    // The encoded body and its content type (with the multipart boundary).
    UploadHandlerRaw Encode() const;

private:
    struct Entry {
        std::string name;
        std::vector<std::uint8_t> contents;
        bool isFile;
        std::string fileName;
        std::string mimeType;
    };
    std::vector<Entry> entries_;
};

} // namespace engine
