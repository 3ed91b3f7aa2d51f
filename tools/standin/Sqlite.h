#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

// One prepared statement; values are bound by position (1 first), never pasted into the text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);

    // Steps once: true while a row is there, false when done. Throws on an error.
    bool Step();
    // Steps to the end, for statements that return no rows.
    void Run();

    std::string Text(int column) const;
    std::int64_t Int(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// An SQLite database file, opened (and created) for reading and writing by its owner only (mode 0600).
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements without values (the schema).
    void Exec(const std::string& sql);
    Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
    // Rows the last insert, update or delete changed.
    int Changes() const;

private:
    sqlite3* db_ = nullptr;
};

} // namespace standin
