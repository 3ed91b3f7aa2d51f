/*
 * Shared gauge drawing and need-model listening for the panels that show the selected character's
 * needs. The caller keeps the model and the listener id between ListenToSelected and
 * StopListening, since an id has meaning only on the model that issued it.
 */
#include "playroom/room/helper/NeedGauges.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"

#include "engine/ui/Image.h"

#include <utility>

namespace Zerezore3V::NeedGauges {

engine::Color AlertColour(float percent) {
    return percent < CharacterDailyLife::StartPercentAlert ? engine::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                                           : engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
}

void Fill(engine::Image* bar, float percent) {
    if (!bar) return;
    // Percentages run to 100 while the fill runs from 0 to 1, so 45 becomes 0.45.
    bar->fillAmount(percent / 100.0f);
    bar->color(AlertColour(percent));
}

engine::ListenerId ListenToSelected(const engine::Object* owner, engine::Ref<CharacterDailyLife>& active,
                                    Handler handler) {
    if (active) active->OnNeedProgress.RemoveAll();
    CharacterBehaviour* selected = GameController::LiveSelected();
    active = selected ? selected->dailyLife : engine::Ref<CharacterDailyLife>();
    // With no selected character, or one without a need model, nothing is registered and the id is
    // 0.
    if (!active) return 0;
    active->OnNeedProgress.RemoveAll();
    return active->OnNeedProgress.Add(owner, std::move(handler));
}

// `active` stays set afterwards, so the next ListenToSelected can still empty that model.
void StopListening(engine::Ref<CharacterDailyLife>& active, engine::ListenerId id) {
    CharacterBehaviour* selected = GameController::LiveSelected();
    if (active && selected && selected->dailyLife.get() == active.get()) active->OnNeedProgress.Remove(id);
}

} // namespace Zerezore3V::NeedGauges
