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
#include "engine/core/OwnerBound.h"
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
    manager->OnEventCompleted.Add(this, [this] { OnCompleted(); });
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    ActivityFrame::SetReading<CardLabel> reading;
    reading.read = [](const std::string& reply) -> std::optional<std::vector<CardLabel>> {
        const auto data = engine::JsonUtility::FromJson<MainCardLabel>(reply);
        if (!data) return std::nullopt;
        return data->label_sets;
    };
    ActivityFrame::LoadSets<CardLabel>(this, *game,
                                       engine::BindTo(this,
                                                      [this](std::vector<CardLabel> sets) {
                                                          const CardLabel set = sets.back();
                                                          ValidateData::Instance()->Link(
                                                              set.GetURI(), engine::BindTo(this, [this, set] {
                                                                  if (TreasureHunterManager* shown =
                                                                          ManagerOf(gameObject()))
                                                                      shown->LoadDataToObj(set);
                                                              }));
                                                      }),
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

void TreasureHunterLiveActivity::Init(LiveGameData data) {
    gameData = std::move(data);
    TreasureHunterManager* manager = ManagerOf(gameObject());
    const auto set = engine::JsonUtility::FromJson<CardLabel>(gameData.game_data);
    if (!manager || !set) {
        engine::Debug::LogError("[TreasureHunterLiveActivity] the class game is not a content set");
        return;
    }
    manager->LoadDataToObj(*set);
    LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance();
    if (entry && entry->timeAtkManager) {
        TimeAtkManager& timer = *entry->timeAtkManager;
        timer.StartTime(gameData.game_duration);
        timer.OnOverTimeAtk.RemoveAll();
        timer.OnOverTimeAtk.Add(this, [this] { EndEvent(); });
    }
    manager->OnEventCompleted.RemoveAll();
    manager->OnEventCompleted.Add(this, [this] {
        LiveClass::LiveGameEntry* host = LiveClass::LiveGameEntry::Instance();
        if (host && host->timeAtkManager) host->timeAtkManager->StopTimeAtk();
        EndEvent();
    });
}

void TreasureHunterLiveActivity::EndEvent() {
    if (LiveClass::LiveGameEntry* entry = LiveClass::LiveGameEntry::Instance()) entry->ShowResult();
}
