#pragma once
#include "school/SummaryPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace WEXA {

class RankItem;
class StudyItem;

// The summary of an assignment opened from the school home: the student's last attempt against
// the class report and, for a teacher, a second tab with the class ranking and the student's own
// line below it.
class SummaryForAssignmentPanel : public SummaryPanel {
public:
    enum class Table { word = 0, rank = 1 };
    static constexpr float kChosenTabX = 70.0f;
    static constexpr float kOtherTabX = 90.0f;
    static constexpr const char* kChosenTabColour = "#E3E5F5";
    // The room the own line takes below the ranking.
    static constexpr float kOwnLineRoom = 110.0f;

    // Set in the scene.
    engine::Ref<StudyItem> studyItem;
    engine::ObjectTemplate rankPf; // a RankItem
    engine::Ref<engine::Transform> rankList;
    engine::Ref<RankItem> rankMe;
    engine::Ref<engine::RectTransform> scrollRankObj;
    engine::Ref<engine::GameObject> meRankObj;
    engine::Ref<engine::CanvasGroup> wordTable;
    engine::Ref<engine::CanvasGroup> rankTable;
    engine::Ref<engine::Button> wordBtn;
    engine::Ref<engine::Button> rankBtn;
    engine::Ref<engine::Button> acceptBtn;

    using SummaryPanel::Setup;
    void Setup(const StudentAssignment& assignment, const std::string& student_id, const ScoreData& scoreData,
               bool enableRank);
    void SetupStudyItem(const AssignmentData& data);
    void ShowPanel(Table tab);
    void ProcessRank(const std::string& student_id, const ScoreData& scoreData);

protected:
    void Start() override;
};

} // namespace WEXA
