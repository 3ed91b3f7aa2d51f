#include "activities/cards/treasure/TreasureHunterActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/treasure/TreasureHunterManager.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "activities/frame/live/LiveGameEntry.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"

namespace {

TreasureHunterManager* ManagerOf(engine::GameObject* game) {
    return game->GetComponentInChildren<TreasureHunterManager>(true);
}

} // namespace

void TreasureHunterActivity::Init(ActivityInfo) {
    if (ActivityDataManager::Instance()->isDebugMode) return;
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    engine::Debug::Log("ActivityInfo : " + (game ? game->game_type : std::string()));
    TreasureHunterManager* manager = ManagerOf(gameObject());
    if (!manager) return;
    manager_ = manager;
    engine::Ref<TreasureHunterActivity> self(this);
    completed_ = manager->OnEventCompleted.Add([self] {
        if (self) self->OnCompleted();
    });
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    ActivityFrame::SetReading<CardLabel> reading;
    reading.read = [](const std::string& reply) -> std::optional<std::vector<CardLabel>> {
        const auto data = engine::JsonUtility::FromJson<MainCardLabel>(reply);
        if (!data) return std::nullopt;
        return data->label_sets;
    };
    ActivityFrame::LoadSets<CardLabel>(
        this, *game,
        [self](std::vector<CardLabel> sets) {
            if (!self) return;
            const CardLabel set = sets.back();
            ValidateData::Instance()->Link(set.GetURI(), [self, set] {
                if (!self) return;
                if (TreasureHunterManager* shown = ManagerOf(self->gameObject())) shown->LoadDataToObj(set);
            });
        },
        std::move(reading));
}

void TreasureHunterActivity::OnCompleted() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
        UniversalPause::Instance()->Hide();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
    engine::Debug::Log("Event End");
}

void TreasureHunterActivity::OnDestroy() {
    if (manager_) manager_->OnEventCompleted.Remove(completed_);
}

void TreasureHunterLiveActivity::Init(LiveGameData data) {
    gameData = std::move(data);
    TreasureHunterManager* manager = ManagerOf(gameObject());
    const auto set = engine::JsonUtility::FromJson<CardLabel>(gameData.game_data);
    if (!manager || !set) {
        engine::Debug::LogError("[TreasureHunterLiveActivity] the class game is not a content set");
        return;
    }
    manager->LoadDataToObj(*set);
    engine::Ref<TreasureHunterLiveActivity> self(this);
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    if (entry && entry->timeAtkManager) {
        TimeAtkManager& timer = *entry->timeAtkManager;
        timer.StartTime(gameData.game_duration);
        timer.OnOverTimeAtk.RemoveAll();
        overTime_ = timer.OnOverTimeAtk.Add([self] {
            if (self) self->EndEvent();
        });
    }
    manager->OnEventCompleted.RemoveAll();
    manager->OnEventCompleted.Add([self] {
        if (!self) return;
        LiveClass::LiveGameEntry* host = LiveClass::LiveGameEntry::Instance();
        if (host && host->timeAtkManager) host->timeAtkManager->StopTimeAtk();
        self->EndEvent();
    });
}

void TreasureHunterLiveActivity::EndEvent() {
    if (LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance()) entry->ShowResult();
}

void TreasureHunterLiveActivity::OnDestroy() {
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    if (entry && entry->timeAtkManager) entry->timeAtkManager->OnOverTimeAtk.Remove(overTime_);
}
