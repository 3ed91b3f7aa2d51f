#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Graphic;
class Image;
class Sprite;

// The colours a colour-tint selectable shows per state, times the multiplier,
// faded over fadeDuration seconds of unscaled time.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// The sprites a sprite-swap selectable shows per state; the normal state
// shows the image's own sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    friend bool operator==(const SpriteState&, const SpriteState&) = default;
};

// The animator trigger names an animation selectable sets per state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
    friend bool operator==(const AnimationTriggers&, const AnimationTriggers&) = default;
};

// The base of the interactive widgets: follows whether the pointer is inside,
// pressing (left button only) or has selected it, derives one of five states
// and shows it on the target graphic by colour tint, sprite swap or animator
// triggers. Interactable only when its own flag and every canvas group above
// it allow (up to a group that ignores its parents). Navigation between
// selectables is not supported.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    ENGINE_NESTED_ENUM_NAMES(Transition, {Transition::None, "None"}, {Transition::ColorTint, "ColorTint"},
                             {Transition::SpriteSwap, "SpriteSwap"}, {Transition::Animation, "Animation"})
    ENGINE_NESTED_ENUM_NAMES(SelectionState, {SelectionState::Normal, "Normal"},
                             {SelectionState::Highlighted, "Highlighted"}, {SelectionState::Pressed, "Pressed"},
                             {SelectionState::Selected, "Selected"}, {SelectionState::Disabled, "Disabled"})

    Transition transition() const { return transition_; }
    void transition(Transition value);
    const ColorBlock& colors() const { return colors_; }
    void colors(const ColorBlock& value);
    const SpriteState& spriteState() const { return spriteState_; }
    void spriteState(const SpriteState& value);
    const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
    void animationTriggers(const AnimationTriggers& value);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void targetGraphic(Graphic* value);
    // The target graphic when it is an image.
    Image* image() const;
    void image(Image* value);

    bool interactable() const { return interactable_; }
    // Turning it off also drops the event system's selection of this object.
    void interactable(bool value);
    virtual bool IsInteractable() const;

    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool hasSelection() const { return hasSelection_; }
    SelectionState currentSelectionState() const;
    bool IsHighlighted() const;
    bool IsPressed() const;

    // Asks the current event system to select this object (nothing while it
    // is changing its selection).
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Canvas groups send no change notice: the state shown is re-checked every frame.
    void Update() override;

    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();
    // Shows the current state when the selectable is active and interactable.
    void EvaluateAndTransitionToSelectionState();

private:
    void OnSetProperty();
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(std::shared_ptr<Sprite> sprite);
    void TriggerAnimation(const std::string& trigger);
    bool GroupsAllowInteraction() const;

    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers animationTriggers_;
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    // What the canvas groups allowed at the last check.
    bool groupsAllowInteraction_ = true;
    // The groups' answer, kept until the object tree or a group's switches change.
    mutable bool groupsAnswer_ = true;
    mutable std::uint64_t groupsHierarchyStamp_ = 0;
    mutable std::uint64_t groupsSettingsStamp_ = 0;
};

} // namespace engine
