/*
 * Scrolls course objects and scenery leftward and recycles them at the left end instead of
 * destroying them, all paced by one shared speed.
 */
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/RunnerTags.h"

#include "foundation/ui/CZParallax.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

[[maybe_unused]] const engine::PerEngineStatics moveleftStatics(Moveleft::GlobalSpeed);

} // namespace

void Moveleft::SetScrollSpeeds(float speed) {
    GlobalSpeed = speed;
    CZParallax::GlobalSpeed = speed;
}

void Moveleft::Update() {
    // At ParallaxSpeed 30, shared speed 1 and a 0.02 s frame, the step is 30 / 10 * 0.02 = 0.06
    // units.
    _movement = engine::Vector3{-1.0f, 0.0f, 0.0f} * (ParallaxSpeed / 10.0f * engine::Time::deltaTime() * GlobalSpeed);
    engine::Transform* own = transform();
    own->Translate(_movement);
    const engine::Vector3 at = own->localPosition();
    if (at.x > end) return;
    engine::GameObject* object = gameObject();
    if (RunnerTags::HidesAtEnd(object->tag())) {
        object->SetActive(false);
    } else if (object->CompareTag(RunnerTags::kParade)) {
        for (int i = 0; i < own->childCount(); ++i) own->GetChild(i)->gameObject()->SetActive(true);
        object->SetActive(false);
        own->localPosition({});
    }
    // The y is read afresh because a parade has just been reset to 0; other objects keep their
    // height.
    own->localPosition({start.x, own->localPosition().y, 0.0f});
}
