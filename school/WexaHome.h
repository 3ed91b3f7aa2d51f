#pragma once
#include "school/StudyGroup.h"
#include "seams/school/StudentAssignment.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace WEXA {

class AssignmentPanel;
class PopupJoinAssignment;
class StudyGroupPanel;
class WexaHomePanel;

// The school edition's home ("WexaHome"): a picker of study groups and the row of the chosen
// group's assignment cards. A teacher sees the groups they teach with their students and every
// assignment; a student sees first the entry of all their assignments and can join one by its
// share code. A card opens the assignment panel, from which the practice starts; coming back
// from it reopens that panel.
class WexaHome : public Singleton<WexaHome> {
public:
    // Builds the scene (landscape-left): the picker, the row, the panels, the side-menu button
    // and the school edition's overlay unless it is there.
    static void BuildScene(engine::Scene scene);

    // Set in the scene.
    engine::Ref<WexaHomePanel> homePanel;
    engine::Ref<AssignmentPanel> assignmentPanel;
    engine::Ref<PopupJoinAssignment> joinAssignmentPopup;
    engine::Ref<StudyGroupPanel> studyGroupPanel;
    engine::Ref<engine::Button> studyGroupBtn; // its child text shows the current group's title
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> joinAssignmentButton;

    std::vector<StudyGroup> studyGroups;
    // A student's assignments; stays unset for a teacher.
    std::optional<std::vector<AssignmentData>> allAssignment;
    // Each group's lists, fetched once per visit; students for a teacher only.
    engine::OrderedMap<std::string, std::vector<StudentData>> studentsWithGroupId;
    engine::OrderedMap<std::string, std::vector<AssignmentData>> assignmentsWithGroupId;

    // The picker's selected group; an empty one while there is none.
    StudyGroup CurrentStudyGroup() const;

    void Initialize();
    engine::Task<void> ProcessStudyGroups(bool force);
    void CreateStudyGroupPanel();
    void OnStudyGroupSelection(int index);
    engine::Task<void> GetStudentsAndAssignments();
    engine::Task<void> GetStudentsByStudyGroup(std::string groupId);
    engine::Task<void> GetAssignmentsByGroup(std::string groupId);
    // Reopens the panel of the assignment still selected (after a practice).
    void ProcessFinal();
    void ShowAssignPanel(const AssignmentData& data);
    // Starts the practice of the assignment for the student at that index (a teacher's) or the
    // signed-in student; one without a word group is only logged. Whether the practice started.
    bool LoadAssignment(const AssignmentData& data, int studentIndex);
    void ShowJoinAssignmentPanel();
    // Shows an assignment just joined by code.
    engine::Task<void> AddAssignment(AssignmentData assignment);

protected:
    void Start() override;

private:
    engine::Task<void> Begin();
    void ShowGroupTitle();
    std::vector<StudentData> StudentsOfCurrentGroup() const;
};

} // namespace WEXA
