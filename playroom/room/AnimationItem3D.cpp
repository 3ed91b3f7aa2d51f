/*
 * Attaches a spawned prop to an element of the character that picks it, and destroys it on unpick.
 * Pick either parents the prop to the element or leaves it free for Update to move each frame; the
 * per-character variant reuses that and then corrects the placement.
 */
#include "playroom/room/AnimationItem3D.h"

#include "foundation/utility/HelperExtension.h"
#include "playroom/room/CharacterBehaviour.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Zerezore3V {

std::string AnimationItem3D::Pick(CharacterBehaviour& character) {
    pickCharacter = &character;
    followTransform = HelperExtension::FindChild(character.transform(), targetElement);
    if (!followTransform) return {};
    // Parenting comes before the snap, because the snap values are local to the parent.
    if (!followMode) transform()->SetParent(followTransform.get(), false);
    if (isSnap) Snap(snapTransform);
    return {};
}

void AnimationItem3D::Snap(const ObjectTransform& values) {
    transform()->localPosition(values.position);
    transform()->localEulerAngles(values.rotation);
    transform()->localScale(values.scale);
}

engine::Vector3 AnimationItem3D::Unpick(CharacterBehaviour&) {
    pickCharacter = nullptr;
    Destroy(gameObject());
    return engine::Vector3::zero();
}

void AnimationItem3D::Update() {
    if (followMode && followTransform) transform()->position(followTransform->position());
}

std::string AnimationItemCharacter3D::Pick(CharacterBehaviour& character) {
    // The base applies the shared snap first; the first entry for this character's type then
    // overwrites it, and without a match the shared one stays.
    const std::string key = AnimationItem3D::Pick(character);
    if (!isSnap || snapDatas.empty()) return key;
    const auto entry = std::ranges::find_if(
        snapDatas, [&character](const CharacterSnapData& data) { return data.type == character.CharType(); });
    if (entry != snapDatas.end()) Snap(entry->transform);
    return key;
}

} // namespace Zerezore3V
