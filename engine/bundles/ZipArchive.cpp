/*
 * Reads zip archives held in memory and writes new ones to disk, both through libzip. Open keeps
 * the bytes inside the object because libzip reads from them for as long as the archive is open,
 * and it lists names and comment once. Read looks an entry up, has its announced sizes judged
 * before allocating, then unpacks it and accepts only complete data. StampOf uses the same lookup
 * but unpacks nothing. Write is independent of an opened archive: it queues files, and the closing
 * call does the work.
 */
#include "engine/bundles/ZipArchive.h"

#include <zip.h>

namespace engine {
namespace {

constexpr zip_uint64_t kMaxCompressionRatio = 1032;

// Copies the message before zip_error_fini, which frees the storage it may lie in; the error must
// be initialised anew before further use.
std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Why the sizes an entry announces cannot be true of an archive of `archiveBytes`
// (its stored data must lie inside the archive, and what it unpacks to must be no
// more than the most that data can unpack to and no more than kMaxEntryBytes), or
// an empty text when they can. Checked before anything is allocated for the entry.
std::string ImplausibleSizes(const zip_stat_t& stat, std::size_t archiveBytes) {
    const std::string entry = "the entry '" + std::string(stat.name ? stat.name : "") + "' ";
    // The valid bits tell which fields libzip filled in; the checks below may read the sizes and
    // method only once all three are set.
    if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE) || !(stat.valid & ZIP_STAT_COMP_METHOD))
        return entry + "does not announce its sizes";
    if (stat.comp_size > archiveBytes)
        return entry + "announces " + std::to_string(stat.comp_size) + " stored bytes in an archive of " +
               std::to_string(archiveBytes);
    if (stat.size > ZipArchive::kMaxEntryBytes)
        return entry + "announces " + std::to_string(stat.size) + " bytes, more than the " +
               std::to_string(ZipArchive::kMaxEntryBytes) + " an entry may unpack to";
    // Deflate packs at most 1032 bytes into one; other methods are held to the same bound.
    const bool plausible = stat.comp_method == ZIP_CM_STORE ? stat.size == stat.comp_size
                                                            : stat.size / kMaxCompressionRatio <= stat.comp_size;
    // The division rounds down: for 10 deflated bytes, 11351 / 1032 gives 10 and passes, while
    // 11352 / 1032 gives 11 and is refused.
    if (plausible) return {};
    return entry + "announces " + std::to_string(stat.size) + " bytes from " + std::to_string(stat.comp_size) +
           " stored, more than they can unpack to";
}

} // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(std::vector<std::uint8_t> bytes, std::string& error) {
    // libzip takes no data for an empty archive; a bundle is never empty.
    if (bytes.empty()) {
        error = "no data";
        return nullptr;
    }
    std::unique_ptr<ZipArchive> archive(new ZipArchive());
    archive->bytes_ = std::move(bytes);
    zip_error_t failure;
    zip_error_init(&failure);
    // The 0 leaves the buffer's ownership here, so bytes_ must not change or go away while the
    // archive is open.
    zip_source_t* source = zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, &failure);
    if (!source) {
        error = ErrorText(failure);
        return nullptr;
    }
    archive->archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &failure);
    if (!archive->archive_) {
        // A failed open does not take over the source, so it is freed here; after a successful one
        // the archive owns it.
        zip_source_free(source);
        error = ErrorText(failure);
        return nullptr;
    }
    zip_error_fini(&failure);
    zip_int64_t count = zip_get_num_entries(archive->archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive->archive_, static_cast<zip_uint64_t>(i), 0);
        if (name && !std::string_view(name).ends_with('/')) archive->entries_.emplace_back(name);
    }
    int length = 0;
    if (const char* comment = zip_get_archive_comment(archive->archive_, &length, 0))
        archive->comment_.assign(comment, static_cast<std::size_t>(length));
    return archive;
}

ZipArchive::~ZipArchive() {
    // Null when Open gave up early. This runs before bytes_ is destroyed, so libzip never outlives
    // its buffer.
    if (archive_) zip_discard(archive_);
}

std::optional<std::vector<std::uint8_t>> ZipArchive::Read(const std::string& entry, std::string* refusal) const {
    zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
    zip_stat_t stat;
    // The negative index is tested first, since the cast would turn it into a huge unsigned one.
    if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) return std::nullopt;
    if (std::string why = ImplausibleSizes(stat, bytes_.size()); !why.empty()) {
        if (refusal) *refusal = std::move(why);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> data(stat.size);
    zip_int64_t read = zip_fread(file, data.data(), data.size());
    // Reading to the end checks the stored checksum; damaged data fails there.
    std::uint8_t extra = 0;
    // A further read must give exactly 0: 1 would mean more data than announced, and -1 an error.
    bool intact = read == static_cast<zip_int64_t>(data.size()) && zip_fread(file, &extra, 1) == 0;
    zip_fclose(file);
    if (!intact) return std::nullopt;
    return data;
}

std::optional<ZipArchive::Stamp> ZipArchive::StampOf(const std::string& entry) const {
    zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) return std::nullopt;
    if (!(stat.valid & ZIP_STAT_CRC) || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    return Stamp{stat.crc, stat.size};
}

std::string ZipArchive::Write(const std::filesystem::path& out, const std::vector<SourceFile>& files,
                              std::string_view comment) {
    int code = 0;
    zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t failure;
        zip_error_init_with_code(&failure, code);
        return "cannot create " + out.string() + ": " + ErrorText(failure);
    }
    auto fail = [&](const std::string& what) {
        // The message belongs to the archive, so it is copied before the discard.
        std::string text = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        return text;
    };
    for (const auto& file : files) {
        zip_source_t* source = zip_source_file(archive, file.file.c_str(), 0, -1);
        if (!source) return fail("cannot read " + file.file.string());
        // A successful add hands the source to the archive; after a failed one it is still ours to
        // free. A repeated entry name replaces the earlier file.
        if (zip_file_add(archive, file.entry.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return fail("cannot add " + file.entry);
        }
    }
    if (zip_set_archive_comment(archive, comment.data(), static_cast<zip_uint16_t>(comment.size())) != 0)
        return fail("cannot set the archive comment");
    // The source files are read and compressed only now, so they must exist until this call. When
    // it fails the archive stays open, and fail discards it.
    if (zip_close(archive) != 0) return fail("cannot write " + out.string());
    return {};
}

} // namespace engine
