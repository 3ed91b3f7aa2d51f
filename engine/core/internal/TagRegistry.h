#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::internal {

// The objects that are alive and active in the hierarchy, filed by tag, so
// that the tag lookups read one list instead of walking every scene. An
// object is filed as it is created, and filed again whenever its tag, its
// activeInHierarchy or its life changes; its own fields remember its list and
// its place there, so that taking it out costs no search. Each engine owns
// one, so a new engine starts with none filed. A list's order means nothing:
// the lookups put what they read in scene order.
class TagRegistry {
public:
    // Files the object under its tag while it is alive and active in the
    // hierarchy, else takes it out.
    void Update(GameObject& go);
    // Takes the object out of its list, if it is in one; needs no engine.
    static void Remove(GameObject& go);
    // The objects filed under the tag, in no particular order.
    std::span<GameObject* const> Filed(std::string_view tag) const;

private:
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const { return std::hash<std::string_view>{}(tag); }
    };
    // Lists are never erased: the objects point at theirs.
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> lists_;
};

} // namespace engine::internal
