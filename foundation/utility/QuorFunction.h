#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/text/EnumNames.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Component lookups on scene objects, enumeration parsing and clock texts.
namespace QuorFunction {

// The object's component of kind T; when it has none, a newly added one if
// `add` is set, else nullptr.
template <typename T>
T* GetComponentExtensions(engine::GameObject* obj, bool add) {
    if (!obj) throw std::invalid_argument("GetComponentExtensions: object is null");
    if (T* found = obj->GetComponent<T>()) return found;
    return add ? obj->AddComponent<T>() : nullptr;
}

template <typename T>
T* GetComponentExtensions(engine::Component* component, bool add) {
    if (!component) throw std::invalid_argument("GetComponentExtensions: component is null");
    return GetComponentExtensions<T>(component->gameObject(), add);
}

// Every T under the root objects of the active scene: roots in scene order,
// each searched depth first, the root first; inactive objects only when asked.
template <typename T>
std::vector<T*> FindObjectsOfTypeAll(bool includeInactive) {
    std::vector<T*> out;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
        for (T* found : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
    }
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfTypeAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

// The value of E whose name equals the text, ignoring case.
template <typename E>
E ToEnum(std::string_view text) {
    if (auto value = engine::EnumTryParse<E>(text, true)) return *value;
    throw std::invalid_argument("ToEnum: '" + std::string(text) + "' names no value");
}

// Seconds as a clock text chosen by a format key ("#00:00" gives "01:15" for
// 75.5 s); an unknown key gives "error".
std::string FloatToTime(float seconds, std::string_view key);

} // namespace QuorFunction
