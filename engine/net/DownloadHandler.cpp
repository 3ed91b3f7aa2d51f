/*
 * Takes in a web answer's body chunk by chunk, either into a growing byte vector or into a
 * temporary file. The file variant opens on the first chunk and moves the temporary file onto the
 * target only when Finish is told of success. Its other endings, destruction included, go through
 * Discard.
 */
#include "engine/net/DownloadHandler.h"

#include "engine/files/Files.h"

namespace engine {

const std::vector<std::uint8_t>& DownloadHandler::data() const {
    static const std::vector<std::uint8_t> none;
    return none;
}

std::string DownloadHandler::text() const {
    const auto& bytes = data();
    return std::string(bytes.begin(), bytes.end());
}

bool DownloadHandlerBuffer::Receive(const std::uint8_t* bytes, std::size_t size) {
    data_.insert(data_.end(), bytes, bytes + size);
    return true;
}

std::string DownloadHandlerBuffer::Finish(bool, const std::string&) { return {}; }

// Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
void DownloadHandlerBuffer::Dispose() { std::vector<std::uint8_t>().swap(data_); }

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path) : path_(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() { Discard(); }

bool DownloadHandlerFile::Open() {
    if (out_.is_open()) return true;
    if (path_.has_parent_path() && !Files::CreateFolder(path_.parent_path())) return false;
    temporary_ = Files::TemporaryPathFor(path_);
    out_.open(temporary_, std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

void DownloadHandlerFile::Discard() {
    // Closes before deleting, since some platforms refuse to delete an open file; a second call
    // finds no name and does nothing.
    if (out_.is_open()) out_.close();
    if (!temporary_.empty()) Files::DeleteFile(temporary_);
    temporary_.clear();
}

bool DownloadHandlerFile::Receive(const std::uint8_t* bytes, std::size_t size) {
    if (!Open()) return false;
    out_.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return out_.good();
}

std::string DownloadHandlerFile::Finish(bool succeeded, const std::string&) {
    // An empty body still produces an (empty) file.
    if (!succeeded || !Open()) {
        Discard();
        return succeeded ? "Cannot write file " + path_.string() : std::string();
    }
    // Closing flushes the last buffered bytes, so a full disk may show only here; the check must
    // come before the rename.
    out_.close();
    std::error_code ec;
    if (out_.fail()) ec = std::make_error_code(std::errc::io_error);
    else std::filesystem::rename(temporary_, path_, ec);
    if (ec) {
        Discard();
        return "Cannot write file " + path_.string();
    }
    temporary_.clear();
    return {};
}

void DownloadHandlerFile::Dispose() { Discard(); }

} // namespace engine
