/*
 * Runs one whack-a-mole set inside the lesson frame: the set's media links go to ValidateData
 * first, and its callback hands the set to the manager. The manager's end action then leads back
 * here to Finish.
 */
#include "activities/cards/whackamole/WhackAMoleActivity.h"
#include "activities/cards/whackamole/WhackAMoleManager.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"

namespace WhackAMole {

void WhackAMoleActivity::Prepare() {
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return;
    engine::Debug::Log("ActivityInfo : " + game->game_type);
    engine::Debug::Log("listId : " + engine::JsonUtility::ToJson(game->sub_id_list));
}

void WhackAMoleActivity::Play(std::vector<WhackAMoleData> sets) {
    // The vector must hold at least one set. The set is copied because the callback captures it
    // and may run after the argument is gone; BindTo ties both callbacks to this component.
    const WhackAMoleData set = sets.front();
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] {
                                       WhackAMoleManager* manager = WhackAMoleManager::Instance();
                                       manager->LoadData(set);
                                       manager->EndGameAction = engine::BindTo(this, [this] {
                                           Finish();
                                           engine::Debug::Log("Event End");
                                       });
                                   }));
}

void WhackAMoleActivity::OnEnd() {
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
}

} // namespace WhackAMole
