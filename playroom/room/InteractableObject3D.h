#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/Object3D.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/Collider.h"

#include <string>
#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;

// An object of the room that serves a need; the character types in ignoreCharacters never
// use it. Its visible parts (referenceObjects) glow while a carried character hovers over it,
// and their colliders are off while a use runs.
class InteractableObject3D : public Object3D {
public:
    CharacterDailyLife::NeedType needType = CharacterDailyLife::NeedType::Fun;
    std::vector<engine::Ref<engine::GameObject>> referenceObjects;
    std::vector<CharacterType> ignoreCharacters;

    bool IsIgnore(const CharacterBehaviour& character) const;
    // Whether a character uses it now.
    virtual bool IsPicked() const { return false; }
    // A use by the character begins: the animation key it plays (none here).
    virtual std::string Pick(CharacterBehaviour& character);
    // The use ends: the point near which the character is put down (zero: none of its own);
    // the reference colliders are back on.
    virtual engine::Vector3 Unpick(CharacterBehaviour& character);
    // Lit while a carried character hovers over it.
    bool Selected() const { return isSelected; }
    virtual void Selected(bool value);
    // Every collider of the reference objects and their children on or off.
    void EnableReferencesCollider(bool enable);

protected:
    bool isSelected = false;
};

// An item a character carries about, in its child named targetElement (a hand, found ignoring
// case); while carried it neither falls nor collides, and put down it goes back to where it
// was. A character carried over one does not rest on it.
class PickableItem3D : public InteractableObject3D {
public:
    std::string targetElement;
    std::string animationKey;

    bool IsPicked() const override { return static_cast<bool>(pickCharacter); }
    // Picked even when the character has no such element: it then stays where it is and the
    // key is empty.
    std::string Pick(CharacterBehaviour& character) override;
    engine::Vector3 Unpick(CharacterBehaviour& character) override;
    // Into the character's first element of that name, keeping its world placement.
    bool SetupTargetElement(CharacterBehaviour& character, const std::string& name);
    const std::string& AnimationKey() const { return animationKey; }

protected:
    void Awake() override;

private:
    // Carried: no gravity, kinematic, collider off; and back.
    void Carry(bool carried);

    engine::Ref<CharacterBehaviour> pickCharacter;
    engine::Vector3 previousPosition;
    engine::Quaternion previousRotation;
    engine::Ref<engine::Transform> previousParent;
    engine::Ref<engine::Collider> colliderComponent;
};

} // namespace Zerezore3V
