#pragma once
#include "engine/math/Vector3.h"

#include <string>

namespace Zerezore3V {

class CharacterBehaviour;

// What a character can use: the room's items and the props its own animations hold.
class InteractableItem {
public:
    virtual ~InteractableItem() = default;
    // A use by the character begins: the animation key it plays (empty: none).
    virtual std::string Pick(CharacterBehaviour& character) = 0;
    // The use ends: the point near which the character is put down (zero: none of its own).
    virtual engine::Vector3 Unpick(CharacterBehaviour& character) = 0;
    // The item can take no further user.
    virtual bool IsPicked() const = 0;
    // Lit while a carried character hovers over it.
    virtual bool Selected() const = 0;
    virtual void Selected(bool value) = 0;
};

} // namespace Zerezore3V
