/*
 * Stores accounts, child profiles, game data and sign-in tokens in one SQLite file. Accounts and
 * profiles are kept as JSON text, beside the columns that queries search by, so a change to such a
 * field has to reach both. The methods that callers use take the mutex for their whole read and
 * write, while the helpers at the end (EndTokensOfAccount, ReadAccount, WriteAccount,
 * SetChildrenOfAccount) take no lock and count on their caller's. The list of children in an
 * account's record is a copy, rebuilt from the children table when a child is added or deleted.
 */
#include "tools/standin/Store.h"

#include "tools/standin/Crypto.h"

#include <cctype>
#include <ctime>

namespace standin {
namespace {

// These names are stored in the tokens table and compared by Owner, so changing one makes the
// stored tokens of that kind unknown.
const char* KindName(TokenKind kind) {
    switch (kind) {
    case TokenKind::Parent: return "parent";
    case TokenKind::Child: return "child";
    case TokenKind::School: return "school";
    }
    return "";
}

// UTC to the second; the milliseconds are a fixed ".000". The text is 24 characters long and fits
// the buffer with its closing zero.
std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
    return text;
}

// Record ids look like the product's: 24 hex digits.
std::string NewId() { return Crypto::RandomHex(12); }

// Four random bytes make eight hex digits, raised to upper case.
std::string InvitationCode() {
    std::string code = Crypto::RandomHex(4);
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

// Replaces or adds top-level keys and keeps the others. A nested object is replaced whole, and a
// null is stored as a null rather than removing the key.
void Merge(Json& record, const Json& fields) {
    for (const auto& [key, value] : fields.items()) record[key] = value;
}

} // namespace

Store::Store(const std::filesystem::path& file, std::int64_t tokenLifetime) : tokenLifetime_(tokenLifetime), db_(file) {
    // Runs at each start; IF NOT EXISTS leaves the tables of an earlier run, and their columns, as
    // they are.
    db_.Exec("PRAGMA journal_mode=WAL;"
             "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, username TEXT UNIQUE NOT NULL,"
             " email TEXT NOT NULL, password TEXT NOT NULL, record TEXT NOT NULL);"
             "CREATE TABLE IF NOT EXISTS children (id TEXT PRIMARY KEY, parent_id TEXT NOT NULL,"
             " profile TEXT NOT NULL);"
             "CREATE TABLE IF NOT EXISTS game_data (child_id TEXT PRIMARY KEY, data TEXT NOT NULL);"
             "CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, kind TEXT NOT NULL, owner TEXT NOT NULL,"
             " expires_at INTEGER NOT NULL DEFAULT 0);");
    // A file of an earlier run has tokens without an end: they count as ended.
    bool hasExpiry = false;
    for (auto columns = db_.Prepare("PRAGMA table_info(tokens)"); columns.Step();)
        hasExpiry = hasExpiry || columns.Text(1) == "expires_at";
    // The default of 0 lies before any current time, so Owner refuses those tokens and the next
    // IssueToken deletes them.
    if (!hasExpiry) db_.Exec("ALTER TABLE tokens ADD COLUMN expires_at INTEGER NOT NULL DEFAULT 0");
}

std::optional<Json> Store::Register(const std::string& username, const std::string& password,
                                    const std::string& email, int roleId) {
    std::lock_guard lock(mutex_);
    auto taken = db_.Prepare("SELECT 1 FROM accounts WHERE username = ?1");
    // The lock spans this check and the insert, so two requests in this process cannot both find
    // the name free. The column's UNIQUE would make the second insert throw.
    if (taken.Bind(1, username).Step()) return std::nullopt;
    const std::string now = Now();
    Json record = {{"_id", NewId()},
                   {"created_at", now},
                   {"updated_at", now},
                   {"username", username},
                   {"email", email},
                   {"role_id", roleId},
                   {"is_validate", true},
                   {"children", Json::array()},
                   {"invitation_code", InvitationCode()}};
    // The id and the address stand both in columns and in the record; WriteAccount later finds the
    // row by the record's _id.
    db_.Prepare("INSERT INTO accounts (id, username, email, password, record) VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, record["_id"].get<std::string>())
        .Bind(2, username)
        .Bind(3, email)
        .Bind(4, Crypto::HashPassword(password))
        .Bind(5, record.dump())
        .Run();
    return record;
}

std::optional<Json> Store::Login(const std::string& username, const std::string& password) {
    std::lock_guard lock(mutex_);
    // The name signs in as the user name, else as the e-mail address of the oldest account that has it.
    auto row = db_.Prepare("SELECT password, record FROM accounts WHERE username = ?1 OR (email <> '' AND email = ?1)"
                           " ORDER BY username = ?1 DESC, rowid LIMIT 1");
    // The comparison in ORDER BY is 1 for a matching user name and 0 otherwise, so that row comes
    // first. Step has to come before Text, which needs a row. An unknown name and a wrong password
    // give the same empty answer.
    if (!row.Bind(1, username).Step() || !Crypto::VerifyPassword(password, row.Text(0))) return std::nullopt;
    Json record = Json::parse(row.Text(1));
    // The time of this sign-in is saved as well as returned.
    record["last_login"] = Now();
    WriteAccount(record);
    return record;
}

std::optional<Json> Store::Account(const std::string& id) {
    std::lock_guard lock(mutex_);
    return ReadAccount(id);
}

bool Store::Exists(const std::string& usernameOrEmail) {
    std::lock_guard lock(mutex_);
    return db_.Prepare("SELECT 1 FROM accounts WHERE username = ?1 OR (email <> '' AND email = ?1)")
        .Bind(1, usernameOrEmail)
        .Step();
}

Json Store::UpdateAccount(const std::string& id, const Json& fields, const std::optional<std::string>& password) {
    std::lock_guard lock(mutex_);
    // An unknown id starts from an empty object, so what comes back holds just the given fields
    // and the time of the update.
    Json record = ReadAccount(id).value_or(Json::object());
    Merge(record, fields);
    record["updated_at"] = Now();
    // One transaction, so that another connection never sees the new record beside the old address
    // or the new password beside tokens of the old one.
    db_.Exec("BEGIN");
    WriteAccount(record);
    // The address column is what a check and a sign-in look up.
    if (auto email = fields.find("email"); email != fields.end() && email->is_string())
        db_.Prepare("UPDATE accounts SET email = ?1 WHERE id = ?2")
            .Bind(1, email->get<std::string>())
            .Bind(2, id)
            .Run();
    if (password) {
        db_.Prepare("UPDATE accounts SET password = ?1 WHERE id = ?2")
            .Bind(1, Crypto::HashPassword(*password))
            .Bind(2, id)
            .Run();
        // Whoever signed in with the old password is signed out, and so is every child
        // profile chosen through such a sign-in.
        EndTokensOfAccount(id);
    }
    db_.Exec("COMMIT");
    return record;
}

std::vector<std::string> Store::DeleteAccount(const std::string& id) {
    std::lock_guard lock(mutex_);
    // The ids are gathered before the rows go, as the caller gets them back and they cannot be
    // read afterwards.
    std::vector<std::string> children;
    auto rows = db_.Prepare("SELECT id FROM children WHERE parent_id = ?1");
    rows.Bind(1, id);
    while (rows.Step()) children.push_back(rows.Text(0));
    db_.Exec("BEGIN");
    // The tokens and the game data are found through the children table, so both go before the
    // children's rows. In the other order they would match nothing and stay behind.
    EndTokensOfAccount(id);
    db_.Prepare("DELETE FROM game_data WHERE child_id IN (SELECT id FROM children WHERE parent_id = ?1)")
        .Bind(1, id)
        .Run();
    db_.Prepare("DELETE FROM children WHERE parent_id = ?1").Bind(1, id).Run();
    db_.Prepare("DELETE FROM accounts WHERE id = ?1").Bind(1, id).Run();
    db_.Exec("COMMIT");
    return children;
}

std::string Store::IssueToken(TokenKind kind, const std::string& owner) {
    const std::string token = Crypto::RandomHex(32);
    std::lock_guard lock(mutex_);
    const std::int64_t now = std::time(nullptr);
    // Ended tokens are removed whenever a new one is issued, which keeps the table from growing
    // without end.
    db_.Prepare("DELETE FROM tokens WHERE expires_at <= ?1").Bind(1, now).Run();
    // Only the digest is stored, so the token itself cannot be read back from the file; the return
    // value is the one time it is given out.
    db_.Prepare("INSERT INTO tokens (digest, kind, owner, expires_at) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, Crypto::Sha256Hex(token))
        .Bind(2, KindName(kind))
        .Bind(3, owner)
        .Bind(4, now + tokenLifetime_)
        .Run();
    return token;
}

std::optional<std::string> Store::Owner(TokenKind kind, const std::string& token) {
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    // The kind is part of the lookup, so a child's token does not pass as a parent's. The end
    // itself is excluded: with a lifetime of 3600, a token issued at second 1000 works up to 4599
    // and not at 4600.
    auto row = db_.Prepare("SELECT owner FROM tokens WHERE digest = ?1 AND kind = ?2 AND expires_at > ?3");
    if (!row.Bind(1, Crypto::Sha256Hex(token))
             .Bind(2, KindName(kind))
             .Bind(3, static_cast<std::int64_t>(std::time(nullptr)))
             .Step())
        return std::nullopt;
    return row.Text(0);
}

Json Store::AddChild(const std::string& parentId, Json profile) {
    std::lock_guard lock(mutex_);
    Json stored = {{"_id", NewId()}};
    Merge(stored, profile);
    // Set after the merge, so it replaces a created_at that came with the profile.
    stored["created_at"] = Now();
    // The id column is taken from the merged record, so the column and the stored profile agree.
    db_.Prepare("INSERT INTO children (id, parent_id, profile) VALUES (?1, ?2, ?3)")
        .Bind(1, stored["_id"].get<std::string>())
        .Bind(2, parentId)
        .Bind(3, stored.dump())
        .Run();
    SetChildrenOfAccount(parentId);
    return stored;
}

std::vector<Json> Store::Children(const std::string& parentId) {
    std::lock_guard lock(mutex_);
    std::vector<Json> children;
    // Newest first, the reverse of the order in the account's own list.
    auto rows = db_.Prepare("SELECT profile FROM children WHERE parent_id = ?1 ORDER BY rowid DESC");
    rows.Bind(1, parentId);
    while (rows.Step()) children.push_back(Json::parse(rows.Text(0)));
    return children;
}

std::optional<Json> Store::Child(const std::string& parentId, const std::string& childId) {
    std::lock_guard lock(mutex_);
    // Asking for the parent too makes another account's child look the same as one that does not
    // exist.
    auto row = db_.Prepare("SELECT profile FROM children WHERE id = ?1 AND parent_id = ?2");
    if (!row.Bind(1, childId).Bind(2, parentId).Step()) return std::nullopt;
    return Json::parse(row.Text(0));
}

std::optional<Json> Store::UpdateChild(const std::string& parentId, const std::string& childId, const Json& fields) {
    std::lock_guard lock(mutex_);
    auto row = db_.Prepare("SELECT profile FROM children WHERE id = ?1 AND parent_id = ?2");
    if (!row.Bind(1, childId).Bind(2, parentId).Step()) return std::nullopt;
    Json profile = Json::parse(row.Text(0));
    Merge(profile, fields);
    // The id alone is enough here, as the query above has shown under the same lock that the child
    // is this parent's.
    db_.Prepare("UPDATE children SET profile = ?1 WHERE id = ?2").Bind(1, profile.dump()).Bind(2, childId).Run();
    return profile;
}

bool Store::DeleteChild(const std::string& parentId, const std::string& childId) {
    std::lock_guard lock(mutex_);
    db_.Prepare("DELETE FROM children WHERE id = ?1 AND parent_id = ?2").Bind(1, childId).Bind(2, parentId).Run();
    // Read straight after the delete, before another statement changes the count. Zero means the
    // child is not this parent's, and returning here leaves its game data and tokens untouched.
    if (db_.Changes() == 0) return false;
    db_.Prepare("DELETE FROM game_data WHERE child_id = ?1").Bind(1, childId).Run();
    db_.Prepare("DELETE FROM tokens WHERE owner = ?1").Bind(1, childId).Run();
    SetChildrenOfAccount(parentId);
    return true;
}

std::optional<std::string> Store::GameData(const std::string& childId) {
    std::lock_guard lock(mutex_);
    auto row = db_.Prepare("SELECT data FROM game_data WHERE child_id = ?1");
    if (!row.Bind(1, childId).Step()) return std::nullopt;
    return row.Text(0);
}

void Store::SaveGameData(const std::string& childId, const std::string& data) {
    std::lock_guard lock(mutex_);
    // A child has one row at most: the first save inserts it and later ones replace its data
    // whole.
    db_.Prepare("INSERT INTO game_data (child_id, data) VALUES (?1, ?2)"
                " ON CONFLICT(child_id) DO UPDATE SET data = excluded.data")
        .Bind(1, childId)
        .Bind(2, data)
        .Run();
}

// Ends the account's own tokens and those of its children. It finds the children by their rows, so
// it has to run while these still exist.
void Store::EndTokensOfAccount(const std::string& id) {
    db_.Prepare("DELETE FROM tokens WHERE owner = ?1 OR owner IN (SELECT id FROM children WHERE parent_id = ?1)")
        .Bind(1, id)
        .Run();
}

std::optional<Json> Store::ReadAccount(const std::string& id) {
    auto row = db_.Prepare("SELECT record FROM accounts WHERE id = ?1");
    if (!row.Bind(1, id).Step()) return std::nullopt;
    return Json::parse(row.Text(0));
}

// Finds the row by the record's own _id and writes the record column only; the user name, address
// and password columns are left to the caller.
void Store::WriteAccount(const Json& record) {
    db_.Prepare("UPDATE accounts SET record = ?1 WHERE id = ?2")
        .Bind(1, record.dump())
        .Bind(2, record.value("_id", std::string()))
        .Run();
}

// The account record lists its children's ids, oldest first.
void Store::SetChildrenOfAccount(const std::string& parentId) {
    // Rebuilds the list from the table rather than editing it, so it is right after an addition
    // and a deletion alike. Without an account of that id nothing is written.
    auto record = ReadAccount(parentId);
    if (!record) return;
    Json ids = Json::array();
    auto rows = db_.Prepare("SELECT id FROM children WHERE parent_id = ?1 ORDER BY rowid");
    rows.Bind(1, parentId);
    while (rows.Step()) ids.push_back(rows.Text(0));
    (*record)["children"] = std::move(ids);
    WriteAccount(*record);
}

} // namespace standin
