#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <stdexcept>
#include <string_view>

// Small operations on transforms, maps and tagged components.
namespace QuorHelper {

// Direct children whose own active flag is set (the parents' flags are not considered).
int ChildCountActive(const engine::Transform* transform);

// Copies every key of the source with its value into the destination; a key
// already there takes the source's value.
template <typename Map>
void AddAllKVPFrom(Map& destination, const Map& source) {
    for (const auto& [key, value] : source) destination[key] = value;
}

// The first T on the parent or its descendants (parent first, then depth
// first; inactive objects only when asked) whose object carries the tag.
template <typename T>
T* GetComponentInChildrenWithTag(const engine::GameObject* parent, std::string_view tag, bool includeInactive) {
    if (!parent || tag.empty()) throw std::invalid_argument("GetComponentInChildrenWithTag: parent or tag is missing");
    for (T* found : parent->GetComponentsInChildren<T>(includeInactive)) {
        if (found->gameObject()->CompareTag(tag)) return found;
    }
    return nullptr;
}

} // namespace QuorHelper
