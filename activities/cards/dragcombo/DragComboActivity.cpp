/*
 * Plays one drag-combo set as a lesson activity. Play links the set through ValidateData, whose
 * callback starts the manager found below this object; the manager's finish event then ends the
 * activity.
 */
#include "activities/cards/dragcombo/DragComboActivity.h"
#include "activities/cards/dragcombo/DragComboManager.h"

#include "backend/net/ValidateData.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"

namespace DragCombo {

void DragComboActivity::Prepare() {
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    engine::Debug::Log("ActivityInfo : " + (game ? game->game_type : std::string()));
}

void DragComboActivity::Play(std::vector<DragComboData> sets) {
    for (const DragComboData& set : sets) engine::Debug::Log("data : " + set._id);
    // The list must not be empty, as front() needs an element; later sets are only logged. The
    // callback captures its own copy because the list is gone once Play returns.
    const DragComboData set = sets.front();
    ValidateData::Instance()->Link(set.GetURI(), engine::BindTo(this, [this, set] {
                                       // Passing true includes inactive children in the search.
                                       auto* manager = gameObject()->GetComponentInChildren<DragComboManager>(true);
                                       if (!manager) return;
                                       manager->Initiate(set);
                                       manager->OnGameFinish.Add(this, [this] {
                                           Finish();
                                           engine::Debug::Log("Event End");
                                       });
                                   }));
}

void DragComboActivity::OnEnd() { UniversalPause::Instance()->Hide(); }

} // namespace DragCombo
