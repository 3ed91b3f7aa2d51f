#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

#include <vector>

// Collects the components of a kind (usually an interface) in the loaded scenes.
struct FindInterfaces {
    // For every script component on an active object, every T on that
    // component's object and its descendants (inactive ones only when asked).
    // A T is listed once per script component on its object or an ancestor,
    // so repeats are normal.
    template <typename T>
    static std::vector<T*> Find(bool includeInactive) {
        std::vector<T*> out;
        for (engine::MonoBehaviour* script : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
            for (T* found : script->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
        }
        return out;
    }
};
