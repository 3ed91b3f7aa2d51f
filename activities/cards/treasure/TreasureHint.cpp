/*
 * Shows a treasure's cover picture, or its first picture when it has no cover, and fades it out
 * over fadeTime before OnFaded tells the manager.
 */
#include "activities/cards/treasure/TreasureHint.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void TreasureHint::Initiate() {
    if (!image) return;
    image->sprite(data.treasureCoverSprite ? data.treasureCoverSprite : data.treasureFirstSprite);
    image->preserveAspect(true);
    transform()->localScale(engine::Vector3::one());
    transform()->localPosition(engine::Vector3::zero());
}

engine::IEnumerator TreasureHint::DoFade() {
    if (!image) co_return;
    const engine::Color from = image->color();
    for (float elapsed = 0.0f; elapsed < fadeTime;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        engine::Color faded = from;
        faded.a = from.a * (1.0f - std::min(elapsed / fadeTime, 1.0f));
        image->color(faded);
    }
    // The image goes off before the event, because the manager's recount on OnFaded counts the
    // hints whose image is enabled.
    image->enabled(false);
    OnFaded.Invoke();
}
