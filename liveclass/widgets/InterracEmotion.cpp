/*
 * Start hooks the buttons of enoList to React, which turns the clicked button's place among its
 * siblings into the number sent and the effect shown.
 */
#include "liveclass/widgets/InterracEmotion.h"

#include "liveclass/net/LiveNetworking.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace LiveClass {

void InterracEmotion::Start() {
    for (const auto& button : enoList) {
        if (!button) continue;
        // The listener keeps its own reference and tests it on each click, as the button may be
        // gone by then.
        engine::Ref<engine::Button> kept = button;
        button->onClick().AddListener(engine::BindTo(this, [this, kept] {
            if (kept) React(kept.get());
        }));
    }
}

void InterracEmotion::React(engine::Button* button) {
    // Counts places under the parent, not in enoList: the second child has n = 1, sends 2 and
    // shows effectList[1].
    const std::int32_t n = button->transform()->GetSiblingIndex();
    LiveNetworking::Instance()->SentInteractiveById(n + 1);
    if (SoundManager* sounds = SoundManager::Instance(); sounds && soundClick) sounds->PlaySound(soundClick, 1.0f);
    if (n >= 0 && static_cast<std::size_t>(n) < effectList.size() && effectList[static_cast<std::size_t>(n)])
        engine::Object::Instantiate(effectList[static_cast<std::size_t>(n)], button->transform());
}

} // namespace LiveClass
