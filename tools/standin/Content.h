#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace standin {

// The JSON documents the stand-in serves ("vorlex_master", "server_status", "server",
// "config_onboarding", ...). A document is the file "<name>.json" of the data folder when
// there is one, else of the content folder's "documents/"; both are read anew for every
// request, so a test switches the status or the version record by writing a file into the
// data folder while the stand-in runs. "${origin}" in a document becomes the stand-in's own
// address ("http://127.0.0.1:<port>"), so the documents point the app back at it.
class Content {
public:
    Content(std::filesystem::path contentFolder, std::filesystem::path dataFolder);

    void Origin(std::string origin) { origin_ = std::move(origin); }
    const std::string& Origin() const { return origin_; }

    // The document of that name (letters, digits and "_" only), or nothing.
    std::optional<std::string> Document(const std::string& name) const;
    // The text with every "${origin}" replaced by the stand-in's address.
    std::string WithOrigin(const std::string& text) const;

    const std::filesystem::path& Folder() const { return contentFolder_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

private:
    std::filesystem::path contentFolder_;
    std::filesystem::path dataFolder_;
    std::string origin_;
};

} // namespace standin
