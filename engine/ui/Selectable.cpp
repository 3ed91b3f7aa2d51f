/*
 * Keeps pointer, press and selection flags for a widget and turns them, with its own switch and
 * the canvas groups above it, into one visual state. Event handlers update a flag and then
 * re-evaluate, while property setters and the per-frame group check go through OnSetProperty. Both
 * paths end in DoStateTransition, which picks the tint, sprite or trigger for the state and
 * applies the one the transition type asks for. Disabling takes a separate path that clears the
 * flags and the visuals at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/ChangeStamp.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <utility>

namespace engine {
void Selectable::transition(Transition value) {
    // Setting an equal value returns early here and in the setters below, so it does not start the
    // fade or fire the trigger again.
    if (transition_ == value) return;
    transition_ = value;
    OnSetProperty();
}

void Selectable::colors(const ColorBlock& value) {
    if (colors_ == value) return;
    colors_ = value;
    OnSetProperty();
}

void Selectable::spriteState(const SpriteState& value) {
    if (spriteState_ == value) return;
    spriteState_ = value;
    OnSetProperty();
}

void Selectable::animationTriggers(const AnimationTriggers& value) {
    if (animationTriggers_ == value) return;
    animationTriggers_ = value;
    OnSetProperty();
}

void Selectable::targetGraphic(Graphic* value) {
    if (targetGraphic_.get() == value) return;
    targetGraphic_ = value;
    OnSetProperty();
}

// Null when the target is some other kind of graphic; sprite swaps then do nothing.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

void Selectable::image(Image* value) { targetGraphic_ = value; }

void Selectable::interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    EventSystem* system = EventSystem::current();
    // The switch is already off here, so a deselect event arriving during this call changes only
    // the flag, and OnSetProperty below shows the disabled state.
    if (!value && system && system->currentSelectedGameObject() == gameObject()) system->SetSelectedGameObject(nullptr);
    OnSetProperty();
}

bool Selectable::GroupsAllowInteraction() const {
    // Asked every frame by every selectable: walked again only when parents, components,
    // enabled flags or a group's switches changed since the last walk.
    const std::uint64_t hierarchy = ChangeStamp::Hierarchy();
    const std::uint64_t settings = ChangeStamp::Settings();
    if (hierarchy == groupsHierarchyStamp_ && settings == groupsSettingsStamp_) return groupsAnswer_;
    groupsHierarchyStamp_ = hierarchy;
    groupsSettingsStamp_ = settings;
    groupsAnswer_ = true;
    // Starts at this object itself and climbs until a group refuses or the root is passed.
    for (Transform* t = transform(); t && groupsAnswer_; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group neither blocks interaction nor ends the climb.
            if (!group->enabled()) continue;
            if (!group->interactable()) groupsAnswer_ = false;
            if (group->ignoreParentGroups()) stop = true;
        }
        // Tested after the inner loop, so all the groups on the same object still count when one
        // of them ignores its parents.
        if (stop) break;
    }
    return groupsAnswer_;
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(); }

// The order of the tests is the priority: a selected widget under the pointer reads Selected, not
// Highlighted, and while held down it reads Pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsHighlighted() const {
    return IsActive() && IsInteractable() && isPointerInside_ && !isPointerDown_ && !hasSelection_;
}

bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && isPointerDown_; }

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
    // A graphic that was already assigned is kept; otherwise the one on this object is used.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem* system = EventSystem::current();
    // Asked again because OnDisable cleared the flag, while the event system may still hold this
    // object as selected.
    if (system && system->currentSelectedGameObject() == gameObject()) hasSelection_ = true;
    isPointerDown_ = false;
    // Remembers the current answer so that the next Update does not take it for a change.
    groupsAllowInteraction_ = GroupsAllowInteraction();
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() { InstantClearState(); }

// Redraws only when the groups' answer flips; a group that turns interaction off shows the
// disabled state at the next Update.
void Selectable::Update() {
    bool allowed = GroupsAllowInteraction();
    if (allowed == groupsAllowInteraction_) return;
    groupsAllowInteraction_ = allowed;
    OnSetProperty();
}

// Unlike EvaluateAndTransitionToSelectionState, this also runs when the widget is not
// interactable, which is how the disabled state gets shown.
void Selectable::OnSetProperty() { DoStateTransition(currentSelectionState(), false); }

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(currentSelectionState(), false);
}

// Applies the visuals directly, because DoStateTransition does nothing once the object is inactive
// in the hierarchy, as it can be while being disabled.
void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    switch (transition_) {
    // White rather than normalColor, so no tint is left on the graphic.
    case Transition::ColorTint: StartColorTween(Color::white(), true); break;
    case Transition::SpriteSwap: DoSpriteSwap(nullptr); break;
    case Transition::Animation: TriggerAnimation(animationTriggers_.normalTrigger); break;
    case Transition::None: break;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject()->activeInHierarchy()) return;
    Color tint;
    std::shared_ptr<Sprite> sprite;
    const std::string* trigger = nullptr;
    switch (state) {
    // The normal state leaves the sprite null, which removes the override and brings back the
    // image's own sprite.
    case SelectionState::Normal:
        tint = colors_.normalColor;
        trigger = &animationTriggers_.normalTrigger;
        break;
    case SelectionState::Highlighted:
        tint = colors_.highlightedColor;
        sprite = spriteState_.highlightedSprite;
        trigger = &animationTriggers_.highlightedTrigger;
        break;
    case SelectionState::Pressed:
        tint = colors_.pressedColor;
        sprite = spriteState_.pressedSprite;
        trigger = &animationTriggers_.pressedTrigger;
        break;
    case SelectionState::Selected:
        tint = colors_.selectedColor;
        sprite = spriteState_.selectedSprite;
        trigger = &animationTriggers_.selectedTrigger;
        break;
    case SelectionState::Disabled:
        tint = colors_.disabledColor;
        sprite = spriteState_.disabledSprite;
        trigger = &animationTriggers_.disabledTrigger;
        break;
    }
    switch (transition_) {
    case Transition::ColorTint: StartColorTween(tint * colors_.colorMultiplier, instant); break;
    case Transition::SpriteSwap: DoSpriteSwap(std::move(sprite)); break;
    // Each of the five states has set the trigger pointer by now.
    case Transition::Animation: TriggerAnimation(*trigger); break;
    case Transition::None: break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    if (Graphic* graphic = targetGraphic_.get())
        graphic->CrossFadeColor(target, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(std::shared_ptr<Sprite> sprite) {
    if (Image* target = image()) target->overrideSprite(std::move(sprite));
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    // An empty name means that the state has no trigger; the earlier triggers are then left as
    // they are.
    if (transition_ != Transition::Animation || trigger.empty()) return;
    Animator* animator = GetComponent<Animator>();
    if (!animator || !animator->isActiveAndEnabled() || !animator->runtimeAnimatorController()) return;
    // A trigger stays set until a transition consumes it, so one left over from an earlier state
    // could still fire after the new one. All five are reset first.
    for (const std::string* name : {&animationTriggers_.normalTrigger, &animationTriggers_.highlightedTrigger,
                                    &animationTriggers_.pressedTrigger, &animationTriggers_.selectedTrigger,
                                    &animationTriggers_.disabledTrigger})
        animator->ResetTrigger(*name);
    animator->SetTrigger(trigger);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!eventData.IsLeftButton()) return;
    EventSystem* system = EventSystem::current();
    if (IsInteractable() && system) system->SetSelectedGameObject(gameObject(), &eventData);
    // Recorded even when the widget is not interactable: if it becomes so during the press, it
    // shows Pressed. Since Pressed outranks Selected, the selection requested above does not hide
    // it.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (!eventData.IsLeftButton()) return;
    // With the press gone, the state falls back to Selected, Highlighted or Normal, depending on
    // the other flags.
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Kept up to date while disabled too, so the right state appears once interaction is allowed
    // again.
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    // Follows the event system's notice, so selections made by other code are shown as well.
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

} // namespace engine
