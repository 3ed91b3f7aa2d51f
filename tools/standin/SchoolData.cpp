/*
 * Answers questions about the school by joining two documents: the content, which is never
 * changed, and the state, which holds what users did. Public methods that touch the state take the
 * mutex, then use private helpers that expect it to be held. A method that changes the state calls
 * Save before it returns, which rewrites the whole of "state.json". Events and recordings are
 * files of their own beside it.
 */
#include "tools/standin/SchoolData.h"

#include "tools/standin/ContentFiles.h"
#include "tools/standin/Crypto.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace standin {
namespace {

// Writes the text, readable by its owner only.
void WritePrivate(const std::filesystem::path& file, const std::string& text) {
    // The stream asks for mode 0666, and the mask 077 leaves 0600 for a file it creates. The
    // stream is a temporary, closed at the end of its statement, so the file is made and written
    // before the old mask returns.
    const mode_t previous = umask(077);
    std::ofstream(file, std::ios::trunc) << text;
    umask(previous);
}

// A missing file, text that doesn't parse and JSON that isn't an object all give an empty object,
// so callers can look up keys without checking.
Json ReadJson(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    Json read = text ? Json::parse(*text, nullptr, false) : Json();
    return read.is_object() ? read : Json::object();
}

// The account as the school server answers it: every key but its password's.
Json Public(Json account) {
    // The parameter is a copy, so the erase leaves the caller's document as it was.
    account.erase("password");
    return account;
}

} // namespace

// Loads the saved state, fills in the keys it lacks and makes passwords for accounts that have
// none. The const methods index the state without a check, so the keys seeded here must be there
// before any of them runs.
SchoolData::SchoolData(Json content, std::filesystem::path folder)
    : content_(std::move(content)), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    state_ = ReadJson(folder_ / "state.json");
    for (const char* key : {"passwords", "joined", "main_accounts"})
        if (!state_.contains(key)) state_[key] = Json::object();
    // A first start takes the content's joined codes and earlier records as its own.
    if (!state_.contains("codes_joined")) state_["codes_joined"] = content_.value("codes_joined", Json::object());
    if (!state_.contains("records")) state_["records"] = content_.value("records", Json::array());
    if (!state_.contains("uploads")) state_["uploads"] = 0;
    // Starts from the earlier file, so passwords made on previous starts stay listed when new ones
    // are added.
    Json made = ReadJson(folder_ / "passwords.json");
    bool added = false;
    for (const Json& account : content_.value("accounts", Json::array())) {
        const std::string id = account.value("id", "");
        // An account that already has a hash keeps its password across restarts; one without an id
        // can't be keyed and gets none.
        if (id.empty() || state_["passwords"].contains(id)) continue;
        const std::string password = Crypto::RandomHex(12);
        state_["passwords"][id] = Crypto::HashPassword(password);
        // Keyed by e-mail address, or by id for an account that has no address.
        made[account.value("email", id)] = password;
        added = true;
    }
    if (!added) return;
    // Written before the state: if the process stops in between, the next start finds no hash and
    // makes a new password. The other way round, a hash could be kept whose password was never
    // written down.
    WritePrivate(folder_ / "passwords.json", made.dump(1));
    Save();
}

// Callers hold the mutex, except the constructor, which runs before the object can be shared.
void SchoolData::Save() const { WritePrivate(folder_ / "state.json", state_.dump()); }

// The caller holds the mutex. Report uses this rather than Account, which would lock the same
// non-recursive mutex a second time.
std::optional<Json> SchoolData::AccountLocked(const std::string& id) const {
    for (const Json& account : content_.value("accounts", Json::array()))
        if (account.value("id", "") == id) return Public(account);
    return std::nullopt;
}

std::optional<Json> SchoolData::Login(const std::string& email, const std::string& password) {
    std::lock_guard lock(mutex_);
    for (const Json& account : content_.value("accounts", Json::array())) {
        // The first account with the address decides: a wrong password there ends the search.
        if (account.value("email", "") != email) continue;
        const std::string id = account.value("id", "");
        if (!Crypto::VerifyPassword(password, state_["passwords"].value(id, ""))) return std::nullopt;
        return Public(account);
    }
    return std::nullopt;
}

std::optional<Json> SchoolData::Account(const std::string& id) {
    std::lock_guard lock(mutex_);
    return AccountLocked(id);
}

// A student belongs to a group through the content's own list or through a later Join, which is
// kept in the state. The caller holds the mutex.
bool SchoolData::InGroup(const Json& group, const std::string& studentId) const {
    const std::string id = group.value("_id", "");
    for (const Json& list : {group.value("students", Json::array()), state_["joined"].value(id, Json::array())})
        if (std::find(list.begin(), list.end(), studentId) != list.end()) return true;
    return false;
}

Json SchoolData::GroupsOfTeacher(const std::string& teacherId) {
    std::lock_guard lock(mutex_);
    Json groups = Json::array();
    // Taken by value, so that the student list can be dropped from the answer and not from the
    // content.
    for (Json group : content_.value("study_groups", Json::array()))
        if (group.value("owner_id", "") == teacherId) {
            group.erase("students");
            groups.push_back(group);
        }
    return groups;
}

Json SchoolData::GroupsOfStudent(const std::string& studentId) {
    std::lock_guard lock(mutex_);
    Json groups = Json::array();
    for (Json group : content_.value("study_groups", Json::array()))
        if (InGroup(group, studentId)) {
            // Only after InGroup, which reads this list.
            group.erase("students");
            groups.push_back(group);
        }
    return groups;
}

std::optional<Json> SchoolData::Students(const std::string& groupId) {
    std::lock_guard lock(mutex_);
    for (const Json& group : content_.value("study_groups", Json::array())) {
        if (group.value("_id", "") != groupId) continue;
        Json students = Json::array();
        // Walks the accounts rather than the group's ids, so the answer follows the order of the
        // accounts, and an id without an account is left out.
        for (const Json& account : content_.value("accounts", Json::array())) {
            if (!InGroup(group, account.value("id", ""))) continue;
            Json student = Public(account);
            // The answer names the key "_id": an account {"id": "s1"} becomes {"_id": "s1"}.
            student["_id"] = student["id"];
            student.erase("id");
            students.push_back(student);
        }
        return students;
    }
    return std::nullopt;
}

bool SchoolData::Join(const std::string& groupId, const std::string& studentId) {
    std::lock_guard lock(mutex_);
    for (const Json& group : content_.value("study_groups", Json::array())) {
        if (group.value("_id", "") != groupId) continue;
        // Joining again, or joining a group whose content already lists the student, changes
        // nothing and still gives true.
        if (!InGroup(group, studentId)) {
            // For the group's first join the key doesn't exist yet: operator[] makes it null and
            // push_back turns null into an array.
            state_["joined"][groupId].push_back(studentId);
            Save();
        }
        return true;
    }
    return false;
}

Json SchoolData::Assignments(const std::string& userId) {
    std::lock_guard lock(mutex_);
    const Json groups = content_.value("study_groups", Json::array());
    const Json joined = state_["codes_joined"].value(userId, Json::array());
    Json assignments = Json::array();
    for (const Json& assignment : content_.value("assignments", Json::array())) {
        // Three ways lead to an assignment: owning it, having joined it by code, or being in its
        // study group. They meet in one flag, so an assignment reached in two ways is listed once.
        bool mine = assignment.value("owner_id", "") == userId ||
                    std::find(joined.begin(), joined.end(), assignment.value("_id", "")) != joined.end();
        for (const Json& group : groups)
            if (group.value("_id", "") == assignment.value("study_group_id", "") && InGroup(group, userId)) mine = true;
        if (mine) assignments.push_back(assignment);
    }
    return assignments;
}

Json SchoolData::AssignmentsOfGroup(const std::string& groupId) {
    std::lock_guard lock(mutex_);
    Json assignments = Json::array();
    for (const Json& assignment : content_.value("assignments", Json::array()))
        if (assignment.value("study_group_id", "") == groupId) assignments.push_back(assignment);
    return assignments;
}

std::optional<Json> SchoolData::JoinByCode(const std::string& code, const std::string& studentId) {
    std::lock_guard lock(mutex_);
    for (const Json& assignment : content_.value("assignments", Json::array())) {
        if (assignment.value("share_code", "") != code) continue;
        // Null for a student's first code. Searching null finds nothing, and push_back then makes
        // it an array.
        Json& joined = state_["codes_joined"][studentId];
        if (std::find(joined.begin(), joined.end(), assignment["_id"]) == joined.end()) {
            joined.push_back(assignment["_id"]);
            Save();
        }
        return assignment;
    }
    return std::nullopt;
}

// Takes no lock, as it reads only the content, which is const.
std::optional<Json> SchoolData::WordGroup(const std::string& id) {
    const Json groups = content_.value("groups", Json::object());
    if (!groups.contains(id)) return std::nullopt;
    return groups[id];
}

Json SchoolData::AddRecord(Json record) {
    std::lock_guard lock(mutex_);
    // Numbered by count: with two records stored, the next is "rec-3". Records are only ever
    // appended here, so the count keeps growing. An "_id" sent with the record is overwritten.
    record["_id"] = "rec-" + std::to_string(state_["records"].size() + 1);
    state_["records"].push_back(record);
    Save();
    return record;
}

bool SchoolData::HasRecord(const std::string& id) {
    std::lock_guard lock(mutex_);
    // Includes the records a first start took over from the content.
    const Json& records = state_["records"];
    return std::any_of(records.begin(), records.end(), [&](const Json& r) { return r.value("_id", "") == id; });
}

Json SchoolData::Records(const std::string& studentId, const std::string& assignmentId) {
    std::lock_guard lock(mutex_);
    Json records = Json::array();
    for (const Json& record : state_["records"])
        if (record.value("student_id", "") == studentId && record.value("assignment_id", "") == assignmentId)
            records.push_back(record);
    return records;
}

// Makes one pass over the records to keep each student's best score and collect the words, then
// sorts and adds up. If s1 scored 70 and 90 and s2 scored 85, the bests are 90 and 85, the total
// is 175 and the average is 87, since the division drops the fraction.
Json SchoolData::Report(const std::string& assignmentId) {
    std::lock_guard lock(mutex_);
    struct Best {
        std::string student;
        std::string name;
        int score;
    };
    std::vector<Best> best;
    Json words = Json::object();
    for (const Json& record : state_["records"]) {
        if (record.value("assignment_id", "") != assignmentId) continue;
        const std::string student = record.value("student_id", "");
        const int score = record.value("score", 0);
        auto kept = std::find_if(best.begin(), best.end(), [&](const Best& b) { return b.student == student; });
        if (kept == best.end()) {
            // A student without an account is still ranked, with an empty name.
            const auto account = AccountLocked(student);
            best.push_back({student, account ? account->value("name", "") : std::string(), score});
        } else {
            kept->score = std::max(kept->score, score);
        }
        // Words are keyed by their id, so one practised in several records appears once, with the
        // text of the last.
        for (const Json& word : record.value("phonicsRecords", Json::array()))
            if (word.is_object() && !word.value("phonics_id", "").empty())
                words[word.value("phonics_id", "")] = {{"word", word.value("text", "")}};
    }
    // Equal score and name keep the order of the students' first records, because the sort is
    // stable.
    std::stable_sort(best.begin(), best.end(), [](const Best& a, const Best& b) {
        return a.score != b.score ? a.score > b.score : a.name < b.name;
    });
    Json rank = Json::array();
    int total = 0;
    for (const Best& b : best) {
        const auto account = AccountLocked(b.student);
        rank.push_back({{"student_id", b.student},
                        {"name", b.name},
                        {"avatar", account ? account->value("avatar", "") : std::string()},
                        {"role", account ? account->value("role", "") : std::string()},
                        {"score", std::to_string(b.score)}});
        total += b.score;
    }
    // Without records there is nobody to divide by, so the average is 0.
    const int average = best.empty() ? 0 : total / static_cast<int>(best.size());
    return {{"totalScore", std::to_string(total)},
            {"averageScore", std::to_string(average)},
            {"rank", rank},
            {"report", words}};
}

std::filesystem::path SchoolData::NewUpload(const std::string& recordId) {
    std::lock_guard lock(mutex_);
    // One count serves all records: a first upload to rec-1 is "uploads/rec-1/1.wav" and the next,
    // to rec-2, is "uploads/rec-2/2.wav". It is saved before the path is handed out, so a restart
    // doesn't give the same name again.
    const int number = state_["uploads"].get<int>() + 1;
    state_["uploads"] = number;
    Save();
    const std::filesystem::path folder = folder_ / "uploads" / recordId;
    std::filesystem::create_directories(folder);
    return folder / (std::to_string(number) + ".wav");
}

void SchoolData::AddEvent(const std::string& userId, const Json& event) {
    std::lock_guard lock(mutex_);
    std::filesystem::create_directories(folder_ / "events");
    // dump escapes line breaks inside strings, so each event stays on one line. Events aren't part
    // of the state and need no Save.
    std::ofstream(folder_ / "events" / (userId + ".jsonl"), std::ios::app) << event.dump() << '\n';
}

std::optional<std::string> SchoolData::MainAccount(const std::string& userId) {
    std::lock_guard lock(mutex_);
    const Json& accounts = state_["main_accounts"];
    if (!accounts.contains(userId)) return std::nullopt;
    return accounts[userId].get<std::string>();
}

void SchoolData::MainAccount(const std::string& userId, const std::string& accountId) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier link of the same user, which the account route relies on when the linked
    // account is gone.
    state_["main_accounts"][userId] = accountId;
    Save();
}

} // namespace standin
