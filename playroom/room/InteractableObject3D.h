#pragma once
#include "backend/scenes/SceneName.h"
#include "playroom/characters/AnimationControl.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/InteractableItem.h"
#include "playroom/room/ItemProgression.h"
#include "playroom/room/Object3D.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/media/AnimatorController.h"
#include "engine/physics3d/Collider.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zerezore3V {

class CharacterBehaviour;
class Shadow3D;

// An object of the room that serves a need; the character types in ignoreCharacters never
// use it. Its visible parts (referenceObjects) glow while a carried character hovers over it,
// and their colliders are off while a use runs. A use shows a bar that fills over
// progressionDuration and, full, adds percentFill to the need; a tap by the child gives the
// item to the selected character, or opens the item's scene.
class InteractableObject3D : public Object3D, public InteractableItem {
public:
    using Controller = std::shared_ptr<const engine::AnimatorController>;
    // The float that picks a variant of a blend tree.
    static constexpr const char* BlendKey = "Blend";
    // How long a finished use shows its need's panel for the selected character.
    static constexpr float kNeedPanelSeconds = 2.0f;

    // The animation set a character type switches to for the item, with what a group
    // animation reads.
    struct CharacterAnimatorData {
        CharacterType type = CharacterType::Pira;
        Controller animator;
        Controller itemAnimator;
        engine::Vector3 rotation;
        engine::Vector3 refPosition;
        std::int32_t minFriends = 0;
        std::vector<CharacterAnimatorData> friends;
    };
    struct NeedData {
        CharacterDailyLife::NeedType type = CharacterDailyLife::NeedType::Fun;
        float percentFill = 0.0f;
    };

    // Set on the item's template.
    float progressionDuration = 0.0f;
    std::optional<std::vector<CharacterAnimatorData>> characterAnimators;
    std::int32_t animationAmount = 0;
    std::vector<engine::Ref<engine::GameObject>> referenceObjects;
    std::vector<CharacterType> ignoreCharacters;
    engine::Vector3 pickRotation;
    NeedData needData;
    SceneName targetScene = SceneName{0}; // 0: none
    bool registable = true;
    std::string shopItemCode;
    bool autoPlay = true;

    // Running state.
    AnimationControl itemControl;
    AnimationControl characterControl;
    std::optional<CharacterAnimatorData> matchData;

    CharacterDailyLife::NeedType NeedType() const { return needData.type; }
    SceneName TargetScene() const { return targetScene; }
    bool Registable() const { return registable; }
    const std::string& ShopItemCode() const { return shopItemCode; }

    bool IsIgnore(const CharacterBehaviour& character) const;
    // Only the kinds of item answer whether they are taken: here it raises std::logic_error.
    bool IsPicked() const override;
    // Opens targetScene for the character, which becomes the selected one; false without one.
    virtual bool Play(CharacterBehaviour& character);
    // The base use: the character's bar anew (when autoPlay); no key.
    std::string Pick(CharacterBehaviour& character) override;
    // The character's bar goes; with none left the reference colliders are back on.
    engine::Vector3 Unpick(CharacterBehaviour& character) override;
    bool Selected() const override { return isSelected; }
    void Selected(bool value) override;
    // Every collider of the reference objects and their children on or off.
    void EnableReferencesCollider(bool enable);

    // The character's bar: shown (its completion adds the need and ends the use), or removed.
    void CreateProgression(CharacterBehaviour& character);
    void RemoveProgress(CharacterBehaviour& character);
    ItemProgression* ProgressionOf(const CharacterBehaviour& character) const;

    // The item's own animator on another controller, and back to its own.
    virtual void SwapItemAnimator(const Controller& controller);
    virtual void SwapItemAnimatorBack();
    // The character on the item's animation set for its type, "Blend" drawn among
    // animationAmount variants and the item turned to pickRotation: the blend; 0 and nothing
    // changed without a set for the type.
    virtual float SwapAnimator(CharacterBehaviour& character);
    virtual void SwapBackAnimator(CharacterBehaviour& character);

    // A tap: the selected character takes the item, unless the item has no shop code, ignores
    // the character or opens a scene.
    void OnMouseClick() override;

protected:
    void Awake() override;

    bool isSelected = false;
    Controller normalAnimator;
    std::vector<std::pair<engine::Ref<CharacterBehaviour>, engine::Ref<ItemProgression>>> progressionList;
};

// An item a character carries about, in its child named targetElement (a hand, found ignoring
// case); while carried it neither falls nor collides and hides its blob shadow, and put down
// it goes back to where it was. A character carried over one does not rest on it.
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
    // Carried: no gravity, kinematic, collider and shadow off; and back.
    void Carry(bool carried);

    engine::Ref<CharacterBehaviour> pickCharacter;
    engine::Vector3 previousPosition;
    engine::Quaternion previousRotation;
    engine::Ref<engine::Transform> previousParent;
    engine::Ref<engine::Collider> colliderComponent;
    engine::Ref<Shadow3D> shadow;
};

} // namespace Zerezore3V
