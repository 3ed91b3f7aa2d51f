/*
 * Folds the canvas groups on an object and its ancestors into one state, walking upward from the
 * object.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return blocksRaycasts_; }

CanvasGroup::State CanvasGroup::Combined(const GameObject* object) {
    // Starts from the neutral state, which a null object or one without enabled groups gets back
    // unchanged.
    State state;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= group->alpha_;
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            stop = stop || group->ignoreParentGroups_;
        }
        // Checked after the inner loop, so other groups on the same object still count.
        if (stop) break;
    }
    return state;
}

} // namespace engine
