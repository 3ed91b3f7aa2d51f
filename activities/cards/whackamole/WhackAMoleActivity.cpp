#include "activities/cards/whackamole/WhackAMoleActivity.h"
#include "activities/frame/ActivityFrame.h"
#include "activities/cards/whackamole/WhackAMoleManager.h"

#include "learning/ActivityManager.h"
#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/Object.h"

namespace WhackAMole {

void WhackAMoleActivity::Init(ActivityInfo) {
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    engine::Debug::Log("ActivityInfo : " + game->game_type);
    engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(game->sub_id_list));
    ActivityFrame::LoadSets<WhackAMoleData>(
        this, *game, engine::BindTo(this, [this](std::vector<WhackAMoleData> sets) {
            const WhackAMoleData set = sets.front();
            ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] {
                                               WhackAMoleManager* manager = WhackAMoleManager::Instance();
                                               manager->LoadData(set);
                                               manager->EndGameAction = engine::BindTo(this, [this] { EndGame(); });
                                           }));
        }));
}

void WhackAMoleActivity::EndGame() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
        if (auto* pause = UniversalPause::Instance()) pause->Hide();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
    engine::Debug::Log("Event End");
}

} // namespace WhackAMole
