#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names for the user layers (8 to 31, such as "Character") on top of the
// built-in ones LayerMask knows. The names are project settings: they are
// kept across engines. Lookups fall back to LayerMask for the built-in names.
struct LayerNames {
    // Names a user layer; false (and nothing named) for a built-in or out-of-range layer.
    static bool Define(int32_t layer, std::string name);
    // -1 for a name no layer has.
    static int32_t NameToLayer(std::string_view name);
    static std::string LayerToName(int32_t layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
