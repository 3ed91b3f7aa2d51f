/*
 * Connects the hunt to its two hosts. In a lesson, Prepare listens for the end of the game,
 * ReadSets takes the sets from the reply and Play loads the last one into the manager. In a live
 * class, Init loads one set, starts the countdown and shows the result at the last find or when
 * the time runs out.
 */
#include "activities/cards/treasure/TreasureHunterActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/treasure/TreasureHunterManager.h"

#include "learning/ActivityDataManager.h"

#include "activities/frame/live/LiveGameEntry.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace {

// Inactive objects are searched too, so the manager is found even while its board is switched off.
TreasureHunterManager* ManagerOf(engine::GameObject* game) {
    return game->GetComponentInChildren<TreasureHunterManager>(true);
}

} // namespace

bool TreasureHunterActivity::Opens() const { return !ActivityDataManager::Instance()->isDebugMode; }

// The game's ending is added before the game is looked for, whether or not it plays.
void TreasureHunterActivity::Prepare() {
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    engine::Debug::Log("ActivityInfo : " + (game ? game->game_type : std::string()));
    if (TreasureHunterManager* manager = ManagerOf(gameObject()))
        manager->OnEventCompleted.Add(this, [this] {
            Finish();
            engine::Debug::Log("Event End");
        });
}

std::optional<std::vector<CardLabel>> TreasureHunterActivity::ReadSets(const std::string& reply) const {
    const auto data = engine::JsonUtility::FromJson<MainCardLabel>(reply);
    if (!data) return std::nullopt;
    return data->label_sets;
}

void TreasureHunterActivity::Play(std::vector<CardLabel> sets) {
    // The list must hold at least one set. The callback keeps its own copy, since the list is gone
    // once Play returns.
    const CardLabel set = sets.back();
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] {
                                       if (TreasureHunterManager* manager = ManagerOf(gameObject()))
                                           manager->LoadDataToObj(set);
                                   }));
}

void TreasureHunterActivity::OnEnd() { UniversalPause::Instance()->Hide(); }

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
        // Earlier handlers go first, so that a second Init does not make the timeout end the game
        // twice.
        timer.OnOverTimeAtk.RemoveAll();
        timer.OnOverTimeAtk.Add(this, [this] { EndEvent(); });
    }
    // This also drops a handler the lesson activity on the same root may have added, so the last
    // find ends a class game through EndEvent and not through Finish.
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
