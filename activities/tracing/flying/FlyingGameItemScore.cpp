/*
 * Draws the counter of one target and animates it on a catch. Initiate needs itemData, hexTheme
 * and the manager to be set, as it takes the picture and digits from the manager's shared tables.
 * Score pulses the three layers of the current number at once, and the pulse of the normal layer
 * alone changes the count and reports a completed target to the manager.
 */
#include "activities/tracing/flying/FlyingGameItemScore.h"
#include "activities/tracing/flying/FlyingGameManager.h"

#include "foundation/utility/QuorEasing.h"

#include "engine/core/Time.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseHalf = 0.25f;

void Draw(const engine::Ref<engine::Image>& shadow, const engine::Ref<engine::Image>& stroke,
          const engine::Ref<engine::Image>& normal, const FlyingGame::SpriteScoreSet& digits) {
    if (shadow) shadow->sprite(digits.shadow_sprite);
    if (stroke) stroke->sprite(digits.stroke_sprite);
    if (normal) normal->sprite(digits.normal_sprite);
}

} // namespace

void FlyingGameItemScore::Initiate() {
    setCurrentSprite();
    if (flyingGameManager) {
        const auto picture = flyingGameManager->imageDict.find(itemData.image_uri);
        if (scoreItemImage && picture != flyingGameManager->imageDict.end()) scoreItemImage->sprite(picture->second);
        const auto& digits = flyingGameManager->collectSpriteSet;
        if (itemData.amount >= 0 && static_cast<std::size_t>(itemData.amount) < digits.size())
            Draw(collectCountShadowImg, collectCountStrokeImg, collectCountNormalImg,
                 digits[static_cast<std::size_t>(itemData.amount)]);
    }
    if (hexTheme.empty()) return;
    // A colour that is empty or cannot be parsed leaves the outlines as the template has them.
    if (!engine::ColorUtility::TryParseHtmlString(hexTheme, themeColor)) return;
    for (const auto& stroke : {currentCountStrokeImg, backSlashStrokeImg, collectCountStrokeImg})
        if (stroke) stroke->color(themeColor);
}

void FlyingGameItemScore::setCurrentSprite() {
    if (!flyingGameManager) return;
    const auto& digits = flyingGameManager->collectSpriteSet;
    // A count without a digit set keeps the number drawn before.
    if (currentCollected >= 0 && static_cast<std::size_t>(currentCollected) < digits.size())
        Draw(currentCountShadowImg, currentCountStrokeImg, currentCountNormalImg,
             digits[static_cast<std::size_t>(currentCollected)]);
}

void FlyingGameItemScore::Score() {
    for (const auto& layer : {currentCountShadowImg, currentCountStrokeImg})
        if (layer) StartCoroutine(Pulse(layer->rectTransform(), false));
    // This pulse carries the count, so without the normal image a catch is not counted.
    if (currentCountNormalImg) StartCoroutine(Pulse(currentCountNormalImg->rectTransform(), true));
}

// The layer grows to 1.5 and back in 0.25 s each way; on the normal layer the
// count goes up at the top of the pulse, and a completed target leaves the
// spawning once the pulse is over.
engine::IEnumerator FlyingGameItemScore::Pulse(engine::RectTransform* layer, bool counts) {
    // Frames pass between the steps, so the layer is held by a Ref and tested before each one.
    engine::Ref<engine::RectTransform> rect(layer);
    for (const bool growing : {true, false}) {
        for (float elapsed = 0.0f; elapsed < kPulseHalf && rect;) {
            // Capping at the half's length makes the last step land on t = 1. An eased value of
            // 0.2 gives a scale of 1.1 while growing and 1.4 while shrinking.
            elapsed = std::min(kPulseHalf, elapsed + engine::Time::deltaTime());
            const float t = elapsed / kPulseHalf;
            const float eased = growing ? Quor::QuorEasing::Cubic::In(t) : Quor::QuorEasing::Cubic::Out(t);
            const float scale =
                growing ? 1.0f + (kPulseScale - 1.0f) * eased : kPulseScale - (kPulseScale - 1.0f) * eased;
            rect->localScale({scale, scale, 1.0f});
            co_yield nullptr;
        }
        // Pulses can overlap, so the count is tested here and not in Score: further catches at 3
        // of 3 leave it at 3.
        if (growing && counts && currentCollected < itemData.amount) {
            ++currentCollected;
            setCurrentSprite();
        }
    }
    if (counts && currentCollected >= itemData.amount && flyingGameManager)
        flyingGameManager->doPopOutCollectedItem(itemData);
}
