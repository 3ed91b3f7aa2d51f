/*
 * Adds two tabs and a class ranking to the score summary. Setup lets the base class clear the old
 * display and fill the words, returns to the word tab, and fills the ranking when it is enabled.
 * Both tables stay active objects; switching tabs changes their visibility and input through their
 * canvas groups. The ranking lines go into the active list shared with the base class, which
 * destroys them at its next Setup.
 */
#include "school/SummaryForAssignmentPanel.h"

#include "school/RankItem.h"
#include "school/StudyItem.h"

#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/RectTransformExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace WEXA {

namespace {

void Tab(engine::CanvasGroup* group, engine::Button* button, bool chosen) {
    if (group) {
        // Alpha alone would leave the hidden table in the way of taps, so input is switched along
        // with it.
        group->alpha(chosen ? 1.0f : 0.0f);
        group->interactable(chosen);
        group->blocksRaycasts(chosen);
    }
    if (!button) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(button->transform())) {
        // Only x moves, so each tab button keeps the height it was placed at.
        engine::Vector2 at = rect->anchoredPosition();
        at.x = chosen ? SummaryForAssignmentPanel::kChosenTabX : SummaryForAssignmentPanel::kOtherTabX;
        rect->anchoredPosition(at);
    }
    if (auto* image = button->GetComponent<engine::Image>())
        image->color(chosen ? ColorExtensions::HexToColor(SummaryForAssignmentPanel::kChosenTabColour)
                            : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

} // namespace

void SummaryForAssignmentPanel::Start() {
    if (wordBtn) wordBtn->onClick().AddListener(this, [this] { ShowPanel(Table::word); });
    if (rankBtn) rankBtn->onClick().AddListener(this, [this] { ShowPanel(Table::rank); });
    // Closing just hides the panel; its lines stay until the next Setup replaces them.
    if (acceptBtn) acceptBtn->onClick().AddListener(this, [this] { gameObject()->SetActive(false); });
}

void SummaryForAssignmentPanel::Setup(const StudentAssignment& assignment, const std::string& student_id,
                                      const ScoreData& scoreData, bool enableRank) {
    // Must come before ProcessRank: the base Setup destroys everything in active, which would
    // include new ranking lines.
    SummaryPanel::Setup(assignment, student_id, scoreData);
    ShowPanel(Table::word);
    if (rankBtn) rankBtn->gameObject()->SetActive(enableRank);
    if (enableRank) ProcessRank(student_id, scoreData);
}

void SummaryForAssignmentPanel::SetupStudyItem(const AssignmentData& data) {
    if (studyItem) studyItem->Setup(data);
}

void SummaryForAssignmentPanel::ShowPanel(Table tab) {
    Tab(wordTable.get(), wordBtn.get(), tab == Table::word);
    Tab(rankTable.get(), rankBtn.get(), tab == Table::rank);
}

void SummaryForAssignmentPanel::ProcessRank(const std::string& student_id, const ScoreData& scoreData) {
    int match = -1;
    if (rankPf && rankList) {
        for (std::size_t i = 0; i < scoreData.rank.size(); ++i) {
            engine::GameObject* line = engine::Object::Instantiate(rankPf, rankList.get());
            line->SetActive(true);
            if (auto* item = line->GetComponent<RankItem>()) item->Setup(static_cast<int>(i), &scoreData.rank[i]);
            engine::Debug::Log("[Ranking] " + std::to_string(i + 1) + " " + scoreData.rank[i].name + " " +
                               scoreData.rank[i].score);
            active.emplace_back(line);
        }
    }
    // This search is separate from the list above, so the student's own line works without a
    // template or list. If the student occurs twice, the later entry is taken; match stays -1 when
    // there is none.
    for (std::size_t i = 0; i < scoreData.rank.size(); ++i)
        if (scoreData.rank[i].student_id == student_id) match = static_cast<int>(i);
    if (match >= 0 && rankMe) rankMe->Setup(match, &scoreData.rank[match]);
    // Without an own line the ranking gets its full height back, which matters when the panel is
    // reused for another student.
    if (scrollRankObj) RectTransformExtensions::Bottom(scrollRankObj.get(), match >= 0 ? kOwnLineRoom : 0.0f);
    if (meRankObj) meRankObj->SetActive(match >= 0);
}

} // namespace WEXA
