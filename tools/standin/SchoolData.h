#pragma once
#include "tools/standin/Store.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace standin {

// The school server's data: its accounts, study groups, assignments and word groups from the
// content's school document, and what the users did, kept in its folder of the data folder.
//
// The accounts' passwords are made at random when the folder first meets an account and kept
// hashed in "state.json"; the new passwords themselves are written once to "passwords.json"
// ({e-mail: password}, readable by its owner only), where a local run and demo-account find them.
// Assignment records, the study groups students joined, the main accounts made for school users
// and the count of uploads are kept in "state.json" too; each user's events are the lines of
// "events/<user id>.jsonl", and uploaded recordings "uploads/<record id>/<n>.wav", named here.
// The content's "codes_joined" and "records" are the state of a first start.
// Safe to call from the server's worker threads.
class SchoolData {
public:
    SchoolData(Json content, std::filesystem::path folder);

    // The account (without its password) when the e-mail address and password match one.
    std::optional<Json> Login(const std::string& email, const std::string& password);
    std::optional<Json> Account(const std::string& id);

    // The groups the teacher owns, the groups the student belongs to.
    Json GroupsOfTeacher(const std::string& teacherId);
    Json GroupsOfStudent(const std::string& studentId);
    // The students of a group (StudentData), nothing for an unknown group.
    std::optional<Json> Students(const std::string& groupId);
    // Adds the student to the group; false for an unknown group.
    bool Join(const std::string& groupId, const std::string& studentId);

    // A teacher's own assignments; a student's, of the student's groups and those joined by code.
    Json Assignments(const std::string& userId);
    Json AssignmentsOfGroup(const std::string& groupId);
    // The assignment of that share code, which the student then has; nothing for an unknown code.
    std::optional<Json> JoinByCode(const std::string& code, const std::string& studentId);
    // The word group of that id, nothing for an unknown one.
    std::optional<Json> WordGroup(const std::string& id);

    // Stores the record with a new "_id"; the stored record.
    Json AddRecord(Json record);
    // Whether a record of that id was stored.
    bool HasRecord(const std::string& id);
    // The student's records of the assignment, oldest first.
    Json Records(const std::string& studentId, const std::string& assignmentId);
    // The class report of an assignment: each student's best score, ranked best first (ties by
    // name), their mean as the average and their sum as the total, and the words practised.
    Json Report(const std::string& assignmentId);

    // A new file for a recording of the record, its folder made.
    std::filesystem::path NewUpload(const std::string& recordId);
    // Appends the event to the user's log.
    void AddEvent(const std::string& userId, const Json& event);

    // The main account made for the school user, if any; remembers one.
    std::optional<std::string> MainAccount(const std::string& userId);
    void MainAccount(const std::string& userId, const std::string& accountId);

private:
    std::optional<Json> AccountLocked(const std::string& id) const;
    bool InGroup(const Json& group, const std::string& studentId) const;
    void Save() const;

    const Json content_;
    const std::filesystem::path folder_;
    std::mutex mutex_;
    Json state_;
};

} // namespace standin
