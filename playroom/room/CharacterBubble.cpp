/*
 * Show remembers the character and looks up this object's rect and its parent's, then Place
 * projects the character's offset position through the room's camera into that parent, once at
 * once and again on each Update.
 */
#include "playroom/room/CharacterBubble.h"

#include "foundation/utility/HelperExtension.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/world/Environment3DSeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zerezore3V {

engine::Vector2 CharacterBubble::AnchorOf(engine::Vector3 world, const engine::RectTransform* parent) {
    const auto& camera = Environment3DSeam::camera3d;
    if (!camera || !parent) return {};
    return HelperExtension::WorldToAnchorPosition(world, camera.get(), parent);
}

void CharacterBubble::Show(CharacterBehaviour* character) {
    gameObject()->SetActive(true);
    characterBehaviour = character;
    // Either cast gives null when the transform is no RectTransform; without the own rect Place
    // does nothing, and without the parent's the anchor is (0, 0).
    rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    parentRect_ = dynamic_cast<engine::RectTransform*>(transform()->parent());
    Place();
}

void CharacterBubble::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void CharacterBubble::Update() {
    if (characterBehaviour) Place();
}

void CharacterBubble::Place() {
    if (!characterBehaviour || !rectTransform_) return;
    const engine::Vector3 at = characterBehaviour->transform()->position();
    // The offsets are added in world units before the projection: with the defaults, a character
    // at (1, 0, 2) is projected from (1, 3, 2).
    rectTransform_->anchoredPosition(
        AnchorOf({at.x + OffsetCharacterWidth, at.y + OffsetCharacterHeight, at.z}, parentRect_.get()));
}

} // namespace Zerezore3V
