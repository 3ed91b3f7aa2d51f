/*
 * Switches badge objects on and off and chooses, when the room starts, whether a badge lights or
 * the login calendar opens. The quest badge reads the saved records once and then follows the
 * tracker's progress, so quests done before and during the run both light it.
 */
#include "playroom/room/quests/AlertDailyLogin.h"

#include "engine/core/PerEngine.h"

namespace Zerezore3V::UIDaily {

void QuestBadge::StartAlert() {
    for (const auto& object : activeObject)
        if (object) object->SetActive(true);
}

void QuestBadge::StopAlert() {
    for (const auto& object : activeObject)
        if (object) object->SetActive(false);
}

void QuestBadge::OnQuestProgression(const std::string& /*id*/, std::int32_t /*count*/, bool isComplete) {
    // The call is virtual, so an AlertQuest passes through its chat check here too.
    if (isComplete) StartAlert();
}

void AlertDailyLogin::Start() {
    if (!dailyLogin) return;
    dailyLogin->Init();
    if (UIDailyLogin::CheckHaveRewardNotReceived() && !FirstTime) {
        FirstTime = true;
        dailyLogin->Show();
    }
}

void AlertQuest::Start() {
    QuestDataManager& tracker = Tracker();
    tracker.OnQuestProgression.Add(this, [this](const std::string& id, std::int32_t count, bool isComplete) {
        OnQuestProgression(id, count, isComplete);
    });
    // Cleared first, so that the records alone decide the badge.
    StopAlert();
    for (const QuestSaveData& record : tracker.GetSavePeriodQuest(1, true))
        if (!record.claimed) StartAlert();
}

void AlertQuest::StartAlert() {
    if (AiChatEnabled()) QuestBadge::StartAlert();
}

} // namespace Zerezore3V::UIDaily

// A new engine starts a new run, whose calendar may open by itself again.
[[maybe_unused]] const engine::PerEngineStatics alertDailyLoginStatics(Zerezore3V::UIDaily::AlertDailyLogin::FirstTime);
