#include "activities/cards/dragcombo/DragComboActivity.h"
#include "activities/cards/dragcombo/DragComboManager.h"
#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityManager.h"
#include "learning/TrainerCtrl.h"
#include "learning/rewards/HomeButton.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/text/Strings.h"

namespace DragCombo {

namespace {

DragComboManager* ManagerOf(engine::GameObject* game) { return game->GetComponentInChildren<DragComboManager>(true); }

} // namespace

void DragComboActivity::Init(ActivityInfo activityInfo) {
    _activityInfo = std::move(activityInfo);
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    engine::Debug::Log("ActivityInfo : " + (game ? game->game_type : std::string()));
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    // Without a type or an id nothing would be asked for and the game would wait for ever.
    if (engine::IsNullOrWhiteSpace(game->game_type) || engine::IsNullOrWhiteSpace(game->game_id))
        return ActivityFrame::ShowFaultyContent("Empty game_type or game_id ");
    ActivityFrame::SetReading<DragComboData> reading;
    reading.checkTypeAndId = false;
    ActivityFrame::LoadSets<DragComboData>(
        this, *game,
        engine::BindTo(this,
                       [this](std::vector<DragComboData> sets) {
                           for (const DragComboData& set : sets) engine::Debug::Log("data : " + set._id);
                           const DragComboData set = sets.front();
                           ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] {
                                                              DragComboManager* manager = ManagerOf(gameObject());
                                                              if (!manager) return;
                                                              manager->Initiate(set);
                                                              manager->OnGameFinish.Add(this, [this] { OnFinish(); });
                                                          }));
                       }),
        std::move(reading));
}

void DragComboActivity::OnFinish() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
        UniversalPause::Instance()->Hide();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
    engine::Debug::Log("Event End");
}

} // namespace DragCombo
