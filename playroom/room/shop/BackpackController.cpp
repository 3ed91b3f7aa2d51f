/*
 * Keeps one shared reference to the room's backpack and turns the open, close and drop calls into
 * animator parameters, doing nothing where the animator or effect is unset.
 */
#include "playroom/room/shop/BackpackController.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

engine::Ref<BackpackController> storedBackpack;

} // namespace

BackpackController* BackpackController::Instance() {
    if (!storedBackpack) storedBackpack = engine::Object::FindObjectOfType<BackpackController>(true);
    return storedBackpack.get();
}

void BackpackController::Awake() { storedBackpack = this; }

void BackpackController::OnDestroy() {
    // Only the stored one clears the reference, so destroying an older backpack leaves a newer one
    // in place.
    if (storedBackpack.get() == this) storedBackpack.reset();
}

void BackpackController::Start() { Close(); }

void BackpackController::Open() {
    if (animator) animator->SetBool(isOpen, true);
}

void BackpackController::Close() {
    if (animator) animator->SetBool(isOpen, false);
}

void BackpackController::Drop() {
    if (!animator) return;
    animator->SetTrigger(isDrop);
    // Lowered too, so that after the drop the animator rests in Closed rather than opening again.
    animator->SetBool(isOpen, false);
}

void BackpackController::PlayEffect(engine::Vector3 position) {
    if (!effect) return;
    effect->transform()->position(position);
    effect->Play();
}
