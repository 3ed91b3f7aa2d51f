/*
 * Loads the effect template and makes one unrotated copy at the given position; when the template
 * cannot be loaded, nothing is made and nothing is reported.
 */
#include "liveclass/handlers/LiveLikeEffect.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Quaternion.h"

namespace LiveClass {

void SpawnLikeEffect(const engine::Vector3& position) {
    if (const auto effect = engine::Resources::Load<engine::ObjectTemplate>("Effect2D/LorraLike"))
        engine::Object::Instantiate(effect, position, engine::Quaternion::identity());
}

} // namespace LiveClass
