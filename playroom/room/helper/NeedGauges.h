#pragma once
#include "playroom/characters/CharacterDailyLife.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
}

namespace Zerezore3V::NeedGauges {

using Handler = std::function<void(const std::vector<CharacterDailyLife::NeedType>&, const std::vector<float>&)>;

// Red below the need alert threshold, green from it on.
engine::Color AlertColour(float percent);
// A bar filled to the percent, in its alert colour.
void Fill(engine::Image* bar, float percent);

// Makes the selected character's need model report to the handler alone, owned by `owner`: the
// model listened to before (`active`) and the selected one are both emptied first, so the panel
// that listened last gets the updates. `active` becomes the selected character's model (none
// without a selected character).
// Returns the handler's id on that model.
engine::ListenerId ListenToSelected(const engine::Object* owner, engine::Ref<CharacterDailyLife>& active,
                                    Handler handler);
// Takes the handler off the selected character's model, when that is the one listened to.
void StopListening(engine::Ref<CharacterDailyLife>& active, engine::ListenerId id);

} // namespace Zerezore3V::NeedGauges
