/*
 * Wraps SQLite's C interface so that statements and connections are released by destructors and
 * failed calls throw with SQLite's message. A Statement only borrows its connection, so it has to
 * be gone before the Database that prepared it.
 */
#include "tools/standin/Sqlite.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

} // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed along, so the text needs no closing zero. When preparing fails SQLite
    // leaves the statement null, so the throw leaves nothing to finalise.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        Fail(db_, "prepare");
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so callers may bind temporaries.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // An SQL NULL reads as an empty string. The byte count keeps text with zero bytes whole.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

Database::Database(const std::filesystem::path& file) {
    // The file holds accounts: readable by its owner only (SQLite gives its journal files
    // the file's permissions), also when an earlier run made it otherwise.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The mode given to open counts only when the file is created, hence the fchmod.
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        // Read before close, which may change errno.
        const std::string message = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    ::close(fd);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that holds the message. It is closed here because
        // the destructor does not run when the constructor throws.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    // Waits up to two seconds for another connection's lock before failing.
    sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() { sqlite3_close(db_); }

void Database::Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        // SQLite allocated the message, so it is copied first and then freed.
        sqlite3_free(message);
        throw std::runtime_error("sql: " + text);
    }
}

int Database::Changes() const { return sqlite3_changes(db_); }

} // namespace standin
