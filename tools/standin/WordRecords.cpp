/*
 * Keeps practice runs and assessed words in a SQLite file, and each word's recording as a file of
 * its own in a folder. A word is stored whole as JSON text, with its owner and time in columns
 * beside it, and the recording is tied to it only by the name in that JSON. The public calls that
 * use the database take the mutex for it. Recording takes no lock, which lets Forget call it while
 * holding the mutex.
 */
#include "tools/standin/WordRecords.h"

#include "tools/standin/Crypto.h"

#include "engine/json/JsonUtility.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

// Sixteen random bytes make 32 hex digits, so with the extension a name has 36 characters.
// Recording checks names against this same length.
constexpr std::size_t kNameBytes = 16;
constexpr const char* kExtension = ".wav";

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The first field of that name, or an empty text when there is none.
std::string Field(const WordRecords::Upload& upload, const std::string& name) {
    for (const auto& [key, value] : upload.fields)
        if (key == name) return value;
    return {};
}

// The assessment as JSON when it reads within the engine reader's bounds, else its text.
Json Assessment(const std::string& text) {
    // Text that does not parse is kept as a JSON string instead of failing the upload; Report then
    // passes over it because it is no object.
    auto parsed = engine::JsonUtility::Parse(text);
    return parsed ? Json(*parsed) : Json(text);
}

// Milliseconds since the epoch as UTC "YYYY-MM-DDTHH:MM:SS.mmmZ"; empty for none.
std::string IsoTime(std::int64_t milliseconds) {
    // Zero is what Report passes for a child without words.
    if (milliseconds == 0) return {};
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char millis[8];
    // The milliseconds are padded to three digits: 1007 ms after the epoch ends in
    // "00:00:01.007Z".
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(milliseconds % 1000));
    return std::string(text) + millis;
}

// Whole-number division drops the fraction: 175 over 2 gives 87. A count of zero gives 0 instead
// of dividing by it.
std::int64_t Average(std::int64_t sum, std::int64_t count) { return count == 0 ? 0 : sum / count; }

} // namespace

WordRecords::WordRecords(const std::filesystem::path& file, std::filesystem::path recordings)
    : db_(file), recordings_(std::move(recordings)) {
    // Uses the member, since the parameter of similar name has been moved from by now.
    std::filesystem::create_directories(recordings_);
    // Existing tables and their rows are kept on a restart. The words table declares no key of its
    // own, so SQLite's rowid numbers its rows, and Words sorts by that.
    db_.Exec("PRAGMA journal_mode=WAL;"
             "CREATE TABLE IF NOT EXISTS runs (id TEXT PRIMARY KEY, owner TEXT NOT NULL, test_id TEXT NOT NULL,"
             " created INTEGER NOT NULL);"
             "CREATE TABLE IF NOT EXISTS words (owner TEXT NOT NULL, record TEXT NOT NULL, created INTEGER NOT NULL);");
}

// Each call makes a new run, even for a test the child has practised before.
Json WordRecords::Create(const std::string& owner, const std::string& testId) {
    std::lock_guard lock(mutex_);
    const std::string id = Crypto::RandomHex(12);
    const std::int64_t now = NowMilliseconds();
    db_.Prepare("INSERT INTO runs (id, owner, test_id, created) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, id)
        .Bind(2, owner)
        .Bind(3, testId)
        .Bind(4, now)
        .Run();
    return {{"_id", id}, {"test_id", testId}, {"user_id", owner}, {"created_at", now}};
}

bool WordRecords::Owns(const std::string& owner, const std::string& recordId) {
    std::lock_guard lock(mutex_);
    auto row = db_.Prepare("SELECT 1 FROM runs WHERE id = ?1 AND owner = ?2");
    return row.Bind(1, recordId).Bind(2, owner).Step();
}

// Expects a checked upload: the score must be a number, or std::stoll throws, and the caller must
// have asked Owns about the run, as nothing here compares it with the owner.
Json WordRecords::Add(const std::string& owner, const std::string& recordId, const Upload& upload) {
    const std::string name = Crypto::RandomHex(kNameBytes) + kExtension;
    // The file is written and closed before the row goes in, so no reader finds a word whose
    // recording is still being written. It is also done before the lock, so a large recording does
    // not hold up other calls.
    std::ofstream(recordings_ / name, std::ios::binary) << upload.file;
    Json fields = Json::array();
    // The list keeps the fields as they came, including repeated names, of which Field sees only
    // the first.
    for (const auto& [key, value] : upload.fields) fields.push_back({{"name", key}, {"value", value}});
    Json record = {{"record_id", recordId},
                   {"sound_id", Field(upload, "sound_id")},
                   {"text", Field(upload, "text")},
                   {"score", std::stoll(Field(upload, "score"))},
                   {"data", Assessment(Field(upload, "data"))},
                   {"standard_name", Field(upload, "standard_name")},
                   {"level_name", Field(upload, "level_name")},
                   {"category_name", Field(upload, "category_name")},
                   {"fields", fields},
                   {"file", name}};
    std::lock_guard lock(mutex_);
    db_.Prepare("INSERT INTO words (owner, record, created) VALUES (?1, ?2, ?3)")
        .Bind(1, owner)
        .Bind(2, record.dump())
        .Bind(3, NowMilliseconds())
        .Run();
    return record;
}

Json WordRecords::Report(const std::string& owner) {
    std::lock_guard lock(mutex_);
    std::int64_t count = 0, scores = 0, fluency = 0, latest = 0;
    std::vector<std::string> texts;
    auto rows = db_.Prepare("SELECT record, created FROM words WHERE owner = ?1");
    rows.Bind(1, owner);
    while (rows.Step()) {
        const Json record = Json::parse(rows.Text(0));
        ++count;
        scores += record.value("score", std::int64_t{0});
        // Reading a key from a const JSON object requires that the key exists; Add puts "data"
        // into each record.
        const Json& data = record["data"];
        // Only the first result counts, cut to a whole number: 87.6 adds 87. A word without this
        // score adds nothing but is still in the count, so 80 and a missing one average 40.
        if (data.is_object() && data.contains("results") && data["results"].is_array() && !data["results"].empty() &&
            data["results"][0].is_object())
            fluency += static_cast<std::int64_t>(data["results"][0].value("FluencyScore", 0.0));
        texts.push_back(record.value("text", std::string()));
        // The query sets no order, so the latest time is found by comparing.
        latest = std::max(latest, rows.Int(1));
    }
    // std::unique drops only neighbouring duplicates, hence the sort: "cat", "dog", "cat" count as
    // 2. Texts that differ in case count separately.
    std::sort(texts.begin(), texts.end());
    const auto words = std::unique(texts.begin(), texts.end()) - texts.begin();
    auto runs = db_.Prepare("SELECT COUNT(*) FROM runs WHERE owner = ?1");
    runs.Bind(1, owner).Step();
    return {{"pronunciation_score", Average(scores, count)},
            {"fluency_score", Average(fluency, count)},
            {"practices_count", runs.Int(0)},
            {"volcabulary_practiced", words},
            {"_id", "report-" + owner},
            {"user_id", owner},
            {"latest_update", IsoTime(latest)}};
}

// Pages count from 1, so page 3 of size 10 skips 20 rows; the caller must not pass less than 1. A
// page past the end has no words but still the full total. Both queries run under one lock, so the
// total and the page agree.
WordRecords::Page WordRecords::Words(const std::string& owner, std::int64_t page, std::int64_t size) {
    std::lock_guard lock(mutex_);
    Page found;
    auto total = db_.Prepare("SELECT COUNT(*) FROM words WHERE owner = ?1");
    total.Bind(1, owner).Step();
    found.totalCount = total.Int(0);
    // Sorting by rowid gives the order of insertion even for words stored in the same millisecond.
    auto rows = db_.Prepare("SELECT record FROM words WHERE owner = ?1 ORDER BY rowid DESC LIMIT ?2 OFFSET ?3");
    rows.Bind(1, owner).Bind(2, size).Bind(3, (page - 1) * size);
    while (rows.Step()) found.words.push_back(Json::parse(rows.Text(0)));
    return found;
}

// One transaction covers all the owners. The recordings' paths must be collected before the rows
// are deleted, because only the rows name them.
void WordRecords::Forget(const std::vector<std::string>& owners) {
    std::lock_guard lock(mutex_);
    std::vector<std::filesystem::path> recordings;
    db_.Exec("BEGIN");
    for (const std::string& owner : owners) {
        auto rows = db_.Prepare("SELECT record FROM words WHERE owner = ?1");
        rows.Bind(1, owner);
        while (rows.Step())
            if (auto file = Recording(Json::parse(rows.Text(0)).value("file", std::string())))
                recordings.push_back(*file);
        db_.Prepare("DELETE FROM words WHERE owner = ?1").Bind(1, owner).Run();
        db_.Prepare("DELETE FROM runs WHERE owner = ?1").Bind(1, owner).Run();
    }
    db_.Exec("COMMIT");
    // The rows are gone first: a recording left by a failed removal is one nothing names.
    std::error_code ignored;
    // With an error code the removal does not throw, so one file that cannot be removed does not
    // stop the rest.
    for (const auto& file : recordings) std::filesystem::remove(file, ignored);
}

std::optional<std::filesystem::path> WordRecords::Recording(const std::string& name) const {
    // Only lower-case hex digits and the extension pass, so a name from a request can hold no
    // slash and cannot lead out of the folder. The length is tested first, which makes stepping
    // back 4 from the end valid; that 4 is the length of the extension and must change with it.
    const bool ours = name.size() == kNameBytes * 2 + std::string_view(kExtension).size() &&
                      name.ends_with(kExtension) && std::all_of(name.begin(), name.end() - 4, [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                      });
    if (!ours || !std::filesystem::is_regular_file(recordings_ / name)) return std::nullopt;
    return recordings_ / name;
}

} // namespace standin
