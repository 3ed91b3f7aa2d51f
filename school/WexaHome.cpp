/*
 * Runs the school home from the server's lists to a started practice. Begin loads the groups, the
 * picker is set to the last chosen one, and GetStudentsAndAssignments fills the row for whatever
 * CurrentStudyGroup returns. That method uses the picker's value as an index into studyGroups, so
 * titles and groups must keep the same order. The two maps are caches: picking a group requests
 * only the lists whose key is missing. LoadAssignment leaves the selection in WexaDataCenter
 * before the scene changes, and ProcessFinal reads it back on return.
 */
#include "school/WexaHome.h"
#include "school/AssignmentPanel.h"
#include "school/PopupJoinAssignment.h"
#include "school/SideMenuWexa.h"
#include "school/StudyGroupPanel.h"
#include "school/WexaDataCenter.h"
#include "school/WexaHomePanel.h"
#include "school/WexaNetworkManager.h"
#include "school/WexaStorage.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiSound.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace WEXA {

namespace {

void Load(SceneName scene) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

template <typename T>
std::vector<T> ReadList(const std::string& json, const char* what) {
    // Parsing failure throws rather than giving an empty list, so a caller cannot mistake a broken
    // answer for a group without entries.
    auto list = engine::JsonUtility::FromJson<std::vector<T>>(json);
    if (!list) {
        engine::Debug::LogError(std::string("WexaHome: ") + what + " cannot be read: " + list.error());
        throw std::runtime_error(list.error());
    }
    return std::move(*list);
}

} // namespace

void WexaHome::Start() { StartTask(Begin()); }

engine::Task<void> WexaHome::Begin() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    Initialize();
    // What an earlier attempt could not send goes now.
    WexaStorage::SendUnsent();
    co_await ProcessStudyGroups(false);
    // Comes after the groups and their students are loaded, because the reopened panel lists the
    // students of the current group from the cache.
    ProcessFinal();
}

void WexaHome::Initialize() {
    // Must be set before ProcessFinal: AssignmentMode is false outside school mode, and the panel
    // of the last practice would not reopen.
    LocalDataPlayer::ActiveWexa(true);
    if (studyGroupBtn)
        studyGroupBtn->onClick().AddListener(this, [this] {
            QuorUI::PlayNamedSound("Click");
            if (studyGroupPanel) studyGroupPanel->Show();
        });
    if (backButton)
        backButton->onClick().AddListener(this, [] {
            QuorUI::PlayNamedSound("Click");
            Load(SceneName::newLearningPath);
        });
    if (studyGroupPanel)
        studyGroupPanel->OnSelectedIndex.Add(this, [this](std::int32_t index) { OnStudyGroupSelection(index); });
    if (joinAssignmentButton) {
        joinAssignmentButton->onClick().AddListener(this, [] { Home::SideMenuWexa::JoinAssignmentWithCode(); });
        joinAssignmentButton->gameObject()->SetActive(!IsTeacherUser());
    }
}

StudyGroup WexaHome::CurrentStudyGroup() const {
    const int index = studyGroupPanel ? studyGroupPanel->value : 0;
    // The picker's value can fall outside the list, for instance while no groups are loaded.
    // Callers then get a group with an empty title and id instead of an access past the end.
    if (index < 0 || index >= static_cast<int>(studyGroups.size())) return {};
    return studyGroups[index];
}

engine::Task<void> WexaHome::ProcessStudyGroups(bool force) {
    studyGroups = co_await WexaDataCenter::Instance()->GetStudyGroupsAsync(force);
    // Loaded before the row is filled, since the all-assignments entry shows this list. Once set
    // it is kept here, even when the groups are forced; AddAssignment is what renews it.
    if (!IsTeacherUser() && !allAssignment) allAssignment = co_await WexaDataCenter::Instance()->GetAssignmentAll();
    CreateStudyGroupPanel();
    co_await GetStudentsAndAssignments();
}

void WexaHome::CreateStudyGroupPanel() {
    if (!studyGroupPanel) return;
    std::vector<std::string> titles;
    for (const StudyGroup& group : studyGroups) titles.push_back(group.title);
    studyGroupPanel->CreateItem(titles);
    // Finds the stored group by id, because its position may differ in a new list. With ids "",
    // "a", "b", a stored "b" gives index 2, while an id no longer present falls back to 0.
    const std::string last = LocalDataPlayer::LastGroupId();
    int index = 0;
    for (std::size_t i = 0; i < studyGroups.size(); ++i)
        if (studyGroups[i]._id == last) {
            index = static_cast<int>(i);
            break;
        }
    // Set without the event, which would otherwise run OnStudyGroupSelection: it would play the
    // sound, store the id and start a second load.
    if (!studyGroups.empty()) studyGroupPanel->SetValueWithoutNotify(index);
}

void WexaHome::OnStudyGroupSelection(int index) {
    QuorUI::PlayNamedSound("Select");
    if (index >= 0 && index < static_cast<int>(studyGroups.size()))
        LocalDataPlayer::LastGroupId(studyGroups[index]._id);
    StartTask(GetStudentsAndAssignments());
}

void WexaHome::ShowGroupTitle() {
    if (!studyGroupBtn) return;
    if (auto* label = studyGroupBtn->GetComponentInChildren<engine::Text>(true)) label->text(CurrentStudyGroup().title);
}

engine::Task<void> WexaHome::GetStudentsAndAssignments() {
    ShowGroupTitle();
    // A teacher without groups has nothing to show.
    if (studyGroups.empty()) {
        if (homePanel) co_await homePanel->Setup({});
        co_return;
    }
    const std::string groupId = CurrentStudyGroup()._id;
    if (IsTeacherUser() && !studentsWithGroupId.contains(groupId)) co_await GetStudentsByStudyGroup(groupId);
    if (!homePanel) co_return;
    // An empty id is the all-assignments entry. The server has no such group, so the list comes
    // from allAssignment.
    if (groupId.empty()) {
        co_await homePanel->Setup(allAssignment.value_or(std::vector<AssignmentData>{}));
        co_return;
    }
    if (!assignmentsWithGroupId.contains(groupId)) co_await GetAssignmentsByGroup(groupId);
    co_await homePanel->Setup(assignmentsWithGroupId[groupId]);
}

engine::Task<void> WexaHome::GetStudentsByStudyGroup(std::string groupId) {
    const std::string json = co_await WexaNetworkManager::Instance()->GetStudentsByStudyGroupAsync(groupId);
    // The right side is evaluated first, so when ReadList throws no key is added and the next pick
    // of the group asks the server again.
    studentsWithGroupId[groupId] = ReadList<StudentData>(json, "the students");
}

engine::Task<void> WexaHome::GetAssignmentsByGroup(std::string groupId) {
    const std::string json = co_await WexaNetworkManager::Instance()->GetAssignmentsByGroupAsync(groupId);
    assignmentsWithGroupId[groupId] = ReadList<AssignmentData>(json, "the group's assignments");
}

void WexaHome::ProcessFinal() {
    if (!WexaDataCenter::AssignmentMode()) return;
    ShowAssignPanel(*WexaDataCenter::Instance()->selectedAssignment);
}

std::vector<StudentData> WexaHome::StudentsOfCurrentGroup() const {
    if (!IsTeacherUser()) return {StudentFromSchoolUser()};
    // Looked up with find, because an empty entry added by a mere lookup would pass for a fetched
    // group and block the request.
    const auto found = studentsWithGroupId.find(CurrentStudyGroup()._id);
    return found == studentsWithGroupId.end() ? std::vector<StudentData>{} : found->second;
}

void WexaHome::ShowAssignPanel(const AssignmentData& data) {
    if (!assignmentPanel) return;
    assignmentPanel->Setup(data);
    assignmentPanel->SetStudent(StudentsOfCurrentGroup());
}

bool WexaHome::LoadAssignment(const AssignmentData& data, int studentIndex) {
    // Tested before anything is changed, so a refused assignment leaves the storage and the
    // earlier selection as they were.
    if (data.phonic_group_id.empty()) {
        engine::Debug::Log("WexaHome: no phonic group: " + engine::JsonUtility::ToJson(data));
        return false;
    }
    WexaStorage::Reset();
    WexaDataCenter* center = WexaDataCenter::Instance();
    center->SelectionAssignment(data);
    // For a student the list holds just their own record, so only index 0 passes; a teacher's
    // group of three accepts 0 to 2.
    const std::vector<StudentData> students = StudentsOfCurrentGroup();
    if (studentIndex < 0 || studentIndex >= static_cast<int>(students.size())) {
        engine::Debug::LogWarning("WexaHome: no student at " + std::to_string(studentIndex));
        return false;
    }
    // The student must be set before the load, since AssignmentMode needs both selections in the
    // next scene.
    center->SelectionStudent = students[studentIndex];
    Load(SceneName::SpeechLab);
    return true;
}

void WexaHome::ShowJoinAssignmentPanel() {
    if (joinAssignmentPopup) joinAssignmentPopup->Show();
}

engine::Task<void> WexaHome::AddAssignment(AssignmentData assignment) {
    const std::string current = CurrentStudyGroup()._id;
    if (current == assignment.study_group_id) {
        // Renews only the cached list, not the row on screen; the new card is appended below.
        co_await GetAssignmentsByGroup(current);
    } else {
        // The joined group is not the one shown, so the picker goes back to the first entry. The
        // stored id is cleared as well, or CreateStudyGroupPanel below would return to the old
        // group.
        LocalDataPlayer::LastGroupId("");
        if (studyGroupPanel && !studyGroups.empty()) studyGroupPanel->SetValueWithoutNotify(0);
        co_await GetStudentsAndAssignments();
    }
    // Appended after the refill and before allAssignment is renewed: the refill above used the old
    // list, so the new assignment does not get two cards.
    if (homePanel) homePanel->AddAssignment(assignment);
    studyGroups = co_await WexaDataCenter::Instance()->GetStudyGroupsAsync(true);
    allAssignment = co_await WexaDataCenter::Instance()->GetAssignmentAll();
    CreateStudyGroupPanel();
    ShowGroupTitle();
    // Replaces a list of the joined group cached before the join, which would lack the new
    // assignment. It is not awaited, since the row does not depend on it.
    StartTask(GetAssignmentsByGroup(assignment.study_group_id));
}

} // namespace WEXA
