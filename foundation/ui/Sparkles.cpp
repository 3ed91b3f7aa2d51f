/*
 * Equips an object with a particle system that draws the star sprite and returns it, so that the
 * caller decides when it plays.
 */
#include "foundation/ui/Sparkles.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/ParticleSystem.h"

namespace Sparkles {

engine::ParticleSystem* Add(engine::GameObject& holder, bool loop) {
    auto* effect = holder.AddComponent<engine::ParticleSystem>();
    effect->main().playOnAwake = false;
    effect->main().loop = loop;
    auto& sheet = effect->textureSheetAnimation();
    // The sprite list belongs to the sheet module, which has to be enabled for the star to be
    // drawn.
    sheet.enabled = true;
    sheet.AddSprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star"));
    return effect;
}

} // namespace Sparkles
