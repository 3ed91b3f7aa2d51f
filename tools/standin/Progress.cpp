/*
 * Stores completed activities, JSON records and currency balances in three SQLite tables whose
 * rows are all keyed by an owner string. The methods open to callers hold mutex_ for their whole
 * body, so the statements of one thread never fall inside another's transaction on db_. The
 * balance arithmetic sits in Apply, which takes no lock, so that Change can run it once and
 * ChangeAll several times within one transaction.
 */
#include "tools/standin/Progress.h"

#include <limits>

namespace standin {

Progress::Progress(const std::filesystem::path& file) : db_(file) {
    // IF NOT EXISTS lets an existing file open with its rows kept. The records table has no key,
    // so equal records stay as separate rows.
    db_.Exec("PRAGMA journal_mode=WAL;"
             "CREATE TABLE IF NOT EXISTS completed (owner TEXT NOT NULL, list TEXT NOT NULL, activity_id TEXT NOT NULL,"
             " PRIMARY KEY (owner, list, activity_id));"
             "CREATE TABLE IF NOT EXISTS records (owner TEXT NOT NULL, kind TEXT NOT NULL, record TEXT NOT NULL);"
             "CREATE TABLE IF NOT EXISTS balances (owner TEXT NOT NULL, currency TEXT NOT NULL,"
             " amount INTEGER NOT NULL, PRIMARY KEY (owner, currency));");
}

bool Progress::Complete(const std::string& owner, const std::string& list, const std::string& activityId) {
    std::lock_guard lock(mutex_);
    // The primary key covers all three columns, so a repeated activity is ignored without an error
    // and changes no row, which makes the result false.
    db_.Prepare("INSERT OR IGNORE INTO completed (owner, list, activity_id) VALUES (?1, ?2, ?3)")
        .Bind(1, owner)
        .Bind(2, list)
        .Bind(3, activityId)
        .Run();
    // Must be read under the same lock as the insert, or another thread's statement could replace
    // the count.
    return db_.Changes() > 0;
}

std::vector<std::string> Progress::Completed(const std::string& owner, const std::string& list) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    auto rows = db_.Prepare("SELECT activity_id FROM completed WHERE owner = ?1 AND list = ?2 ORDER BY rowid");
    rows.Bind(1, owner).Bind(2, list);
    while (rows.Step()) ids.push_back(rows.Text(0));
    return ids;
}

void Progress::Add(const std::string& owner, const std::string& kind, const nlohmann::ordered_json& record) {
    std::lock_guard lock(mutex_);
    db_.Prepare("INSERT INTO records (owner, kind, record) VALUES (?1, ?2, ?3)")
        .Bind(1, owner)
        .Bind(2, kind)
        .Bind(3, record.dump())
        .Run();
}

std::vector<nlohmann::ordered_json> Progress::Records(const std::string& owner, const std::string& kind) {
    std::lock_guard lock(mutex_);
    std::vector<nlohmann::ordered_json> records;
    auto rows = db_.Prepare("SELECT record FROM records WHERE owner = ?1 AND kind = ?2 ORDER BY rowid");
    rows.Bind(1, owner).Bind(2, kind);
    while (rows.Step()) records.push_back(nlohmann::ordered_json::parse(rows.Text(0)));
    return records;
}

std::optional<std::int64_t> Progress::Change(const std::string& owner, const std::string& currency,
                                             std::int64_t delta) {
    std::lock_guard lock(mutex_);
    // Apply must not lock mutex_ itself: a std::mutex cannot be taken twice by one thread.
    return Apply(owner, currency, delta);
}

bool Progress::ChangeAll(const std::string& owner, const std::vector<std::pair<std::string, std::int64_t>>& deltas) {
    std::lock_guard lock(mutex_);
    db_.Exec("BEGIN");
    // Each change sees the ones before it, and every step must stay in range: from 0, -5 then +10
    // of one currency is refused although the sum is 5.
    for (const auto& [currency, delta] : deltas)
        if (!Apply(owner, currency, delta)) {
            // Without the rollback the transaction would stay open and the next BEGIN would fail.
            db_.Exec("ROLLBACK");
            return false;
        }
    db_.Exec("COMMIT");
    return true;
}

std::optional<std::int64_t> Progress::Apply(const std::string& owner, const std::string& currency, std::int64_t delta) {
    // Both sides within 32 bits, so the sum cannot overflow.
    if (delta < std::numeric_limits<std::int32_t>::min() || delta > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    // A currency without a row counts as 0, so taking from it is refused and creates no row.
    std::int64_t amount = 0;
    auto row = db_.Prepare("SELECT amount FROM balances WHERE owner = ?1 AND currency = ?2");
    if (row.Bind(1, owner).Bind(2, currency).Step()) amount = row.Int(0);
    const std::int64_t changed = amount + delta;
    if (changed < 0 || changed > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    // The upsert updates the row in place and keeps its rowid, which the order of Balances rests
    // on; INSERT OR REPLACE would move the currency to the end.
    db_.Prepare("INSERT INTO balances (owner, currency, amount) VALUES (?1, ?2, ?3)"
                " ON CONFLICT(owner, currency) DO UPDATE SET amount = excluded.amount")
        .Bind(1, owner)
        .Bind(2, currency)
        .Bind(3, changed)
        .Run();
    return changed;
}

void Progress::Forget(const std::vector<std::string>& owners) {
    std::lock_guard lock(mutex_);
    db_.Exec("BEGIN");
    // SQLite cannot bind a table name, so the names are joined in from this fixed list and only
    // the owner is bound. A new table with an owner column has to be added here too.
    for (const std::string& owner : owners)
        for (const char* table : {"completed", "records", "balances"})
            db_.Prepare(std::string("DELETE FROM ") + table + " WHERE owner = ?1").Bind(1, owner).Run();
    db_.Exec("COMMIT");
}

std::vector<std::pair<std::string, std::int64_t>> Progress::Balances(const std::string& owner) {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::int64_t>> balances;
    auto rows = db_.Prepare("SELECT currency, amount FROM balances WHERE owner = ?1 ORDER BY rowid");
    rows.Bind(1, owner);
    while (rows.Step()) balances.emplace_back(rows.Text(0), rows.Int(1));
    return balances;
}

} // namespace standin
