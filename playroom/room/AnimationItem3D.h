#pragma once
#include "playroom/room/InteractableItem.h"
#include "playroom/room/Object3D.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Zerezore3V {

// A prop a character holds during one of its own animations: made by the animation's spawn
// event, it goes into the character's element named targetElement (or, in follow mode, follows
// its position every frame) and is destroyed by the matching end event.
class AnimationItem3D : public Object3D, public InteractableItem {
public:
    struct ObjectTransform {
        engine::Vector3 position;
        engine::Vector3 rotation; // degrees
        engine::Vector3 scale = engine::Vector3::one();
    };

    std::string targetElement;
    ObjectTransform snapTransform;
    bool isSnap = false;
    bool followMode = false;

    std::string Pick(CharacterBehaviour& character) override;
    // The prop is destroyed.
    engine::Vector3 Unpick(CharacterBehaviour& character) override;
    bool IsPicked() const override { return static_cast<bool>(pickCharacter); }
    bool Selected() const override { return isSelected; }
    void Selected(bool value) override { isSelected = value; }

protected:
    void Update() override;
    // The local placement the snap values give.
    void Snap(const ObjectTransform& values);

    engine::Ref<CharacterBehaviour> pickCharacter;
    bool isSelected = false;
    engine::Ref<engine::Transform> followTransform;
};

// A prop whose snap placement depends on the character type holding it.
class AnimationItemCharacter3D : public AnimationItem3D {
public:
    struct CharacterSnapData {
        CharacterType type = CharacterType::Pira;
        ObjectTransform transform;
    };

    std::vector<CharacterSnapData> snapDatas;

    std::string Pick(CharacterBehaviour& character) override;
};

} // namespace Zerezore3V
