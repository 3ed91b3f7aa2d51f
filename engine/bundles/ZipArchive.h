#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

// A zip archive read from memory (through libzip), and the writing of one.
class ZipArchive {
public:
    // Opens the archive held in the bytes; null, with the reason in `error`, when they
    // are not a readable zip archive.
    static std::unique_ptr<ZipArchive> Open(std::vector<std::uint8_t> bytes, std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The names of the stored files, "/"-separated, in stored order (folders left out).
    const std::vector<std::string>& entries() const { return entries_; }
    const std::string& comment() const { return comment_; }
    // The most one stored file may unpack to.
    static constexpr std::uint64_t kMaxEntryBytes = std::uint64_t{256} << 20;
    // The file's bytes; empty when there is no such file, its data is damaged, or the
    // sizes it announces cannot be true of this archive or pass kMaxEntryBytes, which
    // last `refusal` (when given) says.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& entry, std::string* refusal = nullptr) const;

    // What the archive announces of a stored file's data: its checksum (CRC-32) and
    // the size it unpacks to.
    struct Stamp {
        std::uint32_t crc = 0;
        std::uint64_t size = 0;
    };
    // The stamp of the file; nothing when there is no such file or it announces no checksum.
    std::optional<Stamp> StampOf(const std::string& entry) const;

    struct SourceFile {
        std::string entry;
        std::filesystem::path file;
    };
    // Writes an archive of the files, compressed, with the comment. Returns what went
    // wrong, or an empty text.
    static std::string Write(const std::filesystem::path& out, const std::vector<SourceFile>& files,
                             std::string_view comment);

private:
    ZipArchive() = default;

    std::vector<std::uint8_t> bytes_;
    zip* archive_ = nullptr;
    std::vector<std::string> entries_;
    std::string comment_;
};

} // namespace engine
