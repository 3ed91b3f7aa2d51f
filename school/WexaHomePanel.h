#pragma once
#include "seams/school/StudentAssignment.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <vector>

namespace engine {
class ScrollRect;
class Transform;
} // namespace engine

namespace WEXA {

class StudyItem;

// The school home's horizontal row of assignment cards, filled one card at a time.
class WexaHomePanel : public engine::MonoBehaviour {
public:
    static constexpr int kCardPauseMs = 200;
    static constexpr int kScrollDelayMs = 10;
    static constexpr float kScrollTime = 0.2f;

    // Set in the scene: the card (a StudyItem) and where cards go, and the row's scroll view.
    engine::ObjectTemplate tempItem;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::ScrollRect> scrollRect;

    std::vector<engine::Ref<StudyItem>> activeList;

    // Replaces the cards: one per assignment (a student's archived ones left out), 200 ms apart,
    // under the loading overlay. A later Setup stops the filling of an earlier one.
    engine::Task<void> Setup(std::vector<AssignmentData> assignments);
    // Appends a card and scrolls the row to its end.
    void AddAssignment(const AssignmentData& data);

private:
    engine::Task<void> Fill(std::vector<AssignmentData> assignments, int generation);
    engine::Task<void> ScrollToEnd();

    int generation_ = 0;
};

} // namespace WEXA
