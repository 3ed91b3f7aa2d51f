#pragma once
#include "learning/ActivityManager.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
} // namespace engine

// The parts every activity scene carries beside its game.
namespace ActivitySceneParts {

// The home skip button of `size` at `buttonAt`; its behaviour sits on an object beside the
// button, which it hides and shows.
void AddHomeSkip(engine::Transform* parent, engine::Vector2 size, engine::Vector2 buttonAt);

// The scene's activity object "ActivityPanel" with the ActivityManager and the scene's wrapper
// over `baseCanvas`. It starts once every scene object is there: its manager waits for the first frame.
template <typename Wrapper>
Wrapper* AddActivity(engine::GameObject* baseCanvas) {
    engine::GameObject* activity = engine::GameObject::Create("ActivityPanel");
    activity->SetActive(false);
    activity->AddComponent<ActivityManager>();
    auto* wrapper = activity->AddComponent<Wrapper>();
    wrapper->baseCanvas = baseCanvas;
    activity->SetActive(true);
    return wrapper;
}

} // namespace ActivitySceneParts
