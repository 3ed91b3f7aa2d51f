#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ChangeStamp.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for an object and everything below
// it. Groups combine down the hierarchy (alphas multiply, the flags must all
// hold) up to a group that ignores its parents' groups.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    using TaggedKind = CanvasGroup;
    CanvasGroup() { TagKind<CanvasGroup>(); }

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float alpha() const { return alpha_; }
    void alpha(float value) {
        value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        if (value == alpha_) return;
        alpha_ = value;
        LookChanged();
    }
    bool interactable() const { return interactable_; }
    void interactable(bool value) { SetRaycastSwitch(interactable_, value); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool value) { SetRaycastSwitch(blocksRaycasts_, value); }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void ignoreParentGroups(bool value) { SetRaycastSwitch(ignoreParentGroups_, value); }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The enabled groups on the object and its ancestors, combined.
    static State Combined(const GameObject* object);

private:
    // What pointers hit and what they may press change with these: the event system and the
    // selectables look again.
    static void SetRaycastSwitch(bool& field, bool value) {
        if (field == value) return;
        field = value;
        ChangeStamp::SettingsChanged();
    }

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
