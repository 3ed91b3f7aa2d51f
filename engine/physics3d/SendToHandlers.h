#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine::internal {

// Calls `call` with each component of the object that implements Handler,
// skipping those destroyed (or whose object went inactive) by an earlier call.
template <typename Handler, typename Call>
void SendToHandlers(GameObject* go, Call&& call) {
    if (!go) return;
    std::vector<Ref<Component>> receivers;
    go->VisitOwnComponents([&](Component* c) {
        if (dynamic_cast<Handler*>(c)) receivers.emplace_back(c);
        return false;
    });
    for (auto& ref : receivers)
        if (Component* c = ref.get(); c && c->gameObject()->activeInHierarchy()) call(*dynamic_cast<Handler*>(c));
}

} // namespace engine::internal
