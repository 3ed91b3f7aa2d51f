#pragma once
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/Object3D.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
    // Lit while a carried character hovers over it.
    bool Selected() const { return isSelected; }
    virtual void Selected(bool value);
    // Every collider of the reference objects and their children on or off.
    void EnableReferencesCollider(bool enable);

protected:
    bool isSelected = false;
};

// An item a character carries about; a character carried over one does not rest on it.
class PickableItem3D : public InteractableObject3D {};

} // namespace Zerezore3V
