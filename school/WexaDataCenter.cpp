/*
 * Turns the network manager's JSON answers into study groups and assignments, and answers
 * questions about the selected student and assignment. Of the two loads only the groups are
 * cached; the assignments are requested anew on each call. They also fail differently: unreadable
 * groups are logged and the earlier list is returned, while unreadable assignments throw into the
 * awaiting caller. The free functions read only the stored school user, so they need no live data
 * center.
 */
#include "school/WexaDataCenter.h"
#include "school/WexaNetworkManager.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"

#include <stdexcept>

namespace WEXA {

bool IsTeacherUser() {
    auto user = LocalDataPlayer::WexaUserData();
    return user && user->IsTeacher();
}

StudentData StudentFromSchoolUser() {
    StudentData student;
    if (auto user = LocalDataPlayer::WexaUserData()) {
        student._id = user->id.value_or("");
        student.email = user->email.value_or("");
        student.name = user->name.value_or("");
        student.role = user->role.value_or("");
        student.school = user->school.value_or("");
    }
    return student;
}

// Made on demand, possibly in the frame that leaves the scene: it is kept from the moment it wakes.
void WexaDataCenter::Awake() {
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
}

bool WexaDataCenter::AssignmentMode() {
    // IsLive is tested before Instance(), so that merely asking does not make a data center on
    // demand.
    if (!LocalDataPlayer::ActiveWexa() || !IsLive()) return false;
    const WexaDataCenter* center = Instance();
    return center->selectedAssignment && center->SelectionStudent;
}

std::optional<StudentAssignment> WexaDataCenter::RequestStudentAssignment() const {
    if (!selectedAssignment || !SelectionStudent) return std::nullopt;
    StudentAssignment assignment;
    assignment.assignment_id = selectedAssignment->_id;
    assignment.student_id = SelectionStudent->_id;
    return assignment;
}

engine::Task<std::vector<StudyGroup>> WexaDataCenter::GetStudyGroupsAsync(bool force) {
    // A cached empty list counts as loaded too: the optional is set, so no request goes out until
    // a caller forces one.
    if (studyGroups && !force) co_return *studyGroups;
    const std::string answer = co_await WexaNetworkManager::Instance()->GetStudyGroupsAsync();
    auto groups = engine::JsonUtility::FromJson<std::vector<StudyGroup>>(answer);
    if (!groups) {
        engine::Debug::LogWarning("WexaDataCenter: the study groups cannot be read: " + groups.error());
    } else {
        if (!IsTeacherUser()) {
            // Inserted before the list is cached, so a cached answer already has it at index 0 and
            // never gains a second one. Its _id is left unset, and WexaHome takes an empty id as
            // the sign to show the whole assignment list.
            StudyGroup all;
            all.title = kAllAssignments;
            groups->insert(groups->begin(), std::move(all));
        }
        studyGroups = std::move(*groups);
    }
    co_return studyGroups.value_or(std::vector<StudyGroup>{});
}

engine::Task<std::vector<AssignmentData>> WexaDataCenter::GetAssignmentAll() {
    const std::string answer = co_await WexaNetworkManager::Instance()->GetAssignmentsAsync();
    auto list = engine::JsonUtility::FromJson<std::vector<AssignmentData>>(answer);
    if (!list) {
        engine::Debug::LogError("WexaDataCenter: the assignments cannot be read: " + list.error());
        throw std::runtime_error(list.error());
    }
    co_return std::move(*list);
}

void WexaDataCenter::Reset() {
    SelectionStudent.reset();
    selectedAssignment.reset();
    studyGroups.reset();
}

void WexaDataCenter::ForceDestroy() { engine::Object::Destroy(gameObject()); }

} // namespace WEXA
