#pragma once
#include "school/StudyGroup.h"
#include "seams/school/StudentAssignment.h"

#include "account/onboarding/TweenAlphaPage.h"

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
} // namespace engine

namespace WEXA {

class StudyItem;
namespace Home {
class SelectStudentPanel;
}

// The panel of a tapped assignment card: the card again (a tap on it opens the student's result
// summary), the student who practises (a teacher picks one of the group's students, a student
// is always themself) and the play button that starts the practice.
class AssignmentPanel : public Onboarding::TweenAlphaPage {
public:
    static constexpr int kStartDelayMs = 1000;
    static constexpr const char* kEmptyStudent = "Empty Student";

    // Set in the scene.
    engine::Ref<StudyItem> studyItem;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> studentName; // its child text shows the chosen student
    engine::Ref<Home::SelectStudentPanel> studentPanel;
    engine::Ref<engine::Animator> animator;

    std::vector<std::string> options;
    std::vector<StudentData> studentsData;

    void Setup(const AssignmentData& data);
    // The students to pick from; the one who practised last is preselected. None: the
    // "Empty Student" dialog and the panel hidden.
    void SetStudent(std::vector<StudentData> students);
    void OnSelectionStudent(int index);
    void OnClick();
    void ClickShowResult();
    void Hide() override;

protected:
    void Start() override;

private:
    engine::Task<void> StartPractice();
    void StudentNameText(const std::string& text);
};

} // namespace WEXA
