/*
 * Fills the card row one card at a time and lets a newer fill end an older one. Setup raises
 * generation_ and passes the new value to Fill, which compares the two after each pause. Every
 * card added, by a fill or from outside, starts its own delayed scroll to the end.
 */
#include "school/WexaHomePanel.h"
#include "school/StudyItem.h"
#include "school/WaitingCover.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/ScrollRect.h"

namespace WEXA {

engine::Task<void> WexaHomePanel::Setup(std::vector<AssignmentData> assignments) {
    return StartTask(Fill(std::move(assignments), ++generation_));
}

engine::Task<void> WexaHomePanel::Fill(std::vector<AssignmentData> assignments, int generation) {
    for (const auto& card : activeList)
        if (card) engine::Object::Destroy(card->gameObject());
    activeList.clear();
    WaitingCover(true);
    auto user = LocalDataPlayer::WexaUserData();
    const bool teacher = user && user->IsTeacher();
    for (const AssignmentData& data : assignments) {
        // Skipped before the pause, so archived entries cost no time: five visible cards keep the
        // cover up for about 1000 ms.
        if (!teacher && data.archived) continue;
        AddAssignment(data);
        co_await engine::Delay(kCardPauseMs);
        // A fill started as 1 ends here once Setup has raised the number to 2. It leaves the cover
        // alone, because the newer fill lowers it when done.
        if (generation != generation_) co_return;
    }
    WaitingCover(false);
}

void WexaHomePanel::AddAssignment(const AssignmentData& data) {
    engine::GameObject* card = engine::Object::Instantiate(tempItem, itemParent.get());
    card->SetActive(true);
    auto* item = card->GetComponent<StudyItem>();
    item->Setup(data);
    activeList.emplace_back(item);
    StartTask(ScrollToEnd());
}

engine::Task<void> WexaHomePanel::ScrollToEnd() {
    co_await engine::Delay(kScrollDelayMs);
    if (!scrollRect) co_return;
    Quor::Tween::Float(engine::BindTo(this,
                                      [this](float value) {
                                          if (scrollRect) scrollRect->horizontalNormalizedPosition(value);
                                      }),
                       scrollRect->horizontalNormalizedPosition(), 1.0f, kScrollTime, 0.0f, EasingType::Linear, {});
}

} // namespace WEXA
