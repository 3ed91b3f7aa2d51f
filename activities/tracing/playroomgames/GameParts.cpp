/*
 * Builds an animator controller at run time, with one layer holding a state for each given name in
 * the given order, and attaches it to an object through a new animator.
 */
#include "activities/tracing/playroomgames/GameParts.h"

#include "engine/core/GameObject.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Text.h"

#include <memory>

namespace GameParts {

engine::Animator* AddStateAnimator(engine::GameObject* object, std::initializer_list<const char*> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = object->name();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    for (const char* state : states) layer.states.push_back({state, "", 1.0f, {}});
    // The states must be in the layer by now, since it is moved from here.
    controller->layers.push_back(std::move(layer));
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(std::move(controller));
    return animator;
}

} // namespace GameParts
