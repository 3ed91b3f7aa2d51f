/*
 * Runs the panel between tapping an assignment and practising it. Setup fills the card and shows
 * the panel, SetStudent fills the picker, and the play button leads through OnClick to
 * StartPractice, which hands the card's data and the picked index to WexaHome. The picker's value
 * is an index into both options and studentsData, so the two lists must keep the same order and
 * length.
 */
#include "school/AssignmentPanel.h"
#include "school/StudyGroupPanel.h"
#include "school/StudyItem.h"
#include "school/WaitingCover.h"
#include "school/WexaCanvas.h"
#include "school/WexaDataCenter.h"
#include "school/WexaHome.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace WEXA {

namespace {} // namespace

void AssignmentPanel::Start() {
    TweenAlphaPage::Start();
    if (playBtn) playBtn->onClick().AddListener(this, [this] { OnClick(); });
    if (closeBtn)
        closeBtn->onClick().AddListener(this, [this] {
            QuorUI::PlayNamedSound("Click");
            // The assignment is dropped from the shared data centre only on this close button;
            // hiding after a started practice leaves it there.
            WexaDataCenter::Instance()->ClearAssignment();
            Hide();
        });
    if (studentName)
        studentName->onClick().AddListener(this, [this] {
            // A student's tap on the name does nothing, since only a teacher may choose who
            // practises.
            if (!IsTeacherUser() || !studentPanel) return;
            QuorUI::PlayNamedSound("Click");
            studentPanel->Show();
        });
    if (studentPanel)
        studentPanel->OnSelectedIndex.Add(this, [this](std::int32_t index) { OnSelectionStudent(index); });
    if (studyItem) {
        auto* button = studyItem->gameObject()->GetComponent<engine::Button>();
        // The card may come without a button of its own, so one is added to make it tappable.
        if (!button) button = studyItem->gameObject()->AddComponent<engine::Button>();
        button->onClick().AddListener(this, [this] { ClickShowResult(); });
    }
}

// The card gets its data before the panel is shown. StartPractice and ClickShowResult later read
// the assignment back from the card, so it is not stored a second time here.
void AssignmentPanel::Setup(const AssignmentData& data) {
    if (studyItem) studyItem->Setup(data);
    Show();
}

void AssignmentPanel::SetStudent(std::vector<StudentData> students) {
    // Without students there is nobody to pick, so the panel closes before the dialog opens and
    // the lists below are left alone.
    if (students.empty()) {
        StudentNameText("empty");
        Hide();
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate(kEmptyStudent),
                           VorlexDialog::ButtonType::SubmitOnly, {}, {});
        return;
    }
    // The argument is moved from here, so the code below must read studentsData and not students.
    studentsData = std::move(students);
    options.clear();
    for (const StudentData& student : studentsData) options.push_back(student.name);
    // Index 0 stands when nobody has practised yet or that student is not in this group. With ids
    // a, b, c and b as the last one, the loop gives 1.
    int index = 0;
    const auto& practised = WexaDataCenter::Instance()->SelectionStudent;
    if (practised)
        for (std::size_t i = 0; i < studentsData.size(); ++i)
            if (studentsData[i]._id == practised->_id) index = static_cast<int>(i);
    if (studentPanel) {
        studentPanel->CreateItem(options);
        studentPanel->SetValueWithoutNotify(index);
    }
    // The picker was set without notifying, so the name label is updated by this direct call,
    // which also works when there is no picker.
    OnSelectionStudent(index);
}

void AssignmentPanel::OnSelectionStudent(int index) {
    // An index outside the list leaves the label as it was.
    if (index >= 0 && index < static_cast<int>(options.size())) StudentNameText(options[index]);
}

void AssignmentPanel::StudentNameText(const std::string& text) {
    if (!studentName) return;
    if (auto* label = studentName->GetComponentInChildren<engine::Text>(true)) label->text(text);
}

// The cover goes up before the delayed task starts, so it already lies over the panel while
// StartPractice waits.
void AssignmentPanel::OnClick() {
    QuorUI::PlayNamedSound("Click");
    WaitingCover(true);
    if (animator) animator->Play("Invert");
    StartTask(StartPractice());
}

// Waits kStartDelayMs, 1000 ms, after the tap, which leaves the "Invert" animation time to run,
// and only then asks the home to load the practice. A missing home counts as not started. The
// panel hides in either case.
engine::Task<void> AssignmentPanel::StartPractice() {
    co_await engine::Delay(kStartDelayMs);
    QuorUI::PlayNamedSound("ClickGo");
    WexaHome* home = WexaHome::Instance();
    // Without a picker the index is 0, the first student; without a card an empty assignment is
    // passed.
    const bool started = home && home->LoadAssignment(studyItem ? studyItem->data : AssignmentData{},
                                                      studentPanel ? studentPanel->value : 0);
    // The scene that opens takes the overlay down; without a practice it goes now.
    if (!started) WaitingCover(false);
    Hide();
}

void AssignmentPanel::ClickShowResult() {
    QuorUI::PlayNamedSound("Click");
    std::string studentId;
    // A teacher sees the picked student's result, a student their own. The id stays empty when the
    // index is out of range or no user is stored.
    if (IsTeacherUser()) {
        const int index = studentPanel ? studentPanel->value : 0;
        if (index >= 0 && index < static_cast<int>(studentsData.size())) studentId = studentsData[index]._id;
    } else if (auto user = LocalDataPlayer::WexaUserData()) {
        studentId = user->id.value_or("");
    }
    // Create comes first so that Instance has an overlay to return; the check covers the case that
    // it still has none.
    WexaCanvas::Create();
    if (WexaCanvas* overlay = WexaCanvas::Instance())
        overlay->ShowSummaryFormAssignment(studyItem ? studyItem->data : AssignmentData{}, studentId);
}

// The student picker is switched off along with the panel, so a list left open does not outlast
// it.
void AssignmentPanel::Hide() {
    TweenAlphaPage::Hide();
    if (studentPanel) studentPanel->gameObject()->SetActive(false);
}

} // namespace WEXA
