/*
 * Keeps an object in at most one tag list and takes it out without a search, by moving the list's
 * last object into its place.
 */
#include "engine/core/internal/TagRegistry.h"

#include "engine/core/GameObject.h"

namespace engine::internal {

void TagRegistry::Update(GameObject& go) {
    const bool filed = go.tagList_ != nullptr;
    const bool wanted = go.IsAlive() && go.activeInHierarchy_;
    // Compares only filed or not, so a filed object whose tag changes has to be removed before
    // this files it anew.
    if (filed == wanted) return;
    if (!wanted) return Remove(go);
    auto list = lists_.find(std::string_view(go.tag_));
    if (list == lists_.end()) list = lists_.emplace(go.tag_, std::vector<GameObject*>{}).first;
    go.tagList_ = &list->second;
    go.tagSlot_ = list->second.size();
    list->second.push_back(&go);
}

void TagRegistry::Remove(GameObject& go) {
    std::vector<GameObject*>* list = go.tagList_;
    if (!list) return;
    GameObject* last = list->back();
    (*list)[go.tagSlot_] = last;
    // If the object is itself the last, this changes nothing and the pop drops it.
    last->tagSlot_ = go.tagSlot_;
    list->pop_back();
    go.tagList_ = nullptr;
}

std::span<GameObject* const> TagRegistry::Filed(std::string_view tag) const {
    const auto list = lists_.find(tag);
    if (list == lists_.end()) return {};
    return list->second;
}

} // namespace engine::internal
