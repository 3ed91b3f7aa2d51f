#pragma once
#include "school/StudyGroup.h"
#include "seams/school/StudentAssignment.h"

#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"

#include "engine/core/Task.h"

#include <optional>
#include <vector>

namespace WEXA {

// What a school practice needs across scenes: the assignment being practised and the student
// who practises it, and the cached study groups. Kept across scene changes; the sign-out
// destroys it with the other account-bound services.
class WexaDataCenter : public Singleton<WexaDataCenter>, public IAccount {
public:
    // The title of the first study group of a student's list, which stands for all of the
    // student's assignments.
    static constexpr const char* kAllAssignments = "所有作业";

    std::optional<StudentData> SelectionStudent;
    std::optional<AssignmentData> selectedAssignment;
    // Null until first loaded.
    std::optional<std::vector<StudyGroup>> studyGroups;

    const std::optional<AssignmentData>& SelectionAssignmentData() const { return selectedAssignment; }
    // School mode with an assignment and a student selected; play mode never is.
    static bool AssignmentMode();
    // A new record of the selected student's work on the selected assignment, without words;
    // none unless both are selected.
    std::optional<StudentAssignment> RequestStudentAssignment() const;
    void SelectionAssignment(const AssignmentData& data) { selectedAssignment = data; }
    void ClearAssignment() { selectedAssignment.reset(); }
    // The cached groups unless forced; a student's list starts with the all-assignments entry.
    // A failed request keeps the earlier list, or gives an empty one that is not cached.
    engine::Task<std::vector<StudyGroup>> GetStudyGroupsAsync(bool force);
    // Every assignment of the user; fails when the answer cannot be read.
    engine::Task<std::vector<AssignmentData>> GetAssignmentAll();
    // Forgets the student, the assignment and the groups.
    void Reset();

    void ForceDestroy() override;

protected:
    void Awake() override;
};

// The selected student's record for a student user: the stored school user without avatar.
StudentData StudentFromSchoolUser();
// Whether the stored school user is a teacher.
bool IsTeacherUser();

} // namespace WEXA
